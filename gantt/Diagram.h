#pragma once
// The Gantt chart of an evaluated schedule: one row per machine in queue order, one bar per
// operation from its start to its end second, coloured by product and labelled with the
// product's name (or number) where it fits, a legend of the products, a time axis and a line
// at the schedule's end.
//
//   title "Celkový čas výroby : N s   –   method   –   date"
//   legend  [■ 1 – product] [■ 2 – product] ...
//   machine | [Hřídel][2]   [Víko]     |   <- rows; idle stretches stay empty
//   machine |    [bar]  [bar]          |
//           +----+----+----+----+------+   <- axis: seconds, h:mm:ss once past an hour
//
// On the workshop's calendar the axis is real time in clock times and days, non-working time
// is shaded, and an operation is drawn in pieces across breaks (OsaDiagramu.h).
//
// Everything is computed from plain values, so that the window, the PNG and PDF files, the
// printer, the batch program and the tests all draw with the same code: rozlozeni() places
// every element for a given size (with a scroll offset of the rows, for a window too low for
// all of them, and a stretch of time, for one page of a chart printed across several),
// nakresli() paints that placement with any QPainter.
#include "compute/VysledekVypoctu.h"
#include "gantt/OsaDiagramu.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace gantt {

// The chart shows a computation's result: its schedule, evaluated (ZacatekOp and KonecOp of
// every record set), with its names, its objective (parametry.Kriterium) and value, and the
// method and date where they are known.
using compute::VysledekVypoctu;

struct PruhDiagramu {
    std::size_t stroj = 0;   // queue index
    std::size_t pozice = 0;  // index of the record in its queue
    QRectF obdelnik;         // the bar, in whole pixels (the part seen in the stretch shown; on a
                             // calendar, one of the pieces of the operation)
    QColor barva;
    QString popisek;  // written inside: the product's name, its number, or nothing
};

struct PolozkaLegendy {
    std::int32_t IDV = 0;
    QString jmeno;
    QColor barva;
    QRectF vzorek;  // the colour swatch
    QRectF text;    // where "number – name" is written
};

struct RozlozeniDiagramu {
    QSizeF velikost;
    QString titulek;
    QRectF oblastTitulku;
    std::vector<PolozkaLegendy> legenda;  // products that have bars, in table order
    // The rows' time area, all rows: left edge second usek.od, right edge usek.po. When the
    // rows do not fit, it reaches beyond oblastRadku and is shifted up by the scroll offset.
    // Seconds are those of the time axis (OsaDiagramu.h).
    QRectF plocha;
    UsekCasu usek;              // the stretch of time shown: all of it unless asked
    QRectF oblastRadku;         // where rows and the end line are seen, above the axis
    double presah = 0;          // how far the rows reach beyond oblastRadku
    std::vector<QRectF> radky;  // per machine, the whole row including its name
    double sirkaJmen = 0;       // width of the machine name column
    std::vector<PruhDiagramu> pruhy;
    std::int64_t konec = 0;                  // the schedule's end (the latest end second) on the axis
    std::vector<ZnackaOsy> znacky;           // ticks on the axis
    bool hodiny = false;                     // ticks as h:mm:ss: the schedule passes an hour (no calendar)
    QString popisOsy;                        // the axis's caption
    std::vector<DenOsy> dny;                 // on a calendar: the days, labelled under the ticks
    std::vector<UsekCasu> mimoPracovniDobu;  // on a calendar: the non-working time shown
    double osaY = 0;                         // the axis line

    // The x coordinate of a second on the time area.
    double x(std::int64_t sekunda) const;
    // The bar seen under a point, or null.
    const PruhDiagramu* pruhNa(QPointF bod) const;
};

// The title row's text: the objective's name, " : ", the value and " s", with the value as
// h:mm:ss too from an hour on, then the method and the date where they are known.
QString titulekDiagramu(const VysledekVypoctu& obsah);

// The title as drawn in `sirka` pixels: on one line when it fits, otherwise broken into
// lines ("\n") between its parts, then between words, so that no line is cut off.
QString zalomenyTitulek(const QString& titulek, double sirka);

// The schedule's end: the latest end second of its operations.
std::int32_t konecRozvrhu(const Rozvrh& rozvrh);

// Places every element of the chart on a surface of the given size. Title, legend and axis
// keep their places; the rows share the height between them, but never get less than their
// least height. Rows that do not fit then scroll: `posun` (0 to presah) is how many pixels
// of them are scrolled up out of view. `usek` is the stretch of time shown; none: all.
// `kalendar`, when given, puts the chart on the workshop's calendar.
RozlozeniDiagramu rozlozeni(const VysledekVypoctu& obsah, QSizeF velikost, double posun = 0,
                            std::optional<UsekCasu> usek = std::nullopt,
                            const calendar::PracovniCas* kalendar = nullptr);

// The least height at which every row of the chart is seen at this width.
int vyskaProSirku(const VysledekVypoctu& obsah, int sirka, const calendar::PracovniCas* kalendar = nullptr);

// Paints the chart as placed, on a white background, and returns the placement.
void nakresli(QPainter& malir, const VysledekVypoctu& obsah, const RozlozeniDiagramu& rozlozeni);
RozlozeniDiagramu nakresli(QPainter& malir, const VysledekVypoctu& obsah, QSizeF velikost,
                           const calendar::PracovniCas* kalendar = nullptr);

// A bar's tooltip: product, operation, start, end and processing time; on a calendar the
// start and end as weekday, date and time.
QString popisPruhu(const VysledekVypoctu& obsah, const PruhDiagramu& pruh,
                   const calendar::PracovniCas* kalendar = nullptr);

}  // namespace gantt
