#include "gantt/ObrazekDiagramu.h"

#include "base/Chyba.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace gantt {

void vyzadujGrafiku() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw Chyba("Diagram nelze nakreslit: program nemá grafické prostředí.");
}

QSize vychoziVelikost(const VysledekVypoctu& obsah, const calendar::PracovniCas* kalendar) {
    vyzadujGrafiku();
    constexpr int sirka = 1200;
    return QSize(sirka, std::max(600, vyskaProSirku(obsah, sirka, kalendar)));
}

QImage obrazekDiagramu(const VysledekVypoctu& obsah, QSize velikost, double meritko,
                       const calendar::PracovniCas* kalendar) {
    vyzadujGrafiku();
    QImage obrazek((QSizeF(velikost) * meritko).toSize(), QImage::Format_RGB32);
    obrazek.setDevicePixelRatio(meritko);
    QPainter malir(&obrazek);
    nakresli(malir, obsah, QSizeF(velikost), kalendar);
    return obrazek;
}

void ulozPng(const VysledekVypoctu& obsah, const QString& cesta, QSize velikost, double meritko,
             const calendar::PracovniCas* kalendar) {
    const QImage obrazek = obrazekDiagramu(
        obsah, velikost.isValid() ? velikost : vychoziVelikost(obsah, kalendar), meritko, kalendar);
    const QString nelze = QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“").arg(cesta);
    // Encoded in memory first, so that the file on disk is replaced only by a whole picture.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !obrazek.save(&buffer, "PNG"))
        throw Chyba((nelze + QLatin1Char('.')).toStdString());
    try {
        data::zapisCelySoubor(cesta, png);
    } catch (const data::ChybaSouboru& chyba) {
        throw Chyba((nelze + QStringLiteral(": ") + data::duvodChyby(chyba.cisloChyby()) + QLatin1Char('.'))
                        .toStdString());
    }
}

}  // namespace gantt
