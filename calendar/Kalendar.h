#pragma once
// The workshop's working hours as plain values: the plan's start, the working intervals of
// each weekday and the days off. The file "kalendar.txt" (TextKalendare.h) and the window
// "Pracovní doba" edit it; PracovniCas maps a schedule's seconds onto it.
//
// Times are wall-clock times of the workshop without time zones: every day has 24 hours,
// there is no daylight-saving shift. A moment is a QDateTime in Qt::UTC used as such a plain
// local time (never converted to or from another zone): its date and time are what the
// workshop's clock shows.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace calendar {

constexpr int sekundDne = 24 * 60 * 60;

// One working interval of a day, [zacatek, konec) in seconds from midnight; konec may be
// sekundDne (24:00).
struct Usek {
    int zacatek = 0;
    int konec = 0;
    friend bool operator==(const Usek&, const Usek&) = default;
};

// The working intervals of one weekday in ascending order, none overlapping another
// (one may begin where the previous one ends). Empty: no working hours that day.
using HodinyDne = std::vector<Usek>;

struct Kalendar {
    QDateTime zacatek;               // the plan's start, whole minutes (see above)
    std::array<HodinyDne, 7> tyden;  // Monday first
    std::vector<QDate> volno;        // days off, ascending, each once
    friend bool operator==(const Kalendar&, const Kalendar&) = default;
};

// The moment that the workshop's clock shows as `datum` `cas`.
QDateTime okamzik(const QDate& datum, const QTime& cas);

// Weekday `den` (0 = Monday ... 6 = Sunday) as the file writes it: "po", "út", ... "ne".
const QString& zkratkaDne(int den);

// Puts days off in ascending order, each once.
void seradDnyVolna(std::vector<QDate>& volno);

// Throws Chyba when the calendar cannot be used: no start, no working hours in the whole
// week, an interval out of the day, empty, out of order or overlapping the previous one, or
// days off out of order.
void zkontroluj(const Kalendar& kalendar);

}  // namespace calendar
