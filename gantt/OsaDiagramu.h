#pragma once
// The time axis of the Gantt chart. Without a calendar it counts the schedule's seconds. On
// the workshop's calendar (calendar/PracovniCas.h) it is real time, in seconds from the first
// working moment of the plan: operations lie on it in pieces across breaks, nights, weekends
// and days off, the time between is non-working time, and it is marked in clock times and
// days:
//
//   |▒▒▒▒|[Hřídel]|▒▒|[Hř]▒▒▒▒▒▒▒▒▒▒▒▒|[Víko]   |    ▒ non-working time
//   +----+----+----+----+----+----+----+----+--
//   12:00     18:00     0:00      6:00      12:00   ticks: clock times, or dates
//      pá 8.1.2027     |      so 9.1.2027        days, with a line where each begins
#include "engine/Model.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

class QFontMetricsF;

namespace calendar {
class PracovniCas;
}

namespace gantt {

// A stretch of the axis, in its seconds: from `od` to `po`.
struct UsekCasu {
    std::int64_t od = 0;
    std::int64_t po = 0;
};

// A tick of the axis and its label.
struct ZnackaOsy {
    std::int64_t cas = 0;
    QString text;
};

// A day of the calendar, as far as the stretch shown holds it, and the label that fits it.
struct DenOsy {
    UsekCasu usek;
    QString text;
};

class OsaKalendare {
public:
    explicit OsaKalendare(const calendar::PracovniCas& kalendar);

    // The schedule's second `sekunda` as an end on the axis.
    std::int64_t konec(std::int32_t sekunda) const;
    // The working time of an operation, one piece per stretch of work it runs in; an
    // operation of no length is one piece of no length at its start.
    std::vector<UsekCasu> kusy(const TZaznamOperace& z) const;
    // From an operation's start to its end (no length for one of no length).
    UsekCasu rozsah(const TZaznamOperace& z) const;
    // The non-working time within `usek`, in order.
    std::vector<UsekCasu> mimoPracovniDobu(UsekCasu usek) const;

    // Ticks at a round step of clock time (seconds, minutes, hours) or of whole days, wide
    // enough on `sirka` pixels for labels measured with `metriky`: "6:00", "6:00:30", "11.1."
    // or, for steps of four weeks and more, "11.1.2027".
    std::vector<ZnackaOsy> znacky(UsekCasu usek, double sirka, const QFontMetricsF& metriky) const;
    // The days within `usek`, each labelled "pá 8.1.2027", "pá 8.1.", "8.1." or not at all, as
    // wide as it fits; none when a day is narrower than a few pixels.
    std::vector<DenOsy> dny(UsekCasu usek, double sirka, const QFontMetricsF& metriky) const;

private:
    std::int64_t naOse(const QDateTime& okamzik) const;

    const calendar::PracovniCas& kalendar_;
    QDateTime pocatek_;        // axis second 0
    std::int64_t pocatekDne_;  // its wall-clock second since the start of Julian day 0
};

}  // namespace gantt
