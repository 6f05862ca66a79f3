#include "gantt/Diagram.h"

#include "calendar/PracovniCas.h"
#include "calendar/TextOkamziku.h"
#include "engine/Hodiny.h"
#include "engine/TextyVypoctu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <set>

namespace gantt {

namespace {

constexpr double okraj = 10;  // free border around the chart
constexpr double mezeraPodTitulkem = 6;
constexpr double strana = 12;         // side of a legend swatch
constexpr double mezeraLegendy = 18;  // between two legend entries
constexpr double delkaZnacky = 5;     // a tick's length below the axis
constexpr double odsazeniJmena = 6;   // machine names from the row's edges
constexpr double nejvyssiPruh = 40;
constexpr double podilJmen = 0.35;  // the name column takes at most this share of the width
constexpr double mezeraKusu = 2;    // pieces of an operation closer than this are one bar

const QColor barvaKonce(0xB0, 0x00, 0x00);
const QColor barvaMrizky(0xDD, 0xDD, 0xDD);
const QColor barvaSudehoRadku(0xF3, 0xF3, 0xF3);
const QColor barvaVolna(0xDC, 0xDC, 0xDC);
const QColor barvaPulnoci(0x90, 0x90, 0x90);

QFont pismoDiagramu() {
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(12);
    return pismo;
}

QFont pismoTitulku() {
    QFont pismo = pismoDiagramu();
    pismo.setPixelSize(15);
    pismo.setBold(true);
    return pismo;
}

// Colours that tell neighbouring products apart at a glance; beyond them hues are spread
// by the golden angle, starting away from the palette's red, in two shades.
QColor barvaVyrobku(std::size_t poradi) {
    static const QRgb paleta[] = {0x4E79A7, 0xF28E2B, 0x59A14F, 0xE15759, 0x76B7B2, 0xEDC948,
                                  0xB07AA1, 0xFF9DA7, 0x9C755F, 0xBAB0AC, 0x86BCB6, 0xD4A6C8};
    constexpr std::size_t pocet = sizeof(paleta) / sizeof(paleta[0]);
    if (poradi < pocet)
        return QColor(paleta[poradi]);
    const std::size_t i = poradi - pocet;
    const double odstin = std::fmod(0.15 + static_cast<double>(i) * 0.618033988749895, 1.0);
    const bool svetly = i % 2 == 0;
    return QColor::fromHsvF(static_cast<float>(odstin), svetly ? 0.4f : 0.7f, svetly ? 0.95f : 0.75f);
}

// Black text on light colours, white on dark ones.
QColor barvaTextuNa(const QColor& pozadi) {
    const double jas = 0.299 * pozadi.redF() + 0.587 * pozadi.greenF() + 0.114 * pozadi.blueF();
    return jas < 0.55 ? Qt::white : Qt::black;
}

QString jmenoStroje(const VysledekVypoctu& obsah, std::size_t stroj) {
    if (const compute::JmenaVypoctu::Stroj* s = obsah.jmena.stroj(stroj))
        return s->jmeno;
    return QStringLiteral("Stroj %1").arg(stroj + 1);
}

QString jmenoOperace(const VysledekVypoctu& obsah, std::int32_t ido) {
    if (const QString* jmeno = obsah.jmena.operace(ido))
        return *jmeno;
    return QStringLiteral("Operace č. %1").arg(ido);
}

QString jmenoVyrobku(const VysledekVypoctu& obsah, std::int32_t idv) {
    if (const compute::JmenaVypoctu::Vyrobek* v = obsah.jmena.vyrobek(idv))
        return v->jmeno;
    return QStringLiteral("Výrobek č. %1").arg(idv);
}

// The products that have bars: first those named, in table order, then any unnamed ones by
// number. Each gets its colour here, so legend and bars always agree.
std::vector<PolozkaLegendy> vyrobkyVRozvrhu(const VysledekVypoctu& obsah) {
    std::set<std::int32_t> vRozvrhu;
    for (const FrontaStroje& fronta : obsah.rozvrh)
        for (const TZaznamOperace& z : fronta) vRozvrhu.insert(z.IDV);
    std::vector<PolozkaLegendy> polozky;
    for (const compute::JmenaVypoctu::Vyrobek& v : obsah.jmena.vyrobky())
        if (vRozvrhu.erase(v.IDV) > 0)
            polozky.push_back({v.IDV, v.jmeno, {}, {}, {}});
    for (std::int32_t idv : vRozvrhu) polozky.push_back({idv, jmenoVyrobku(obsah, idv), {}, {}, {}});
    for (std::size_t i = 0; i < polozky.size(); ++i) polozky[i].barva = barvaVyrobku(i);
    return polozky;
}

// The product's number first, as a bar too narrow for the name shows it.
QString textLegendy(const PolozkaLegendy& polozka) {
    return QString::number(polozka.IDV) + QStringLiteral(" – ") + polozka.jmeno;
}

// Flows the legend entries into lines under the title; returns the y below the legend.
double umistiLegendu(std::vector<PolozkaLegendy>& legenda, double sirka, double y) {
    const QFontMetricsF metriky(pismoDiagramu());
    const double vyskaRadku = std::max(metriky.height(), strana) + 4;
    double x = okraj;
    for (PolozkaLegendy& polozka : legenda) {
        const double sirkaTextu = metriky.horizontalAdvance(textLegendy(polozka));
        const double sirkaPolozky = strana + 4 + sirkaTextu;
        if (x > okraj && x + sirkaPolozky > sirka - okraj) {
            x = okraj;
            y += vyskaRadku;
        }
        polozka.vzorek = QRectF(x, y + std::floor((vyskaRadku - strana) / 2), strana, strana);
        polozka.text = QRectF(x + strana + 4, y, sirkaTextu + 1, vyskaRadku);
        x += sirkaPolozky + mezeraLegendy;
    }
    return legenda.empty() ? y : y + vyskaRadku;
}

const QString oddelovacTitulku = QStringLiteral("   –   ");

// Lays `casti` into lines no wider than `sirka`, as many to a line as fit, joined by
// `spojka`; a part wider than a line stands alone on its line.
QStringList doRadku(const QStringList& casti, const QString& spojka, double sirka,
                    const QFontMetricsF& metriky) {
    QStringList radky;
    for (const QString& cast : casti) {
        if (!radky.isEmpty() && metriky.horizontalAdvance(radky.back() + spojka + cast) <= sirka)
            radky.back() += spojka + cast;
        else
            radky << cast;
    }
    return radky;
}

// Title and legend: the placement's upper part, and the y at which the rows begin.
double umistiZahlavi(const VysledekVypoctu& obsah, RozlozeniDiagramu& r) {
    const QFontMetricsF metrikyTitulku(pismoTitulku());
    r.titulek = titulekDiagramu(obsah);
    const double sirkaTitulku = r.velikost.width() - 2 * okraj;
    const auto radku = static_cast<double>(zalomenyTitulek(r.titulek, sirkaTitulku).count(QLatin1Char('\n')));
    r.oblastTitulku =
        QRectF(okraj, okraj, sirkaTitulku, metrikyTitulku.height() + radku * metrikyTitulku.lineSpacing());
    r.legenda = vyrobkyVRozvrhu(obsah);
    const double y =
        umistiLegendu(r.legenda, r.velikost.width(), r.oblastTitulku.bottom() + mezeraPodTitulkem);
    return std::ceil(y + mezeraPodTitulkem);
}

double nejmensiVyskaRadku() { return std::ceil(QFontMetricsF(pismoDiagramu()).height()) + 12; }

// On a calendar the days take a second line of labels under the ticks'.
double vyskaOsy(bool kalendar) {
    const double radek = std::ceil(QFontMetricsF(pismoDiagramu()).height());
    return delkaZnacky + 2 + (kalendar ? 2 : 1) * radek + okraj;
}

QString popisOsy(bool hodiny) { return hodiny ? QStringLiteral("Čas (h:mm:ss)") : QStringLiteral("Čas (s)"); }

QString textZnacky(std::int64_t sekunda, bool hodiny) {
    return hodiny ? QString::fromStdString(casHms(static_cast<std::int32_t>(sekunda)))
                  : QString::number(sekunda);
}

// The round steps of an axis in seconds: 1, 2 or 5 times a power of ten.
std::int64_t krokVSekundach(double nejmensi) {
    for (std::int64_t rad = 1;; rad *= 10)
        for (std::int64_t k : {rad, 2 * rad, 5 * rad})
            if (static_cast<double>(k) >= nejmensi)
                return k;
}

// The round steps of an axis in h:mm:ss: whole seconds, minutes, hours and days as a clock
// divides them, then 2, 5 and 10 times a power of ten days.
std::int64_t krokVHodinach(double nejmensi) {
    static constexpr std::int64_t kroky[] = {1,   2,   5,    10,   15,   30,    60,    120,   300,
                                             600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    for (std::int64_t k : kroky)
        if (static_cast<double>(k) >= nejmensi)
            return k;
    return 86400 * krokVSekundach(nejmensi / 86400);
}

// Ticks at a round step wide enough for their labels, on the multiples of the step within
// the stretch shown.
std::vector<ZnackaOsy> znackyOsy(UsekCasu usek, double sirkaPlochy, bool hodiny) {
    const QFontMetricsF metriky(pismoDiagramu());
    const double nejmensiRozestup = metriky.horizontalAdvance(textZnacky(usek.po, hodiny)) + 30;
    const double meritko = static_cast<double>(std::max<std::int64_t>(usek.po - usek.od, 1));
    const double nejmensiKrok = nejmensiRozestup * meritko / std::max(sirkaPlochy, 1.0);
    const std::int64_t krok = hodiny ? krokVHodinach(nejmensiKrok) : krokVSekundach(nejmensiKrok);
    std::vector<ZnackaOsy> znacky;
    for (std::int64_t s = (usek.od + krok - 1) / krok * krok; s <= usek.po; s += krok)
        znacky.push_back({s, textZnacky(s, hodiny)});
    return znacky;
}

// What fits inside a bar: the product's name, else its number, else nothing.
QString popisekPruhu(const VysledekVypoctu& obsah, const TZaznamOperace& z, const QSizeF& pruh) {
    const QFontMetricsF metriky(pismoDiagramu());
    if (metriky.height() > pruh.height())
        return {};
    for (const QString& text : {jmenoVyrobku(obsah, z.IDV), QString::number(z.IDV)})
        if (metriky.horizontalAdvance(text) + 6 <= pruh.width())
            return text;
    return {};
}

// An operation on the axis: from its start to its end, or on a calendar in pieces.
std::vector<UsekCasu> kusyOperace(const TZaznamOperace& z, const OsaKalendare* osa) {
    return osa ? osa->kusy(z) : std::vector<UsekCasu>{{z.ZacatekOp, z.KonecOp}};
}

void umistiPruhy(const VysledekVypoctu& obsah, RozlozeniDiagramu& r, const OsaKalendare* osa) {
    std::map<std::int32_t, QColor> barvy;
    for (const PolozkaLegendy& polozka : r.legenda) barvy[polozka.IDV] = polozka.barva;
    for (std::size_t m = 0; m < obsah.rozvrh.size(); ++m) {
        const QRectF& radek = r.radky[m];
        const double vyska = std::clamp(radek.height() - 8, 8.0, nejvyssiPruh);
        const double horni = std::round(radek.top() + (radek.height() - vyska) / 2);
        for (std::size_t p = 0; p < obsah.rozvrh[m].size(); ++p) {
            const TZaznamOperace& z = obsah.rozvrh[m][p];
            std::vector<QRectF> obdelniky;
            for (const UsekCasu& kus : kusyOperace(z, osa)) {
                // Only the part within the stretch shown; an operation of no time still shows.
                const std::int64_t od = std::max(kus.od, r.usek.od), po = std::min(kus.po, r.usek.po);
                if (po < od || (po == od && kus.od != kus.po))
                    continue;
                const double levy = std::round(r.x(od));
                const double sirka = std::max(1.0, std::round(r.x(po)) - levy);
                // Pieces less than two pixels apart are one bar: on a chart of months a night
                // between them is no gap to see, and a comb of borders would hide the colour.
                if (!obdelniky.empty() && levy - obdelniky.back().right() < mezeraKusu)
                    obdelniky.back().setRight(levy + sirka);
                else
                    obdelniky.emplace_back(levy, horni, sirka, vyska);
            }
            for (const QRectF& obdelnik : obdelniky)
                r.pruhy.push_back({m, p, obdelnik, barvy[z.IDV], popisekPruhu(obsah, z, obdelnik.size())});
        }
    }
}

void kresliLegendu(QPainter& malir, const RozlozeniDiagramu& r) {
    for (const PolozkaLegendy& polozka : r.legenda) {
        malir.fillRect(polozka.vzorek, polozka.barva);
        malir.setPen(polozka.barva.darker(160));
        malir.drawRect(polozka.vzorek.adjusted(0, 0, -1, -1));
        malir.setPen(Qt::black);
        malir.drawText(polozka.text, Qt::AlignLeft | Qt::AlignVCenter, textLegendy(polozka));
    }
}

void kresliRadky(QPainter& malir, const VysledekVypoctu& obsah, const RozlozeniDiagramu& r) {
    const QFontMetricsF metriky(pismoDiagramu());
    // Rows scrolled out of view are not drawn at all: a PDF keeps clipped text, and its
    // reader would find it.
    for (std::size_t m = 0; m < r.radky.size(); ++m) {
        const QRectF& radek = r.radky[m];
        if (!radek.intersects(r.oblastRadku))
            continue;
        if (m % 2 == 1)
            malir.fillRect(radek, barvaSudehoRadku);
        const QRectF poleJmena(radek.left() + odsazeniJmena, radek.top(), r.sirkaJmen - 2 * odsazeniJmena,
                               radek.height());
        malir.setPen(Qt::black);
        malir.drawText(poleJmena, Qt::AlignLeft | Qt::AlignVCenter,
                       metriky.elidedText(jmenoStroje(obsah, m), Qt::ElideRight, poleJmena.width()));
    }
    for (const UsekCasu& volno : r.mimoPracovniDobu) {
        const double levy = std::round(r.x(volno.od));
        malir.fillRect(QRectF(levy, r.plocha.top(), std::round(r.x(volno.po)) - levy, r.plocha.height()),
                       barvaVolna);
    }
    malir.setPen(barvaMrizky);
    for (const ZnackaOsy& znacka : r.znacky)
        malir.drawLine(QPointF(std::round(r.x(znacka.cas)), r.oblastRadku.top()),
                       QPointF(std::round(r.x(znacka.cas)), r.osaY - 1));
    // A line where each day begins.
    malir.setPen(barvaPulnoci);
    for (const DenOsy& den : r.dny)
        if (den.usek.od > r.usek.od)
            malir.drawLine(QPointF(std::round(r.x(den.usek.od)), r.oblastRadku.top()),
                           QPointF(std::round(r.x(den.usek.od)), r.osaY - 1));
}

void kresliPruhy(QPainter& malir, const RozlozeniDiagramu& r) {
    for (const PruhDiagramu& pruh : r.pruhy) {
        if (!pruh.obdelnik.intersects(r.oblastRadku))
            continue;
        malir.fillRect(pruh.obdelnik, pruh.barva);
        malir.setPen(pruh.barva.darker(160));
        malir.drawRect(pruh.obdelnik.adjusted(0, 0, -1, -1));
        if (!pruh.popisek.isEmpty()) {
            malir.setPen(barvaTextuNa(pruh.barva));
            malir.drawText(pruh.obdelnik, Qt::AlignCenter, pruh.popisek);
        }
    }
    // The end line stands just right of the last bar's last pixel column.
    if (!r.radky.empty() && r.usek.od <= r.konec && r.konec <= r.usek.po)
        malir.fillRect(QRectF(std::round(r.x(r.konec)), r.oblastRadku.top(), 2, r.oblastRadku.height()),
                       barvaKonce);
}

void kresliOsu(QPainter& malir, const RozlozeniDiagramu& r) {
    const QFontMetricsF metriky(pismoDiagramu());
    malir.setPen(Qt::black);
    malir.drawLine(QPointF(r.plocha.left(), r.osaY), QPointF(r.plocha.right() + 1, r.osaY));
    const double yTextu = r.osaY + delkaZnacky + 2;
    // The first label moves right of the axis's caption rather than run into it.
    const double zaPopisem = okraj + odsazeniJmena + metriky.horizontalAdvance(r.popisOsy) + 4;
    for (const ZnackaOsy& znacka : r.znacky) {
        const double x = std::round(r.x(znacka.cas));
        malir.drawLine(QPointF(x, r.osaY), QPointF(x, r.osaY + delkaZnacky));
        const double sirka = metriky.horizontalAdvance(znacka.text);
        const double levy = std::min(std::max(x - sirka / 2, zaPopisem), r.velikost.width() - sirka);
        malir.drawText(QRectF(levy, yTextu, sirka + 1, metriky.height()), Qt::AlignCenter, znacka.text);
    }
    malir.drawText(QRectF(okraj + odsazeniJmena, yTextu, r.sirkaJmen - 2 * odsazeniJmena, metriky.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, r.popisOsy);
    // Each day's label in the middle of the part of it that is shown.
    const double yDnu = yTextu + std::ceil(metriky.height());
    for (const DenOsy& den : r.dny) {
        const double levy = std::round(r.x(den.usek.od)), pravy = std::round(r.x(den.usek.po));
        malir.drawText(QRectF(levy, yDnu, pravy - levy, metriky.height()), Qt::AlignCenter, den.text);
    }
}

}  // namespace

double RozlozeniDiagramu::x(std::int64_t sekunda) const {
    return plocha.left() + static_cast<double>(sekunda - usek.od) * plocha.width() /
                               static_cast<double>(std::max<std::int64_t>(usek.po - usek.od, 1));
}

const PruhDiagramu* RozlozeniDiagramu::pruhNa(QPointF bod) const {
    if (!oblastRadku.contains(bod))
        return nullptr;
    for (const PruhDiagramu& pruh : pruhy)
        if (pruh.obdelnik.contains(bod))
            return &pruh;
    return nullptr;
}

QString titulekDiagramu(const VysledekVypoctu& obsah) {
    QString titulek = QStringLiteral("%1 : %2 s")
                          .arg(QString::fromUtf8(textyKriteria(obsah.parametry.Kriterium).nazev))
                          .arg(obsah.hodnota);
    if (obsah.hodnota >= 3600)
        titulek += QStringLiteral(" (%1)").arg(QString::fromStdString(casHms(obsah.hodnota)));
    for (const QString& cast : {obsah.metoda, obsah.datum})
        if (!cast.isEmpty())
            titulek += oddelovacTitulku + cast;
    return titulek;
}

QString zalomenyTitulek(const QString& titulek, double sirka) {
    const QFontMetricsF metriky(pismoTitulku());
    if (metriky.horizontalAdvance(titulek) <= sirka)
        return titulek;
    // First between the title's parts, then between words; a word that is wider still is
    // shortened with an ellipsis.
    QStringList radky;
    for (const QString& radek :
         doRadku(titulek.split(oddelovacTitulku), QStringLiteral(" – "), sirka, metriky)) {
        if (metriky.horizontalAdvance(radek) <= sirka) {
            radky << radek;
            continue;
        }
        for (const QString& slova :
             doRadku(radek.split(QLatin1Char(' '), Qt::SkipEmptyParts), QStringLiteral(" "), sirka, metriky))
            radky << metriky.elidedText(slova, Qt::ElideRight, sirka);
    }
    return radky.join(QLatin1Char('\n'));
}

std::int32_t konecRozvrhu(const Rozvrh& rozvrh) {
    std::int32_t konec = 0;
    for (const FrontaStroje& fronta : rozvrh)
        for (const TZaznamOperace& z : fronta) konec = std::max(konec, z.KonecOp);
    return konec;
}

RozlozeniDiagramu rozlozeni(const VysledekVypoctu& obsah, QSizeF velikost, double posun,
                            std::optional<UsekCasu> usek, const calendar::PracovniCas* kalendar) {
    std::optional<OsaKalendare> osa;
    if (kalendar)
        osa.emplace(*kalendar);
    RozlozeniDiagramu r;
    r.velikost = velikost;
    const double horni = umistiZahlavi(obsah, r);
    r.konec = osa ? osa->konec(konecRozvrhu(obsah.rozvrh)) : konecRozvrhu(obsah.rozvrh);
    r.usek = usek.value_or(UsekCasu{0, r.konec});
    r.hodiny = !osa && r.konec > 3600;
    r.popisOsy = osa ? QStringLiteral("Datum a čas") : popisOsy(r.hodiny);

    const QFontMetricsF metriky(pismoDiagramu());
    double nejsirsiJmeno = metriky.horizontalAdvance(r.popisOsy);
    for (std::size_t m = 0; m < obsah.rozvrh.size(); ++m)
        nejsirsiJmeno = std::max(nejsirsiJmeno, metriky.horizontalAdvance(jmenoStroje(obsah, m)));
    r.sirkaJmen = std::ceil(std::min(nejsirsiJmeno + 2 * odsazeniJmena, podilJmen * velikost.width()));

    // Room on the right for half the widest tick label.
    const QString nejsirsiZnacka = osa ? QStringLiteral("30.12.2027") : textZnacky(r.usek.po, r.hodiny);
    const double pravy = okraj + std::ceil(metriky.horizontalAdvance(nejsirsiZnacka) / 2);
    const double levy = okraj + r.sirkaJmen;
    const double sirkaPlochy = std::max(1.0, std::floor(velikost.width() - pravy - levy));

    const std::size_t pocet = obsah.rozvrh.size();
    const double volno = std::max(0.0, velikost.height() - horni - vyskaOsy(osa.has_value()));
    const double vyskaRadku =
        pocet == 0 ? 0 : std::max(nejmensiVyskaRadku(), std::floor(volno / static_cast<double>(pocet)));
    const double vyskaVsech = vyskaRadku * static_cast<double>(pocet);
    r.presah = std::max(0.0, vyskaVsech - volno);
    const double vyskaOblasti = std::min(vyskaVsech, volno);
    posun = std::clamp(posun, 0.0, r.presah);

    r.plocha = QRectF(levy, horni - posun, sirkaPlochy, vyskaVsech);
    // The end line, two pixels right of the time area, is seen with the rows.
    r.oblastRadku = QRectF(okraj, horni, r.plocha.right() + 2 - okraj, vyskaOblasti);
    r.osaY = r.oblastRadku.bottom();
    for (std::size_t m = 0; m < pocet; ++m)
        r.radky.emplace_back(okraj, r.plocha.top() + vyskaRadku * static_cast<double>(m),
                             r.plocha.right() - okraj, vyskaRadku);
    if (osa) {
        r.znacky = osa->znacky(r.usek, sirkaPlochy, metriky);
        r.dny = osa->dny(r.usek, sirkaPlochy, metriky);
        r.mimoPracovniDobu = osa->mimoPracovniDobu(r.usek);
    } else {
        r.znacky = znackyOsy(r.usek, sirkaPlochy, r.hodiny);
    }
    umistiPruhy(obsah, r, osa ? &*osa : nullptr);
    return r;
}

int vyskaProSirku(const VysledekVypoctu& obsah, int sirka, const calendar::PracovniCas* kalendar) {
    RozlozeniDiagramu r;
    r.velikost = QSizeF(sirka, 0);
    const double horni = umistiZahlavi(obsah, r);
    return static_cast<int>(std::ceil(horni +
                                      nejmensiVyskaRadku() * static_cast<double>(obsah.rozvrh.size()) +
                                      vyskaOsy(kalendar != nullptr)));
}

void nakresli(QPainter& malir, const VysledekVypoctu& obsah, const RozlozeniDiagramu& r) {
    malir.save();
    // Whole-pixel edges: a bar's pixels are exactly its seconds on the axis.
    malir.setRenderHint(QPainter::Antialiasing, false);
    malir.fillRect(QRectF(QPointF(0, 0), r.velikost), Qt::white);
    malir.setFont(pismoTitulku());
    malir.setPen(Qt::black);
    malir.drawText(r.oblastTitulku, Qt::AlignHCenter | Qt::AlignVCenter,
                   zalomenyTitulek(r.titulek, r.oblastTitulku.width()));
    malir.setFont(pismoDiagramu());
    kresliLegendu(malir, r);
    malir.save();
    malir.setClipRect(r.oblastRadku);
    kresliRadky(malir, obsah, r);
    kresliPruhy(malir, r);
    malir.restore();
    kresliOsu(malir, r);
    malir.restore();
}

RozlozeniDiagramu nakresli(QPainter& malir, const VysledekVypoctu& obsah, QSizeF velikost,
                           const calendar::PracovniCas* kalendar) {
    RozlozeniDiagramu r = rozlozeni(obsah, velikost, 0, std::nullopt, kalendar);
    nakresli(malir, obsah, r);
    return r;
}

QString popisPruhu(const VysledekVypoctu& obsah, const PruhDiagramu& pruh,
                   const calendar::PracovniCas* kalendar) {
    const TZaznamOperace& z = obsah.rozvrh[pruh.stroj][pruh.pozice];
    const QString zacatek = kalendar ? calendar::denDatumCas(kalendar->zacatek(z.ZacatekOp))
                                     : QStringLiteral("%1 s").arg(z.ZacatekOp);
    const QString konec =
        kalendar ? calendar::denDatumCas(kalendar->konec(z.KonecOp)) : QStringLiteral("%1 s").arg(z.KonecOp);
    return QStringLiteral("Výrobek: %1\nOperace: %2\nZačátek: %3\nKonec: %4\nDoba zpracování: %5 s")
        .arg(jmenoVyrobku(obsah, z.IDV), jmenoOperace(obsah, z.IDO), zacatek, konec)
        .arg(z.Trvani);
}

}  // namespace gantt
