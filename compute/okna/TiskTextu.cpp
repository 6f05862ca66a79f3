#include "compute/okna/TiskTextu.h"

#include "base/Chyba.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The longest start of `radek` that fits into `sirka`, at least one character.
qsizetype delkaNaRadek(const QString& radek, const QFontMetrics& metriky, int sirka) {
    qsizetype vejde = 1, nevejde = radek.size() + 1;
    while (nevejde - vejde > 1) {
        const qsizetype stred = (vejde + nevejde) / 2;
        if (metriky.horizontalAdvance(radek.left(stred)) <= sirka)
            vejde = stred;
        else
            nevejde = stred;
    }
    return vejde;
}

}  // namespace

void tiskniRadky(QPagedPaintDevice& tiskarna, const QStringList& radky, QFont pismo) {
    // A font sized in screen pixels keeps its size on paper as the same size in points.
    if (pismo.pixelSize() > 0)
        pismo.setPointSizeF(pismo.pixelSize() * 72.0 / 96.0);
    QPainter p;
    if (!p.begin(&tiskarna))
        throw Chyba("Tisk se nepodařilo zahájit.");
    p.setFont(pismo);
    const QFontMetrics metriky(pismo, &tiskarna);
    const int sirka = tiskarna.width();
    const int vyska = tiskarna.height();
    const int krok = metriky.height() + 2;
    int y = 0;
    auto tiskni = [&](const QString& cast) {
        if (y > 0 && y + metriky.height() > vyska) {
            if (!tiskarna.newPage())
                throw Chyba("Tiskárna nepřijala další stránku.");
            y = 0;
        }
        p.drawText(0, y + metriky.ascent(), cast);
        y += krok;
    };
    for (const QString& radek : radky) {
        QString zbytek = radek;
        while (metriky.horizontalAdvance(zbytek) > sirka) {
            const qsizetype delka = delkaNaRadek(zbytek, metriky, sirka);
            tiskni(zbytek.left(delka));
            zbytek.remove(0, delka);
        }
        tiskni(zbytek);
    }
    if (!p.end())
        throw Chyba("Tisk se nepodařilo dokončit.");
}
