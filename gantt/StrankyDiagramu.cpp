#include "gantt/StrankyDiagramu.h"

#include "base/Chyba.h"
#include "data/soubory/CelyPdf.h"
#include "gantt/ObrazekDiagramu.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace gantt {

namespace {

// A bar of the usual length must be this wide on paper, in chart pixels (about a centimetre
// on an A4 page), for its label and its neighbours to be told apart.
constexpr double citelnyPruh = 40;
// Past this many pages across, a printout is no longer a chart to read at once.
constexpr std::size_t nejviceStranNapric = 20;

// The median length of the operations on the axis (on a calendar with the breaks they span):
// a few very short or very long ones do not decide.
std::int64_t obvyklaDelka(const Rozvrh& rozvrh, const calendar::PracovniCas* kalendar) {
    std::optional<OsaKalendare> osa;
    if (kalendar)
        osa.emplace(*kalendar);
    std::vector<std::int64_t> delky;
    for (const FrontaStroje& fronta : rozvrh)
        for (const TZaznamOperace& z : fronta)
            if (z.KonecOp > z.ZacatekOp) {
                const UsekCasu usek = osa ? osa->rozsah(z) : UsekCasu{z.ZacatekOp, z.KonecOp};
                delky.push_back(usek.po - usek.od);
            }
    if (delky.empty())
        return 0;
    const auto stred = delky.begin() + static_cast<std::ptrdiff_t>(delky.size() / 2);
    std::nth_element(delky.begin(), stred, delky.end());
    return *stred;
}

}  // namespace

RozdeleniNaStranky rozdeleniNaStranky(const VysledekVypoctu& obsah, QSizeF strana,
                                      const calendar::PracovniCas* kalendar) {
    const RozlozeniDiagramu cely = rozlozeni(obsah, strana, 0, std::nullopt, kalendar);
    RozdeleniNaStranky d;
    // Wide enough that a bar of the usual length is readable, but never wider than the
    // busiest machine's bars would need laid side by side: a schedule that is mostly idle
    // does not spread over pages of empty rows.
    std::size_t napric = 1;
    if (const std::int64_t delka = obvyklaDelka(obsah.rozvrh, kalendar); delka > 0) {
        std::size_t nejvicePruhu = 0;
        for (const FrontaStroje& fronta : obsah.rozvrh) nejvicePruhu = std::max(nejvicePruhu, fronta.size());
        const double potreba =
            citelnyPruh * std::min(static_cast<double>(cely.konec) / static_cast<double>(delka),
                                   static_cast<double>(nejvicePruhu));
        napric = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(potreba / cely.plocha.width())),
                                         1, nejviceStranNapric);
    }
    const auto dil = [&](std::size_t i) {
        return cely.konec * static_cast<std::int64_t>(i) / static_cast<std::int64_t>(napric);
    };
    for (std::size_t i = 0; i < napric; ++i) d.useky.push_back({dil(i), dil(i + 1)});
    d.radkuNaStranu = cely.radky.size();
    if (cely.presah > 0) {
        d.radkuNaStranu = std::max<std::size_t>(
            1, static_cast<std::size_t>(std::floor(cely.oblastRadku.height() / cely.radky.front().height())));
        d.stranDolu = (cely.radky.size() + d.radkuNaStranu - 1) / d.radkuNaStranu;
    }
    return d;
}

void nakresliNaStranky(QPagedPaintDevice& zarizeni, const VysledekVypoctu& obsah,
                       const calendar::PracovniCas* kalendar) {
    vyzadujGrafiku();
    QPainter malir;
    if (!malir.begin(&zarizeni))
        throw Chyba("Diagram nelze vytisknout: tiskárna nebo soubor se nepodařilo otevřít.");
    const double meritko = zarizeni.width() / sirkaStrany;
    const QSizeF strana(sirkaStrany, zarizeni.height() / meritko);
    const RozdeleniNaStranky d = rozdeleniNaStranky(obsah, strana, kalendar);
    const RozlozeniDiagramu cely = rozlozeni(obsah, strana, 0, std::nullopt, kalendar);
    const std::size_t pocetRadku = cely.radky.size();
    std::size_t cislo = 0;
    for (std::size_t dolu = 0; dolu < d.stranDolu; ++dolu) {
        // A page down holds whole rows: its chart ends under its last row, with the axis.
        const std::size_t prvni = dolu * d.radkuNaStranu;
        const std::size_t radku = std::min(d.radkuNaStranu, pocetRadku - prvni);
        QSizeF velikost = strana;
        double posun = 0;
        if (d.stranDolu > 1) {
            const double vyskaRadku = cely.radky.front().height();
            velikost.setHeight(cely.oblastRadku.top() + static_cast<double>(radku) * vyskaRadku +
                               (strana.height() - cely.osaY));
            posun = static_cast<double>(prvni) * vyskaRadku;
        }
        for (const UsekCasu& usek : d.useky) {
            if (cislo > 0 && !zarizeni.newPage())
                throw Chyba("Tiskárna nepřijala další stránku diagramu.");
            ++cislo;
            RozlozeniDiagramu r = rozlozeni(obsah, velikost, posun, usek, kalendar);
            if (d.pocet() > 1)
                r.titulek += QStringLiteral("   –   strana %1 z %2").arg(cislo).arg(d.pocet());
            malir.save();
            malir.scale(meritko, meritko);
            nakresli(malir, obsah, r);
            malir.restore();
        }
    }
    if (!malir.end())
        throw Chyba("Tisk diagramu se nepodařilo dokončit.");
}

void ulozPdf(const VysledekVypoctu& obsah, const QString& cesta, const calendar::PracovniCas* kalendar) {
    data::zapisCelyPdf(cesta, QStringLiteral("Ganttův diagram"), QPageLayout::Landscape, 10,
                       [&](QPagedPaintDevice& pdf) { nakresliNaStranky(pdf, obsah, kalendar); });
}

}  // namespace gantt
