#pragma once
// The header of a dBASE table file as the store checks it: the first 32 bytes against the
// file's length before shapelib opens the file, and the field descriptors against the
// table's fields after it. Both read nothing but the bytes they are given.
//
//   first 32 bytes, file length --zkontrolujHlavicku--> Hlavicka
//   DBFOpenLL
//   whole header --zkontrolujPole--> the table's fields with this file's widths
#include "data/Definice.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace data {

// The first 32 bytes of a dBASE file, as far as the store uses them.
struct Hlavicka {
    unsigned char verze;
    qint64 pocetZaznamu;
    int delkaHlavicky;                // these 32 bytes, the field descriptors and their terminator
    int delkaZaznamu;                 // the deletion flag and the fields
    unsigned char znackaZnakoveSady;  // byte 29
};

// Reads the header from the first 32 bytes of `bajty`, which must hold them.
Hlavicka prectiHlavicku(QByteArrayView bajty);

// Checks the start of a file `delkaSouboru` bytes long (its first 32 bytes; fewer when the
// file is shorter or could not be read): a dBASE III or IV table whose header has room for
// a field, holding exactly the records the header counts, marked as Windows-1250. Throws
// Chyba naming the file by `soubor`, the path as the messages quote it. Whole records past
// the count are refused unless `zaPoctemCele` (given the header and the number of whole
// records in the file) tells that they are the trace of a change cut short.
using ZaznamyZaPoctem = std::function<bool(const Hlavicka& hlavicka, qint64 zaznamuVSouboru)>;
Hlavicka zkontrolujHlavicku(QByteArrayView bajty, qint64 delkaSouboru, const QString& soubor,
                            const ZaznamyZaPoctem& zaPoctemCele = {});

// Checks the field descriptors in `hlavicka`, the header's first delkaHlavicky bytes:
// the table's fields in order, by name (any case) and type, adding up to the header's record
// length, followed by the terminator. The fields are read as shapelib reads them (the count
// from the header length, ending early at a terminator). Gives the table's fields with this
// file's widths; throws Chyba naming the file by `soubor`.
DefiniceTabulky zkontrolujPole(QByteArrayView hlavicka, const DefiniceTabulky& definice,
                               const QString& soubor);

// A byte as the messages show it: "0x98".
QString hexadecimalne(unsigned char bajt);

}  // namespace data
