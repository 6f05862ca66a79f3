#include "gantt/OsaDiagramu.h"

#include "calendar/Kalendar.h"
#include "calendar/PracovniCas.h"
#include "calendar/TextKalendare.h"

#include <QFontMetricsF>
#include <algorithm>

namespace gantt {

namespace {

constexpr std::int64_t den = calendar::sekundDne;

std::int64_t sekundyHodin(const QDateTime& okamzik) {
    return okamzik.date().toJulianDay() * den + okamzik.time().msecsSinceStartOfDay() / 1000;
}

std::int64_t nahoru(std::int64_t cislo, std::int64_t krok) { return (cislo + krok - 1) / krok * krok; }

// Steps of clock time divide a day; steps of days from a week on begin on Mondays (Julian day
// 0 is one).
constexpr std::int64_t krokyOsy[] = {1,     2,   5,       10,      15,       30,      60,    120,
                                     300,   600, 900,     1800,    3600,     7200,    10800, 21600,
                                     43200, den, 2 * den, 7 * den, 14 * den, 28 * den};

// The widest label of ticks at `krok`.
QString nejsirsiText(std::int64_t krok) {
    if (krok % 60 != 0)
        return QStringLiteral("00:00:00");
    if (krok < den)
        return QStringLiteral("00:00");
    return krok < 28 * den ? QStringLiteral("30.12.") : QStringLiteral("30.12.2027");
}

// A tick's label; `sekunda` is the wall-clock second since the start of Julian day 0.
QString textZnacky(std::int64_t sekunda, std::int64_t krok) {
    if (krok < den) {
        const std::int64_t veDni = sekunda % den;
        QString text =
            QStringLiteral("%1:%2").arg(veDni / 3600).arg(veDni / 60 % 60, 2, 10, QLatin1Char('0'));
        if (krok % 60 != 0)
            text += QStringLiteral(":%1").arg(veDni % 60, 2, 10, QLatin1Char('0'));
        return text;
    }
    const QDate datum = QDate::fromJulianDay(sekunda / den);
    return datum.toString(krok < 28 * den ? QStringLiteral("d.M.") : QStringLiteral("d.M.yyyy"));
}

}  // namespace

OsaKalendare::OsaKalendare(const calendar::PracovniCas& kalendar)
    : kalendar_(kalendar), pocatek_(kalendar.zacatek(0)), pocatekDne_(sekundyHodin(pocatek_)) {}

std::int64_t OsaKalendare::naOse(const QDateTime& okamzik) const { return pocatek_.secsTo(okamzik); }

std::int64_t OsaKalendare::konec(std::int32_t sekunda) const { return naOse(kalendar_.konec(sekunda)); }

std::vector<UsekCasu> OsaKalendare::kusy(const TZaznamOperace& z) const {
    std::vector<UsekCasu> vysledek;
    for (const calendar::Obdobi& kus : kalendar_.kusy(z.ZacatekOp, z.KonecOp))
        vysledek.push_back({naOse(kus.zacatek), naOse(kus.konec)});
    if (vysledek.empty()) {
        const std::int64_t zacatek = naOse(kalendar_.zacatek(z.ZacatekOp));
        vysledek.push_back({zacatek, zacatek});
    }
    return vysledek;
}

UsekCasu OsaKalendare::rozsah(const TZaznamOperace& z) const {
    const std::int64_t zacatek = naOse(kalendar_.zacatek(z.ZacatekOp));
    return {zacatek, std::max(zacatek, konec(z.KonecOp))};
}

std::vector<UsekCasu> OsaKalendare::mimoPracovniDobu(UsekCasu usek) const {
    std::vector<UsekCasu> vysledek;
    for (const calendar::Obdobi& volno :
         kalendar_.mimoPracovniDobu(pocatek_.addSecs(usek.od), pocatek_.addSecs(usek.po)))
        vysledek.push_back({naOse(volno.zacatek), naOse(volno.konec)});
    return vysledek;
}

std::vector<ZnackaOsy> OsaKalendare::znacky(UsekCasu usek, double sirka, const QFontMetricsF& metriky) const {
    const double sekundNaPixel =
        static_cast<double>(std::max<std::int64_t>(usek.po - usek.od, 1)) / std::max(sirka, 1.0);
    const auto vejdeSe = [&](std::int64_t krok) {
        return static_cast<double>(krok) >=
               (metriky.horizontalAdvance(nejsirsiText(krok)) + 30) * sekundNaPixel;
    };
    std::int64_t krok = 28 * den;
    if (const auto k = std::find_if(std::begin(krokyOsy), std::end(krokyOsy), vejdeSe);
        k != std::end(krokyOsy))
        krok = *k;
    while (!vejdeSe(krok)) krok *= 2;
    std::vector<ZnackaOsy> vysledek;
    for (std::int64_t s = nahoru(pocatekDne_ + usek.od, krok); s <= pocatekDne_ + usek.po; s += krok)
        vysledek.push_back({s - pocatekDne_, textZnacky(s, krok)});
    return vysledek;
}

std::vector<DenOsy> OsaKalendare::dny(UsekCasu usek, double sirka, const QFontMetricsF& metriky) const {
    const double pixeluNaSekundu = sirka / static_cast<double>(std::max<std::int64_t>(usek.po - usek.od, 1));
    std::vector<DenOsy> vysledek;
    if (static_cast<double>(den) * pixeluNaSekundu < 4)
        return vysledek;
    for (std::int64_t d = (pocatekDne_ + usek.od) / den; d * den - pocatekDne_ < usek.po; ++d) {
        const UsekCasu cast{std::max(d * den - pocatekDne_, usek.od),
                            std::min((d + 1) * den - pocatekDne_, usek.po)};
        const double volno = static_cast<double>(cast.po - cast.od) * pixeluNaSekundu - 6;
        const QDate datum = QDate::fromJulianDay(d);
        const QString zkratka = calendar::zkratkaDne(datum.dayOfWeek() - 1) + QLatin1Char(' ');
        const QString kratke = datum.toString(QStringLiteral("d.M."));
        QString text;
        for (const QString& moznost : {zkratka + calendar::textData(datum), zkratka + kratke, kratke})
            if (metriky.horizontalAdvance(moznost) <= volno) {
                text = moznost;
                break;
            }
        vysledek.push_back({cast, text});
    }
    return vysledek;
}

}  // namespace gantt
