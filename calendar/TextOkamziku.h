#pragma once
// Moments of the calendar as the outputs write them.
#include <QDateTime>
#include <QString>

namespace calendar {

// Weekday, date and time: "pá 8.1.2027 10:00", with the seconds "pá 8.1.2027 10:00:40" when
// the moment is not a whole minute.
QString denDatumCas(const QDateTime& okamzik);

// "2027-01-08 10:00:00", which spreadsheet programs read as a date and time.
QString datumCasCsv(const QDateTime& okamzik);

}  // namespace calendar
