#pragma once
// Driving the saving and restoring windows as a person would.
#include "shell/Form1.h"
#include "tests/support/PracovniSlozka.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QTableView;
class QWidget;

// The widget after `prvek` in the tab order (the grids' own parts do not take the focus).
QWidget* dalsiTabem(QWidget* prvek);

// Clicks the row of a grid.
void vyberRadek(QTableView* mrizka, int radek);

// Answers the input box of the overwrite: sets the name and presses the button.
void odpovezNaJmeno(QWidget* okno, const QString& jmeno, const QString& tlacitko);

inline const QString titulekPrepsani = QStringLiteral("Jméno zálohy, po přepsání : ");

// The main window started in a fresh working folder, the intro window closed, and the
// small input of zadejVzor entered.
class HlavniOknoSeVzorem : public ::testing::Test {
protected:
    HlavniOknoSeVzorem();

    PracovniSlozka slozka;
    std::unique_ptr<TForm1> hlavni;
};
