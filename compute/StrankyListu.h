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
// The same painting serves a printer, a print preview and a PDF file (Qt Gui, no widgets).
#include "PracovniListy.h"

class QPagedPaintDevice;

namespace compute {

// Paints the lists onto the device's pages, the first page already open. Throws Chyba when
// the device cannot be painted on or refuses a further page.
void nakresliListy(QPagedPaintDevice& zarizeni, const PracovniListy& listy);

// The lists as an A4 PDF file that replaces `cesta` only when whole. Throws Chyba naming the
// file and the reason when it cannot be written.
void ulozListyPdf(const PracovniListy& listy, const QString& cesta);

}  // namespace compute
