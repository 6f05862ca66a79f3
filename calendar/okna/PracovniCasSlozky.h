#pragma once
// The workshop's calendar for a window that shows the plan on it (the Gantt chart, the work
// lists): the "kalendar.txt" of the working folder, read when the window opens.
#include "calendar/PracovniCas.h"

#include <QString>
#include <optional>

class QWidget;

// The working time of the calendar in `slozka`; none when the folder has no "kalendar.txt".
// A file that cannot be read gives none too, and its message is shown over `okno` once the
// window is up, so that the window still shows the plan in the schedule's seconds.
std::optional<calendar::PracovniCas> pracovniCasSlozky(const QString& slozka, QWidget* okno);
