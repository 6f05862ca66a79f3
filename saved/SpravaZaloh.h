#pragma once
// Saved inputs: copies of the three input table files in the folder "ZADANI_" + n of the
// working folder, each listed under a name in the directory table (Table5: JMENO, CISLO).
//
//   working folder: mashiny.dbf vyrobky.dbf operace.dbf adresar.dbf
//        |  uloz / prepis  ^  obnov
//        v                 |
//   ZADANI_n/: mashiny.dbf vyrobky.dbf operace.dbf   <-- entry (JMENO, CISLO = n)
//
// The commands work on the directory table's current entry. They show nothing themselves:
// they hand back their messages and, when a window has set one, pass each to its report
// at the moment it is due, before the entry it speaks of leaves the directory. A save or an
// overwrite switches a saved folder to a whole new copy in one step, a delete notes itself
// before it begins, and a restore replaces the current files only when all three copies
// are whole (KopieSouboru.h): a failure (thrown as Chyba, with the file named) leaves the
// current input, the saved inputs and the directory as they were, and a program ended at
// any moment leaves a change that the next start finishes or undoes (dokonciZmeny). Paths
// are absolute: the current folder of the process is never changed.
#include "saved/KopieSouboru.h"

#include "data/Uloziste.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace saved {

// The folder of saved input n, for file operations.
QString slozkaZalohy(const QString& pracovniAdresar, int cislo);

struct Vysledek {
    QStringList zpravy;            // the messages, one after the other
    bool zaznamOdstranen = false;  // the entry is gone from the directory
};

// Shows one message and returns when the user has read it.
using Hlaseni = std::function<void(const QString& zprava)>;

class SpravaZaloh {
public:
    // `oddelovac` joins the working folder and "ZADANI_" + n where a message names a folder.
    SpravaZaloh(data::Uloziste& uloziste, QChar oddelovac, Kopirovani kopiruj = kopirujSoubor);

    // Every message is shown through `hlaseni` as soon as it is due.
    void nastavHlaseni(Hlaseni hlaseni);

    // Saves the current input under a new entry with the next number (the last entry's
    // plus 1), reusing a folder of that number that was left behind. The new entry is
    // current afterwards. Returns its number.
    int uloz(const QString& jmeno);

    // Saves the three table files of the folder `zdroj` (an input written as tables, by the
    // batch program) as uloz saves the current input; the input tables stay as they are.
    int ulozZeSlozky(const QString& jmeno, const QString& zdroj);

    // Replaces the current entry's saved input by the current input and renames the entry;
    // an entry whose folder is gone is dropped instead, and an empty name changes nothing.
    Vysledek prepis(const QString& noveJmeno);

    // Deletes the current entry with its three files and its folder; a folder that cannot
    // be removed is reported and stays.
    Vysledek smaz();

    // Makes the current entry's saved input the current input; the entry stays. An entry
    // whose folder is gone or lacks a file is dropped (with what is left of its folder).
    Vysledek obnov();

    // At start-up: every change of a saved input that a program ended in the middle left is
    // finished or undone, and what a replacement of the current input's files left goes.
    void dokonciZmeny();

private:
    bool ustalVybrany();
    QString jmenoVybrane() const;
    QString slozkaVybrane() const;
    QString slozkaVeZprave() const;
    void ohlas(Vysledek& vysledek, const QString& zprava);
    bool odstranBezSlozky(Vysledek& vysledek, const QString& zprava);
    void odstranSlozku(Vysledek& vysledek);
    bool odstranTabulkySlozky(const QString& slozka) const;
    void odstranVybrany(Vysledek& vysledek);
    void pridejZaznam(int cislo, const QString& jmeno);
    void sZavrenymiTabulkami(const QString& zdroj, const std::function<void()>& kopie);
    // `zdroj`: the folder whose tables are saved; none for the current input.
    int ulozZ(const QString& jmeno, const std::optional<QString>& zdroj);
    QString pripravZadani(const QString& slozka, const std::optional<QString>& zdroj);
    void zmenSlozku(const QString& slozka, DruhZmeny druh, const QString& jmeno,
                    const std::optional<QString>& zdroj = std::nullopt);
    void dokonciZmenu(int cislo);
    void overZalohu(const QString& slozka) const;

    data::Uloziste& uloziste_;
    data::Tabulka& adresar_;
    QStringList soubory_;  // the three input table files
    QChar oddelovac_;
    Kopirovani kopiruj_;
    Hlaseni hlaseni_;
};

}  // namespace saved
