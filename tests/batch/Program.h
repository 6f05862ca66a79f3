#pragma once
// Running the real koldrava-vypocet from a test: a temporary folder with input tables, the
// program's exit status, standard output and error, and the files it leaves.
#include "tests/batch/ZadaniVeSlozce.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

struct KonecProgramu {
    int kod = -1;
    QString vystup;  // standard output
    QString chyby;   // standard error
};

// The figures of the result line "nejlepsi=V kroky=S trvani=HH:MM:SS"; kroky -1 when the
// line does not have that form.
struct RadekVysledku {
    int nejlepsi = 0;
    int kroky = -1;
    QString trvani;
    bool optimum = false;  // the line ends with " optimum"
};
RadekVysledku prectiRadekVysledku(const QString& vystup);

class SlozkaVypoctu {
public:
    QString cesta() const { return slozka_.path(); }
    QString soubor(const QString& jmeno) const { return slozka_.filePath(jmeno); }
    void zapis(const VstupniTabulky& zadani) const { zapisZadani(cesta(), zadani); }

    // Runs the program in this folder and waits for its end.
    KonecProgramu spust(const QStringList& argumenty) const;
    // Starts the program in this folder without waiting.
    void spustNaPozadi(QProcess& proces, const QStringList& argumenty) const;

private:
    QTemporaryDir slozka_;
};

KonecProgramu konec(QProcess& proces);

QByteArray obsah(const QString& cesta);

// Lines joined with CR LF after each, in Windows-1250.
QByteArray radkyWindows1250(const QStringList& radky);

// Test failures show texts as text, and file contents as Windows-1250 text with visible line ends.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bajty, std::ostream* os);
