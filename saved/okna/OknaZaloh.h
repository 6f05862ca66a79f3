#pragma once
// What the saving and the restoring window have in common: the grid of the directory
// table, their buttons, and showing a command's messages.
#include "saved/SpravaZaloh.h"

#include "data/okna/MrizkaTabulky.h"

#include <QRect>

class QPushButton;
class QWidget;

namespace saved {

// A grid of the directory table: one column JMENO, titled with the field name.
data::MrizkaTabulky* pridejMrizkuAdresare(data::Tabulka& adresar, const QRect& misto, QWidget* okno);

// Makes `sprava` show each of its messages in a message window as soon as it is due.
void hlasVOknech(SpravaZaloh& sprava);

}  // namespace saved
