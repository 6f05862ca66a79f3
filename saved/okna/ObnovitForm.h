#pragma once
// The restoring window: the directory of saved inputs in a grid; "Nahrát zadání" makes the
// selected saved input the current input, "Smazat zadání" deletes it. The window closes
// after a restore and when its list has become empty.
//
//   TObnovitForm --> saved::SpravaZaloh (files, directory) --> data::Uloziste
//        '--> Dialogy::Zprava
#include "saved/SpravaZaloh.h"

#include "data/Uloziste.h"
#include "data/okna/MrizkaTabulky.h"

#include <QDialog>

class QPushButton;

class TObnovitForm : public QDialog {
    Q_OBJECT
public:
    TObnovitForm(data::Uloziste& uloziste, QWidget* parent = nullptr);

    data::MrizkaTabulky* DBGrid1;
    QPushButton* Nahrat;
    QPushButton* smazat;
    QPushButton* konec;

private:
    void NahratClick();
    void smazatClick();
    void zavriBezZaznamu();

    data::Tabulka& adresar_;
    saved::SpravaZaloh sprava_;
};
