#pragma once
// Small builders of controls that every window with fixed geometry uses.
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

class QKeyEvent;
class QWidget;

// A button that Enter presses only while it has the focus. It never becomes the default of
// its window: Qt makes every button of a dialog "auto-default", so Enter typed into a grid
// or an edit would press a button the user did not choose.
class TlacitkoOkna : public QPushButton {
public:
    TlacitkoOkna(const QString& popisek, QWidget* rodic);

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
};

// A button with its object name, caption and place in `rodic`.
QPushButton* noveTlacitko(const QString& jmeno, const QString& popisek, const QRect& misto, QWidget* rodic);

// Places a resizable window of `velikost` over the window `odkud` was opened from, centred
// and within that window's area (the program is laid out for an 800 x 600 screen, the size
// of its main window), so that its buttons stay on such a screen. The user can still
// enlarge it.
void umistiDoOkna(QWidget& okno, QWidget* odkud, QSize velikost);
