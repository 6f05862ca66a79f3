#pragma once
// The text of "kalendar.txt" (UTF-8), read and written:
//
//   # Pracovní doba dílny            comments and blank lines are ignored
//   začátek 8.1.2027 10:00           the plan's start
//   po-pá 6:00-14:00 14:30-22:00     a weekday or a range of weekdays, then its intervals
//   so 6:00-12:00                    (an end may be 24:00; a later line replaces the hours)
//   volno 11.1.2027 12.1.2027        days off
//
// Weekdays are po út st čt pá so ne, also ut ct pa without diacritics; a weekday never named
// has no working hours. A malformed line is refused with Chyba "Řádek N: " and what is wrong.
// The parts (hours, dates) are read by functions of their own, which the window uses too:
// they throw Chyba with only the reason, "hodina 25 je větší než 24.", for the caller to
// say where.
#include "calendar/Kalendar.h"

#include <QByteArray>
#include <QString>

namespace calendar {

// "6:00-14:00 14:30-22:00" (intervals separated by blanks) as sorted intervals; blanks only
// give no hours. Throws Chyba with the reason.
HodinyDne ctiHodiny(const QString& text);
// The intervals as ctiHodiny reads them: "6:00-14:00 14:30-22:00".
QString textHodin(const HodinyDne& hodiny);

// "11.1.2027" (D.M.RRRR); throws Chyba with the reason.
QDate ctiDatum(const QString& text);
// "11.1.2027".
QString textData(const QDate& datum);

// The calendar the bytes of a file describe (UTF-8, with or without the byte-order mark; lines
// end LF or CR LF); throws Chyba naming the line, or what the whole calendar lacks (a start,
// working hours).
Kalendar ctiKalendar(const QByteArray& obsah);

// The bytes of a calendar's file, as ctiKalendar reads them back: a comment, the start, the
// weekdays with hours (consecutive weekdays with the same hours as one range), the days off;
// UTF-8 without the mark, lines end CR LF. The calendar must pass zkontroluj.
QByteArray textKalendare(const Kalendar& kalendar);

}  // namespace calendar
