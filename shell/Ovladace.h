#pragma once
// Small builders of controls that every window with fixed geometry uses.
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// A button with its object name, caption and place in `rodic`.
QPushButton* noveTlacitko(const QString& jmeno, const QString& popisek, const QRect& misto,
                          QWidget* rodic);
