#pragma once
// The work lists on paper: one machine per page, more pages for a machine whose operations do
// not fit on one, each page headed by the machine, the computation's date, method, objective
// and value, and numbered at its foot.
//
//   | Pracovní list : Soustruh                                   |
//   | Seřizovací čas stroje : 30 s                               |
//   | Datum výpočtu : ...   Použitá metoda : ...                 |
//   | Celkový čas výroby : 162 s (0:02:42)                       |
//   | Poř. | Výrobek | Operace | Kusy | Začátek | Konec | Doba    |
//   |  1   | Hřídel  | ...                                       |
//   | Celkový čas stroje : ...   Celkové prostoje stroje : ...    |
//   |                                              Strana 1 z 3 |
//
// With the workshop's calendar the start and end of each operation read as weekday, date and
// time ("pá 8.1.2027 10:00"), and the head gives the plan's start and the end of the
// machine's last operation under the value:
//
//   | Začátek plánu : pá 8.1.2027 10:00     Konec poslední operace : po 11.1.2027 7:42 |
//
// The same painting serves a printer, a print preview and a PDF file (Qt Gui, no widgets).
#include "compute/PracovniListy.h"

class QPagedPaintDevice;

namespace compute {

// Paints the lists onto the device's pages, the first page already open; with a calendar,
// in its dates and times. Throws Chyba when the device cannot be painted on or refuses a
// further page.
void nakresliListy(QPagedPaintDevice& zarizeni, const PracovniListy& listy,
                   const calendar::PracovniCas* kalendar = nullptr);

// The lists as an A4 PDF file that replaces `cesta` only when whole. Throws Chyba naming the
// file and the reason when it cannot be written.
void ulozListyPdf(const PracovniListy& listy, const QString& cesta,
                  const calendar::PracovniCas* kalendar = nullptr);

}  // namespace compute
