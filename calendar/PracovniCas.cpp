#include "calendar/PracovniCas.h"

#include <algorithm>

namespace calendar {

namespace {

qint64 sekundy(const QDateTime& okamzik) {
    return okamzik.date().toJulianDay() * sekundDne + okamzik.time().msecsSinceStartOfDay() / 1000;
}

QDateTime zeSekund(qint64 s) {
    return okamzik(QDate::fromJulianDay(s / sekundDne),
                   QTime::fromMSecsSinceStartOfDay(int(s % sekundDne) * 1000));
}

HodinyDne sloucene(const HodinyDne& hodiny) {
    HodinyDne vysledek;
    for (const Usek& usek : hodiny) {
        if (!vysledek.empty() && vysledek.back().konec == usek.zacatek)
            vysledek.back().konec = usek.konec;
        else
            vysledek.push_back(usek);
    }
    return vysledek;
}

qint64 prace(const HodinyDne& hodiny) {
    qint64 soucet = 0;
    for (const Usek& usek : hodiny) soucet += usek.konec - usek.zacatek;
    return soucet;
}

// Working seconds of a day before second `s` of it.
qint64 praceVeDniPred(const HodinyDne& hodiny, qint64 s) {
    qint64 soucet = 0;
    for (const Usek& usek : hodiny)
        soucet += std::clamp<qint64>(s - usek.zacatek, 0, usek.konec - usek.zacatek);
    return soucet;
}

}  // namespace

PracovniCas::PracovniCas(const Kalendar& kalendar) : zacatekPlanu_(kalendar.zacatek) {
    zkontroluj(kalendar);
    for (std::size_t d = 0; d < 7; ++d) {
        tyden_[d] = sloucene(kalendar.tyden[d]);
        praceTydnePred_[d + 1] = praceTydnePred_[d] + prace(tyden_[d]);
    }
    zacatek_ = sekundy(kalendar.zacatek);
    const qint64 denZacatku = zacatek_ / sekundDne;
    epocha_ = denZacatku - denZacatku % 7;  // Julian day 0 is a Monday
    ztrataPred_.push_back(0);
    for (const QDate& datum : kalendar.volno) {
        volno_.push_back(datum.toJulianDay());
        if (volno_.back() >= epocha_) {
            volnoOdEpochy_.push_back(volno_.back() - epocha_);
            ztrataPred_.push_back(ztrataPred_.back() + prace(tyden_[std::size_t(volno_.back() % 7)]));
        }
    }
    praceDoZacatku_ =
        praceDoDne(denZacatku - epocha_) + praceVeDniPred(hodinyDne(denZacatku), zacatek_ % sekundDne);
    prvniPrace_ = dalsiPrace(zacatek_, zacatek_ + 1).first;
}

const HodinyDne& PracovniCas::hodinyDne(qint64 juliansky) const {
    static const HodinyDne zadne;
    return std::binary_search(volno_.begin(), volno_.end(), juliansky) ? zadne
                                                                       : tyden_[std::size_t(juliansky % 7)];
}

// Working seconds of the days before day `den` since epocha_: whole weeks, then the days of
// the last week, less what the days off among them would have had.
qint64 PracovniCas::praceDoDne(qint64 den) const {
    const auto volnaPred = std::lower_bound(volnoOdEpochy_.begin(), volnoOdEpochy_.end(), den);
    return den / 7 * praceTydnePred_[7] + praceTydnePred_[std::size_t(den % 7)] -
           ztrataPred_[std::size_t(volnaPred - volnoOdEpochy_.begin())];
}

// The first day on which the target is reached is found by doubling a bound and halving the
// range; the day itself is walked interval by interval. Reaching the target exactly at an
// interval's end stays there.
PracovniCas::Sekundy PracovniCas::konecSekundy(qint64 sekunda) const {
    if (sekunda <= 0)
        return prvniPrace_;
    const qint64 cil = praceDoZacatku_ + sekunda;
    const qint64 denZacatku = zacatek_ / sekundDne - epocha_;
    qint64 dolni = denZacatku;
    qint64 horni = denZacatku + 7 * (sekunda / praceTydnePred_[7] + 1);
    while (praceDoDne(horni + 1) < cil) {
        dolni = horni + 1;
        horni = denZacatku + 2 * (horni - denZacatku) + 7;
    }
    while (dolni < horni) {
        const qint64 stred = dolni + (horni - dolni) / 2;
        if (praceDoDne(stred + 1) >= cil)
            horni = stred;
        else
            dolni = stred + 1;
    }
    qint64 zbyva = cil - praceDoDne(dolni);
    const qint64 zacatekDne = (epocha_ + dolni) * sekundDne;
    for (const Usek& usek : tyden_[std::size_t(dolni % 7)]) {
        if (zbyva <= usek.konec - usek.zacatek)
            return zacatekDne + usek.zacatek + zbyva;
        zbyva -= usek.konec - usek.zacatek;
    }
    return zacatekDne + sekundDne;  // not reached: the day holds the target
}

std::pair<PracovniCas::Sekundy, PracovniCas::Sekundy> PracovniCas::dalsiPrace(Sekundy od, Sekundy mez) const {
    for (qint64 den = od / sekundDne, veDni = od % sekundDne;; ++den, veDni = 0) {
        const HodinyDne& hodiny = hodinyDne(den);
        const auto usek =
            std::find_if(hodiny.begin(), hodiny.end(), [&](const Usek& u) { return u.konec > veDni; });
        if (usek == hodiny.end())
            continue;
        const Sekundy zacatek = den * sekundDne + std::max<qint64>(usek->zacatek, veDni);
        Sekundy konec = den * sekundDne + usek->konec;
        while (konec < mez && konec % sekundDne == 0) {
            const HodinyDne& dalsi = hodinyDne(konec / sekundDne);
            if (dalsi.empty() || dalsi.front().zacatek != 0)
                break;
            konec += dalsi.front().konec;
        }
        return {zacatek, konec};
    }
}

QDateTime PracovniCas::zacatek(qint64 sekunda) const {
    const Sekundy konecPrace = konecSekundy(sekunda);
    return zeSekund(dalsiPrace(konecPrace, konecPrace + 1).first);
}

QDateTime PracovniCas::konec(qint64 sekunda) const { return zeSekund(konecSekundy(sekunda)); }

std::vector<Obdobi> PracovniCas::kusy(qint64 zacatekOperace, qint64 konecOperace) const {
    std::vector<Obdobi> vysledek;
    const Sekundy zacatekPrace = sekundy(zacatek(zacatekOperace));
    const Sekundy konecPrace = konecSekundy(konecOperace);
    for (Sekundy od = zacatekPrace; od < konecPrace;) {
        const auto [zacatekKusu, konecKusu] = dalsiPrace(od, konecPrace);
        if (zacatekKusu >= konecPrace)
            break;
        vysledek.push_back({zeSekund(zacatekKusu), zeSekund(std::min(konecKusu, konecPrace))});
        od = konecKusu;
    }
    return vysledek;
}

std::vector<Obdobi> PracovniCas::mimoPracovniDobu(const QDateTime& od, const QDateTime& do_) const {
    std::vector<Obdobi> vysledek;
    const Sekundy konecObdobi = sekundy(do_);
    for (Sekundy s = sekundy(od); s < konecObdobi;) {
        const auto [zacatekPrace, konecPrace] = dalsiPrace(s, konecObdobi);
        if (zacatekPrace > s)
            vysledek.push_back({zeSekund(s), zeSekund(std::min(zacatekPrace, konecObdobi))});
        s = konecPrace;
    }
    return vysledek;
}

}  // namespace calendar
