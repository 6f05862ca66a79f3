#pragma once
// A schedule's seconds on the calendar. Schedule second t is the moment at which exactly t
// seconds of working time have passed since the plan's start; time before the first working
// interval after the start does not count.
//
//   zacatek(t)  an operation's start: the earliest moment inside a working interval at which
//               t seconds have passed (a start at an interval's end goes to the next one)
//   konec(t)    an operation's end: the earliest moment at which t seconds have passed (an
//               end at an interval's end stays there)
//   kusy        an operation cut into the working time it runs in, for drawing it in pieces
//   mimoPracovniDobu  the time between two moments that is not working time, for shading
//
// Working time runs in stretches: intervals of one day that touch, and an interval ending at
// 24:00 with one at 0:00 of the next day, are one stretch. A day off has no working time.
// Moments are QDateTime in Qt::UTC used as the workshop's plain wall-clock (Kalendar.h);
// the date and time of a moment given in are taken as they read, whatever zone or offset it carries.
//
// zacatek and konec cost O(log) in the length of the plan and the number of days off: whole
// weeks are counted at once, days off through their running total, and only the day that the
// moment falls on is walked (for a start, also the days without work that follow it). kusy
// and mimoPracovniDobu walk the days of their result.
#include "calendar/Kalendar.h"

#include <QDateTime>
#include <QtGlobal>
#include <array>
#include <utility>
#include <vector>

namespace calendar {

// A stretch of real time [zacatek, konec).
struct Obdobi {
    QDateTime zacatek;
    QDateTime konec;
    friend bool operator==(const Obdobi&, const Obdobi&) = default;
};

class PracovniCas {
public:
    // Throws Chyba when zkontroluj refuses the calendar.
    explicit PracovniCas(const Kalendar& kalendar);

    // The plan's start as the calendar gives it.
    const QDateTime& zacatekPlanu() const { return zacatekPlanu_; }

    // Schedule seconds from 0; a negative second counts as 0.
    QDateTime zacatek(qint64 sekunda) const;
    QDateTime konec(qint64 sekunda) const;

    // The working time of an operation from schedule second `zacatekOperace` to `konecOperace`,
    // one piece per stretch: the first begins at zacatek(zacatekOperace), the last ends at
    // konec(konecOperace). None for an operation of no length.
    std::vector<Obdobi> kusy(qint64 zacatekOperace, qint64 konecOperace) const;

    // The time from `od` to `do_` outside working time, in order, cut to [od, do_).
    std::vector<Obdobi> mimoPracovniDobu(const QDateTime& od, const QDateTime& do_) const;

private:
    // Moments inside are seconds since the start of Julian day 0 on the wall-clock; days are
    // counted from the Monday of the start's week.
    using Sekundy = qint64;

    const HodinyDne& hodinyDne(qint64 juliansky) const;
    qint64 praceDoDne(qint64 den) const;
    Sekundy konecSekundy(qint64 sekunda) const;
    // The working time at `od` or the first after it: [max(od, its start), end), the end
    // followed through touching stretches only until it reaches `mez`.
    std::pair<Sekundy, Sekundy> dalsiPrace(Sekundy od, Sekundy mez) const;

    QDateTime zacatekPlanu_;
    std::array<HodinyDne, 7> tyden_;          // touching intervals merged
    std::array<qint64, 8> praceTydnePred_{};  // working seconds of Monday .. the day before
    qint64 epocha_ = 0;                       // Julian day of the Monday of the start's week
    std::vector<qint64> volno_;               // Julian days, ascending
    std::vector<qint64> volnoOdEpochy_;       // days off from epocha_ on, as days since it
    std::vector<qint64> ztrataPred_;          // working seconds the first k of them take away
    Sekundy zacatek_ = 0;
    qint64 praceDoZacatku_ = 0;  // working seconds from epocha_ to the start
    Sekundy prvniPrace_ = 0;     // the first working moment at or after the start
};

}  // namespace calendar
