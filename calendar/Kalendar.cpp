#include "calendar/Kalendar.h"

#include "base/Chyba.h"

#include <algorithm>

namespace calendar {

QDateTime okamzik(const QDate& datum, const QTime& cas) { return QDateTime(datum, cas, Qt::UTC); }

const QString& zkratkaDne(int den) {
    static const std::array<QString, 7> zkratky{
        QStringLiteral("po"), QStringLiteral("út"), QStringLiteral("st"), QStringLiteral("čt"),
        QStringLiteral("pá"), QStringLiteral("so"), QStringLiteral("ne")};
    return zkratky.at(std::size_t(den));
}

void seradDnyVolna(std::vector<QDate>& volno) {
    std::sort(volno.begin(), volno.end());
    volno.erase(std::unique(volno.begin(), volno.end()), volno.end());
}

void zkontroluj(const Kalendar& kalendar) {
    if (!kalendar.zacatek.isValid())
        throw Chyba("V kalendáři chybí začátek plánu (řádek „začátek D.M.RRRR H:MM“).");
    if (std::all_of(kalendar.tyden.begin(), kalendar.tyden.end(),
                    [](const HodinyDne& d) { return d.empty(); }))
        throw Chyba("Kalendář nemá žádnou pracovní dobu.");
    for (const HodinyDne& den : kalendar.tyden) {
        int predchoziKonec = 0;
        for (const Usek& usek : den) {
            if (usek.zacatek < predchoziKonec || usek.konec <= usek.zacatek || usek.konec > sekundDne)
                throw Chyba("Úseky pracovní doby dne musí ležet ve dni, vzestupně a bez překrytí.");
            predchoziKonec = usek.konec;
        }
    }
    const auto& volno = kalendar.volno;
    if (std::any_of(volno.begin(), volno.end(), [](const QDate& d) { return !d.isValid(); }) ||
        std::adjacent_find(volno.begin(), volno.end(), std::greater_equal<QDate>()) != volno.end())
        throw Chyba("Dny volna musí být platná data, vzestupně, každý jednou.");
}

}  // namespace calendar
