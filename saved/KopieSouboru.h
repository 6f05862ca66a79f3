#pragma once
// File operations under the saved inputs: existence tests that tell "missing" from "cannot
// be read", and a replacement of a set of files that is all or nothing.
//
//   zdroj/f --kopiruj--> cil/.novy_f   (every copy checked to be whole)
//   cil/f   --rename---> cil/.stary_f  (the old files step aside)
//   cil/.novy_f --rename--> cil/f      (then the backups are removed)
//
// Any failure undoes what was done so far and throws Chyba naming the file. A source file f
// is found whatever the case of its name (data::souborTabulky); the copies are named f.
//
// A saved input folder ZADANI_n changes as one whole instead (save, overwrite, delete):
//
//   zdroj/f --kopiruj, sync--> .ZADANI_n.novy/f     a whole new copy in a fresh folder
//   .ZADANI_n.zmena                                 the note: what changes, which copy, the name
//   .ZADANI_n.novy <--exchange--> ZADANI_n          the one step that switches
//   (the directory entry follows; then .ZADANI_n.novy, now the old copy, and the note go)
//
// A program ended at any moment leaves the note or the new copy; the next start sees by the
// note whether the switch happened, and finishes the change or undoes it.
#include "base/Chyba.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace saved {

// Copies a file to a path that does not exist yet; false when the copy failed, in which
// case a partial file may be left at `cil`. The default is the file system's own copy;
// tests put in one that fails.
using Kopirovani = std::function<bool(const QString& zdroj, const QString& cil)>;
bool kopirujSoubor(const QString& zdroj, const QString& cil);

// Whether a file or folder exists. Throws Chyba when that cannot be found out, for example
// inside a folder that may not be read, so that such a folder is never taken as missing.
bool existuje(const QString& cesta);

// A replacement that failed and could not put every old file back either: the files of the
// target are partly new, partly missing.
class NahradaNedokoncena : public Chyba {
public:
    using Chyba::Chyba;
};

// Makes `cil`/f a whole copy of `zdroj`/f for every f of `soubory`, or leaves every file of
// `cil` as it was and throws Chyba; throws NahradaNedokoncena when the old files could not
// be put back.
void nahradSoubory(const QString& zdroj, const QString& cil, const QStringList& soubory,
                   const Kopirovani& kopiruj);

// The new copy of a saved input folder and the note of its change, hidden beside it.
QString novaKopieSlozky(const QString& slozka);
QString poznamkaZmeny(const QString& slozka);

// Builds the new copy of `slozka` from the files of `zdroj`, each whole and synced, in a
// fresh folder (a copy left by an earlier attempt is removed first). Gives the copy's
// identity for the note; on a failure removes the copy and throws Chyba naming `slozka`.
QString pripravKopii(const QString& zdroj, const QString& slozka, const QStringList& soubory,
                     const Kopirovani& kopiruj);

enum class DruhZmeny { Ulozeni, Prepsani, Smazani };

struct PoznamkaZmeny {
    DruhZmeny druh;
    QString kopie;  // the new copy's identity; empty for a delete
    QString jmeno;  // the entry's name after the change
};

// Writes the note whole and synced, or throws Chyba.
void zapisPoznamku(const QString& slozka, const PoznamkaZmeny& poznamka);
// The note of a change of `slozka`; none when there is none or it cannot be read as one.
std::optional<PoznamkaZmeny> prectiPoznamku(const QString& slozka);

// Makes the new copy `slozka` in one step: exchanged with the folder there, or renamed to
// it when there is none. Throws Chyba, having changed nothing.
void prepniNaKopii(const QString& slozka);
// Whether `slozka` is the copy the note names, that is whether the switch happened.
bool jePrepnuto(const QString& slozka, const PoznamkaZmeny& poznamka);

// Removes a file, or a folder with what it holds.
void odstranZbytek(const QString& cesta);

// Removes the new copy's folder (after a switch: the old saved input) and then the note.
// What cannot be removed stays for the next start.
void uklidZmenu(const QString& slozka);

}  // namespace saved
