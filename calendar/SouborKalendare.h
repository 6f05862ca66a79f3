#pragma once
// The calendar file "kalendar.txt" of a folder: read, and stored as one whole file (a kill
// or a failure while storing leaves the old file or the new one, never a part).
#include "calendar/Kalendar.h"

#include <QString>
#include <optional>

namespace calendar {

// "kalendar.txt" in `slozka`.
QString souborKalendare(const QString& slozka);

// The calendar of the file at `cesta` (a link is followed). Throws Chyba naming the file
// and why it cannot be read, or, after "nelze načíst:", the line that is wrong.
Kalendar nactiKalendar(const QString& cesta);

// The calendar of `slozka`, or nothing when the folder has no "kalendar.txt"; errors as
// nactiKalendar gives them.
std::optional<Kalendar> kalendarSlozky(const QString& slozka);

// Replaces the file at `cesta` by the calendar (never writing through a link). Throws
// Chyba when the calendar cannot be used (zkontroluj) or the file cannot be written.
void ulozKalendar(const Kalendar& kalendar, const QString& cesta);

}  // namespace calendar
