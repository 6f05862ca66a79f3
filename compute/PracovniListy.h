#pragma once
// Work lists per machine ("Pracovní listy") and the schedule as spreadsheet rows, both made
// from a run's result: its best schedule with the names, setup times and piece counts of
// the input.
//
//   VysledekVypoctu --> PracovniListy: a ListStroje per machine that has operations, in
//   queue order, each with its operations in processing order and its totals
//   PracovniListy --> rows of the CSV (one per operation, a Czech header row first)
//
// With the workshop's calendar (calendar/PracovniCas.h) the rows also give each operation's
// start and end as dates and clock times; without one they stay as they are.
//
// The times are the schedule's own records, the ones the report prints; the names are the
// result's, as the report shows them. Everything here is plain values, for the windows, the
// printed pages, the batch program and the tests alike.
#include "compute/VysledekVypoctu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace calendar {
class PracovniCas;
}

namespace compute {

struct PolozkaListu {
    int pozice = 0;  // position on the machine, from 1
    std::int32_t IDV = 0;
    QString vyrobek;
    std::int32_t IDO = 0;
    QString operace;
    std::int32_t kusy = 0;     // the product's piece count
    std::int32_t zacatek = 0;  // seconds from the start of all machines
    std::int32_t konec = 0;
    std::int32_t trvani = 0;  // pieces x time per piece + setup of the machine
};

struct ListStroje {
    QString stroj;
    std::int32_t serizovaciCas = 0;
    std::vector<PolozkaListu> polozky;
    std::int32_t celkovyCas = 0;  // end of the machine's last operation
    std::int32_t prostoje = 0;    // the machine's idle seconds
};

struct PracovniListy {
    VysledekVypoctu vysledek;  // what every page says of the computation: date, method, value
    std::vector<ListStroje> listy;
};

// The lists of the machines that have operations; a machine without any has no list.
PracovniListy pracovniListy(const VysledekVypoctu& vysledek);

// The header row and one row per operation, machine by machine in queue order: machine,
// position, product number and name, operation number and name, pieces, start and end in
// seconds, start and end as h:mm:ss, processing time in seconds. Numbers are plain decimal.
// With a calendar two more columns follow: start and end as "RRRR-MM-DD HH:MM:SS".
QList<QStringList> radkyRozvrhu(const PracovniListy& listy, const calendar::PracovniCas* kalendar = nullptr);

// Those rows as a CSV file for spreadsheet programs (UTF-8 with a byte-order mark, ";"),
// replacing `cesta` only as a whole file. Throws Chyba naming the file and the reason.
void ulozRozvrhCsv(const PracovniListy& listy, const QString& cesta,
                   const calendar::PracovniCas* kalendar = nullptr);

}  // namespace compute
