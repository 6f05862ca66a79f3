#pragma once
// File operations under the saved inputs: existence tests that tell "missing" from "cannot
// be read", and a replacement of a set of files that is all or nothing.
//
//   zdroj/f --kopiruj--> cil/.novy_f   (every copy checked to be whole)
//   cil/f   --rename---> cil/.stary_f  (the old files step aside)
//   cil/.novy_f --rename--> cil/f      (then the backups are removed)
//
// Any failure undoes what was done so far and throws Chyba naming the file.
#include <QString>
#include <QStringList>
#include <functional>

namespace saved {

// Copies a file to a path that does not exist yet; false when the copy failed, in which
// case a partial file may be left at `cil`. The default is the file system's own copy;
// tests put in one that fails.
using Kopirovani = std::function<bool(const QString& zdroj, const QString& cil)>;
bool kopirujSoubor(const QString& zdroj, const QString& cil);

// Whether a file or folder exists. Throws Chyba when that cannot be found out, for example
// inside a folder that may not be read, so that such a folder is never taken as missing.
bool existuje(const QString& cesta);

// Makes `cil`/f a whole copy of `zdroj`/f for every f of `soubory`, or leaves every file of
// `cil` as it was and throws Chyba.
void nahradSoubory(const QString& zdroj, const QString& cil, const QStringList& soubory,
                   const Kopirovani& kopiruj);

// Quoted native path for messages.
QString vUvozovkach(const QString& cesta);

}  // namespace saved
