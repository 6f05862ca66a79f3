#pragma once
// Helpers of the robustness tests: damaged and foreign machine tables (a good two-record
// "mashiny.dbf" spoilt in each way a disk, another program or a person can spoil it, with the
// words the refusal must contain), a small input, and snapshots of folders.
#include "data/Uloziste.h"
#include "engine/Naplneni.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QString>
#include <functional>
#include <vector>

// The good machines file: machine 1 "Fréza" (setup 30 s), machine 2 "Soustruh" (15 s).
QByteArray dobreStroje();

struct Poskozeni {
    const char* nazev;
    std::function<void(const QString& cesta)> zapis;  // writes the damaged file at `cesta`
    QString zprava;                                   // part of the message, beside the file's name
};

const std::vector<Poskozeni>& poskozeniStroju();

// The three input tables of a small input that the batch program and the computation take:
// the machines above, one product and one operation on each machine.
VstupniTabulky maleZadani();

// A working folder left by an earlier session: the small input saved as "Vzor" in ZADANI_1.
void predchoziBeh(const QString& pracovniAdresar);

// Appends the rows to the store's input tables, as the editors would.
void zadej(data::Uloziste& uloziste, const VstupniTabulky& zadani);

// The records of the three input tables, one line each, whatever the operations view shows.
QStringList obsahZadani(data::Uloziste& uloziste);

// Every file under a folder (relative path -> bytes), to show that nothing else changed.
QMap<QString, QByteArray> obsahSlozky(const QString& slozka);

// The text of the Chyba the command throws; empty when it throws none.
QString textChyby(const std::function<void()>& prikaz);
