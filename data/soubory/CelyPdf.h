#pragma once
// A PDF document written as one whole file: painted into memory on A4 pages, then written
// by zapisCelySoubor, so that a failure at any point leaves the previous file.
//
//   zapisCelyPdf(cesta, "Pracovní listy", QPageLayout::Portrait, 15,
//                [&](QPagedPaintDevice& pdf) { paint pages; });
//
// Qt Gui, no widgets: for the windows and the batch program alike.
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace data {

// `kresli` paints the pages (the first already open). Throws what `kresli` throws, or Chyba
// naming the file and the reason when it cannot be written.
void zapisCelyPdf(const QString& cesta, const QString& titulek, QPageLayout::Orientation orientace,
                  double okrajMm, const std::function<void(QPagedPaintDevice&)>& kresli);

}  // namespace data
