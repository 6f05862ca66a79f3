#pragma once
// The names of the files a change writes beside the files it changes until it is complete:
// the new copy of a table and the old one stepping aside, a folder of new tables, a new file
// beside a file written whole. A change ended in the middle (a kill, a power cut) leaves
// them behind; the start-up recognises them by these names alone and removes them, so every
// such name is made here and nowhere else.
#include <QString>

namespace data {

QString novaKopieTabulky(const QString& soubor);   // ".novy_mashiny.dbf" beside "mashiny.dbf"
QString staraKopieTabulky(const QString& soubor);  // ".stary_mashiny.dbf"
// The pattern of a folder of new tables beside the working folder's (QTemporaryDir's X's).
QString vzorNovehoZadani();  // ".nove_zadani-XXXXXX"
// The folder of new input tables while they are written, and once the switch to them is
// decided (data/ZapisTabulek.h). Only the first is a leftover to remove: the second holds an
// input that the next opening of the folder puts in place.
QString rozepsaneTabulky();  // ".nove_tabulky.tmp"
QString noveTabulky();       // ".nove_tabulky"
// The new file beside `jmeno` while it is written whole; `znacka` tells it from others.
QString novySoubor(const QString& jmeno, const QString& znacka);  // ".vysledek.txt.novy-1x2y"

// Whether a file or folder name is one of those above that a start-up removes (all but
// noveTabulky).
bool jeVedlejsiSoubor(const QString& jmeno);

}  // namespace data
