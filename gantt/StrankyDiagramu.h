#pragma once
// The chart on paper: fitted to the page's width, landscape by default, and spread over
// several pages across when one page would squeeze the bars of a long schedule too thin to
// read, and over pages down when the machines' rows do not fit one page.
//
//   page = the chart of one stretch of time and one run of rows, with the title (and
//          "strana i z n"), the legend and the axis of that stretch repeated on every page
//
// The same painting serves a printer and a PDF file (Qt Gui, no widgets).
#include "gantt/Diagram.h"

#include <QString>

class QPagedPaintDevice;

namespace gantt {

// How the chart is cut into pages on a page of this shape: stretches of time across, the
// number of rows per page down.
struct RozdeleniNaStranky {
    std::vector<UsekCasu> useky;
    std::size_t radkuNaStranu = 0;
    std::size_t stranDolu = 1;
    std::size_t pocet() const { return useky.size() * stranDolu; }
};
RozdeleniNaStranky rozdeleniNaStranky(const VysledekVypoctu& obsah, QSizeF strana,
                                      const calendar::PracovniCas* kalendar = nullptr);

// The width in chart pixels a page is drawn at; the page's height follows from its shape.
constexpr double sirkaStrany = 1100;

// Paints the chart onto the device's pages, the first page already open; with a calendar, on
// it. Throws Chyba when the device cannot be painted on or refuses a further page.
void nakresliNaStranky(QPagedPaintDevice& zarizeni, const VysledekVypoctu& obsah,
                       const calendar::PracovniCas* kalendar = nullptr);

// The chart as a PDF file of A4 landscape pages that replaces `cesta` only when whole.
// Throws Chyba naming the file and the reason when it cannot be written.
void ulozPdf(const VysledekVypoctu& obsah, const QString& cesta,
             const calendar::PracovniCas* kalendar = nullptr);

}  // namespace gantt
