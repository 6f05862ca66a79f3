// The mapping of schedule seconds onto the calendar, checked against a walk second by second
// (or minute by minute for a plan of years) written from the rules: a real second is working
// time when its date is no day off and it falls in one of its weekday's intervals; schedule
// second t is reached when t working seconds have passed since the plan's start.
#include "base/Chyba.h"
#include "calendar/PracovniCas.h"
#include "calendar/TextKalendare.h"
#include "calendar/TextOkamziku.h"

#include <gtest/gtest.h>
#include <random>

using namespace calendar;

namespace {

Kalendar kalendar(const char* text) { return ctiKalendar(QByteArray(text)); }

// The rules, walked over the real time from the plan's start in steps of `krok` seconds (the
// calendar's times must be whole steps): which steps are working time, and from that, in one
// pass, the moments of each schedule time and the runs of working and of free time.
class Prochazka {
public:
    Prochazka(const Kalendar& k, qint64 doba, int krokSekund = 1) : zacatek_(k.zacatek), krok_(krokSekund) {
        std::vector<bool> pracovni;
        for (qint64 i = 0; i * krok_ < doba; ++i) {
            const QDateTime kdy = zacatek_.addSecs(i * krok_);
            const int veDni = kdy.time().msecsSinceStartOfDay() / 1000;
            const HodinyDne& hodiny = k.tyden[std::size_t(kdy.date().dayOfWeek() - 1)];
            pracovni.push_back(std::find(k.volno.begin(), k.volno.end(), kdy.date()) == k.volno.end() &&
                               std::any_of(hodiny.begin(), hodiny.end(), [&](const Usek& u) {
                                   return u.zacatek <= veDni && veDni < u.konec;
                               }));
        }
        // Walking on: `odpracovano` steps have passed before step i.
        qint64 odpracovano = 0;
        bool zapocato = false;  // time before the first working step does not count
        for (std::size_t i = 0; i < pracovni.size(); ++i) {
            zapocato = zapocato || pracovni[i];
            // The earliest moment, not before the first working one, at which t steps have passed.
            while (zapocato && qint64(konce_.size()) <= odpracovano) konce_.push_back(i);
            // The earliest working moment at which exactly t steps have passed.
            if (pracovni[i] && qint64(zacatky_.size()) == odpracovano)
                zacatky_.push_back(i);
            std::vector<std::pair<std::size_t, std::size_t>>& behy = pracovni[i] ? behyPrace_ : behyVolna_;
            if (!behy.empty() && behy.back().second == i)
                behy.back().second = i + 1;
            else
                behy.emplace_back(i, i + 1);
            odpracovano += pracovni[i];
        }
    }

    // Schedule time t, a whole number of steps, as an operation's end and start.
    QDateTime konec(qint64 t) const { return kdy(konce_.at(std::size_t(t / krok_))); }
    QDateTime zacatek(qint64 t) const { return kdy(zacatky_.at(std::size_t(t / krok_))); }
    // The number of schedule steps the walk covers.
    qint64 delka() const { return qint64(zacatky_.size() - 1) * krok_; }

    // The runs of working (or of free) time cut to [od, do_), both whole steps from the start.
    std::vector<Obdobi> behy(const QDateTime& od, const QDateTime& do_, bool prace) const {
        const auto a = std::size_t(zacatek_.secsTo(od) / krok_),
                   b = std::size_t(zacatek_.secsTo(do_) / krok_);
        std::vector<Obdobi> vysledek;
        for (const auto& [zac, kon] : prace ? behyPrace_ : behyVolna_)
            if (std::max(zac, a) < std::min(kon, b))
                vysledek.push_back({kdy(std::max(zac, a)), kdy(std::min(kon, b))});
        return vysledek;
    }

private:
    QDateTime kdy(std::size_t i) const { return zacatek_.addSecs(qint64(i) * krok_); }

    QDateTime zacatek_;
    int krok_;
    std::vector<std::size_t> konce_, zacatky_;
    std::vector<std::pair<std::size_t, std::size_t>> behyPrace_, behyVolna_;
};

// The workshop of the example: two shifts Monday to Friday, Saturday half a day, Monday
// 11.1.2027 off; the plan starts Friday 8.1.2027 10:00 inside the morning shift.
const char* dilna =
    "začátek 8.1.2027 10:00\n"
    "po-pá 6:00-14:00 14:30-22:00\n"
    "so 6:00-12:00\n"
    "volno 11.1.2027\n";

// Night shifts across midnight (22:00-24:00 and 0:00-6:00 of the next day are one stretch),
// intervals that touch, a day off in mid-week, and a start on Sunday evening before any work.
const char* noc =
    "začátek 10.1.2027 20:30\n"
    "po-pá 0:00-6:00 22:00-24:00\n"
    "st 0:00-6:00 6:00-10:00 22:00-24:00\n"
    "so 0:00-6:00\n"
    "ne 23:00-24:00\n"
    "volno 14.1.2027\n";

QString text(const QDateTime& kdy) { return denDatumCas(kdy); }

}  // namespace

// The moments named by the rules, worked out by hand: a start at a shift's end goes to the
// next shift, an end there stays; Sunday and the day off are passed over.
TEST(PracovniCas, OkamzikyDilnyPodlePravidel) {
    const PracovniCas cas(kalendar(dilna));
    constexpr qint64 h = 3600;
    struct Pripad {
        qint64 t;
        const char* zacatek;
        const char* konec;
    };
    const Pripad pripady[] = {
        {0, "pá 8.1.2027 10:00", "pá 8.1.2027 10:00"},
        {4 * h, "pá 8.1.2027 14:30", "pá 8.1.2027 14:00"},  // the end of the morning shift
        {4 * h + 1, "pá 8.1.2027 14:30:01", "pá 8.1.2027 14:30:01"},
        {11 * h + 30 * 60, "so 9.1.2027 6:00", "pá 8.1.2027 22:00"},   // Friday's last shift
        {17 * h + 30 * 60, "út 12.1.2027 6:00", "so 9.1.2027 12:00"},  // Saturday noon, Monday off
        {17 * h + 30 * 60 + 59, "út 12.1.2027 6:00:59", "út 12.1.2027 6:00:59"},
        {25 * h + 30 * 60, "út 12.1.2027 14:30", "út 12.1.2027 14:00"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(text(cas.zacatek(p.t)), QString::fromUtf8(p.zacatek)) << p.t;
        EXPECT_EQ(text(cas.konec(p.t)), QString::fromUtf8(p.konec)) << p.t;
    }
    // An operation over Friday's break and Saturday into Tuesday, in its working pieces.
    const auto kus = [](int d, int h1, int m1, int h2, int m2) {
        return Obdobi{okamzik(QDate(2027, 1, d), QTime(h1, m1)), okamzik(QDate(2027, 1, d), QTime(h2, m2))};
    };
    EXPECT_EQ(cas.kusy(2 * h, 19 * h), (std::vector<Obdobi>{kus(8, 12, 0, 14, 0), kus(8, 14, 30, 22, 0),
                                                            kus(9, 6, 0, 12, 0), kus(12, 6, 0, 7, 30)}));
    EXPECT_EQ(cas.kusy(4 * h, 4 * h), std::vector<Obdobi>{});
}

// Every second of a week of schedule time, each calendar: start and end, and the pieces and
// free time of random operations, as the walk gives them.
TEST(PracovniCas, SouhlasiSeSekundovouProchazkou) {
    for (const char* text : {dilna, noc}) {
        const Kalendar k = kalendar(text);
        const PracovniCas cas(k);
        const Prochazka vzor(k, 14 * 86400);
        constexpr qint64 doba = 60 * 3600;
        for (qint64 t = 0; t <= doba; ++t) {
            ASSERT_EQ(cas.zacatek(t), vzor.zacatek(t)) << text << t;
            ASSERT_EQ(cas.konec(t), vzor.konec(t)) << text << t;
        }
        std::mt19937 nahoda(7);
        std::uniform_int_distribution<qint64> sekunda(0, doba);
        for (int i = 0; i < 300; ++i) {
            qint64 a = sekunda(nahoda), b = sekunda(nahoda);
            if (i % 10 == 0)
                a = b = a / 3600 * 3600;  // whole hours: shift ends among them
            if (a > b)
                std::swap(a, b);
            EXPECT_EQ(cas.kusy(a, b), vzor.behy(cas.zacatek(a), cas.konec(b), true)) << text << a << ' ' << b;
            const QDateTime od = k.zacatek.addSecs(a), do_ = k.zacatek.addSecs(b * 3);
            EXPECT_EQ(cas.mimoPracovniDobu(od, do_), vzor.behy(od, do_, false)) << text << a << ' ' << b;
        }
    }
}

// A plan of years: whole weeks are counted at once and days off through their running total;
// minute by minute the walk gives the same moments.
TEST(PracovniCas, DlouhyPlanSouhlasiSMinutovouProchazkou) {
    Kalendar k =
        kalendar("začátek 3.3.2027 13:17\npo-čt 6:00-14:00 14:30-22:00\npá 6:00-12:00\nso 7:00-9:00\n");
    for (QDate den(2027, 3, 1); den.year() < 2030; den = den.addDays(den.day() % 3 == 0 ? 11 : 4))
        k.volno.push_back(den);
    const PracovniCas cas(k);
    const Prochazka vzor(k, qint64(3) * 365 * 86400, 60);
    ASSERT_GT(vzor.delka(), 4000 * 3600);
    for (qint64 t = 0; t < vzor.delka(); t += 60 * 97) {
        ASSERT_EQ(cas.konec(t), vzor.konec(t)) << t;
        ASSERT_EQ(cas.zacatek(t), vzor.zacatek(t)) << t;
    }
}

TEST(PracovniCas, KalendarBezPracovniDobyOdmitne) {
    Kalendar k;
    k.zacatek = okamzik(QDate(2027, 1, 8), QTime(10, 0));
    EXPECT_THROW(PracovniCas{k}, Chyba);
}
