#pragma once
// The file-system steps by which the program changes what it keeps on disk (create, write,
// sync, rename, exchange, remove), each returning 0 or the errno of its failure, and the
// Czech reason for an errno that every file message gives.
//
// Every step first passes a named point. Tests install a watcher there that makes the step
// fail with a chosen errno, or ends the process, to show that a failure or a kill at any
// point leaves every file in a whole state.
#include "base/Chyba.h"

#include <QString>
#include <functional>

namespace data {

// A failed file operation: the message, and the errno it failed with, so that a caller
// can give its own message with the same reason.
class ChybaSouboru : public Chyba {
public:
    ChybaSouboru(const QString& zprava, int cisloChyby) : Chyba(zprava.toStdString()), cislo_(cisloChyby) {}
    int cisloChyby() const { return cislo_; }

private:
    int cislo_;
};

// The reason behind a failed file operation, in Czech and in lower case ("chybí oprávnění",
// "disk je plný", ...), to follow a message's colon.
QString duvodChyby(int cisloChyby);

// A path as every message names it: in Czech quotes, with the system's separators.
QString vUvozovkach(const QString& cesta);

// The watcher of the points: gets the point's name, returns 0 to let the step run or an
// errno to make it fail with. No watcher: every step runs.
using HlidacZapisu = std::function<int(const char* bod)>;
void nastavHlidaceZapisu(HlidacZapisu hlidac);
int bodZapisu(const char* bod);

// Syncs a file's data (never through a link), or a folder's entries (also one reached
// through a link), to the disk.
int synchronizujSoubor(const QString& cesta);
int synchronizujAdresar(const QString& cesta);

// Renames `z` over `na` (replacing a file, or an empty folder, of that name).
int prejmenuj(const QString& z, const QString& na);
// Renames `z` to `na` only when `na` does not exist.
int prejmenujNovy(const QString& z, const QString& na);
// Exchanges the two names in one step; both must exist.
int vymen(const QString& a, const QString& b);

// Creates a folder (not an existing one).
int vytvorAdresar(const QString& cesta);

// Removes a file, or a folder with everything in it; a missing one is no failure.
int odstranSoubor(const QString& cesta);
int odstranStrom(const QString& cesta);

// Reads a whole file (not through a link) into `obsah`.
int prectiSoubor(const QString& cesta, QByteArray& obsah);

// The folder a path's file stands in.
QString slozkaSouboru(const QString& cesta);

}  // namespace data
