#pragma once
// Driving the saving and restoring windows as a person would.
#include <QString>

class QTableView;
class QWidget;

// The widget after `prvek` in the tab order (the grids' own parts do not take the focus).
QWidget* dalsiTabem(QWidget* prvek);

// Clicks the row of a grid.
void vyberRadek(QTableView* mrizka, int radek);

// Answers the input box of the overwrite: sets the name and presses the button.
void odpovezNaJmeno(QWidget* okno, const QString& jmeno, const QString& tlacitko);

inline const QString titulekPrepsani = QStringLiteral("Jméno zálohy, po přepsání : ");
