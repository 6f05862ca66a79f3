#pragma once
// The saving window: the directory of saved inputs in a grid, a name edit and three
// commands. "Uložit zadání" saves the current input under the typed name, "Smazat zadání"
// deletes the selected saved input, and Enter released in the grid overwrites the selected
// one with the current input under a name asked for in an input box.
//
//   TZalohaForm --> saved::SpravaZaloh (files, directory) --> data::Uloziste
//        '--> Dialogy::Zprava, QInputDialog
#include "saved/SpravaZaloh.h"

#include "data/Uloziste.h"
#include "data/okna/MrizkaTabulky.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TZalohaForm : public QDialog {
    Q_OBJECT
public:
    TZalohaForm(data::Uloziste& uloziste, QWidget* parent = nullptr);

    data::MrizkaTabulky* DBGrid1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Ulozit;
    QPushButton* Smazat;
    QPushButton* Konec;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void FormCreate();
    void Edit1Change();
    void UlozitClick();
    void SmazatClick();
    void DBGrid1KeyDown(int klavesa);
    void DBGrid1KeyUp(int klavesa);
    void nastavSmazat();

    data::Tabulka& adresar_;
    saved::SpravaZaloh sprava_;
    // On after Enter went down in the grid, off at the start and after every key release
    // there: only a release that follows a press in the grid asks, not the release of the
    // Enter that opened the window or confirmed the input box.
    bool EnterStisknut = false;
};
