#include "data/soubory/CelyPdf.h"

#include "data/soubory/CelySoubor.h"

#include <QBuffer>
#include <QPdfWriter>

namespace data {

void zapisCelyPdf(const QString& cesta, const QString& titulek, QPageLayout::Orientation orientace,
                  double okrajMm, const std::function<void(QPagedPaintDevice&)>& kresli) {
    QByteArray dokument;
    QBuffer buffer(&dokument);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(titulek);
    pdf.setCreator(QStringLiteral("Koldrava"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientace,
                                  QMarginsF(okrajMm, okrajMm, okrajMm, okrajMm), QPageLayout::Millimeter));
    kresli(pdf);
    zapisCelySoubor(cesta, dokument);
}

}  // namespace data
