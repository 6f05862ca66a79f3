#pragma once
// Main window: the seven commands of the program as a column of large buttons, each with
// an explanatory label. It owns the store (the four tables) and opens every other window
// modally; messages and questions go through Dialogy.
//
//   TForm1 --owns--> data::Uloziste (Table1..Table5)
//      |--> editors, computation dialog, saving / restoring windows (modal, created per command)
//      |--> "Pracovní doba": the working folder's calendar, above the seven commands
//      '--> Dialogy::Zprava / Dialogy::Vlozit
#include "dialogs/Dialogy.h"

#include "data/Uloziste.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TForm1 : public QWidget, public Dialogy {
    Q_OBJECT
public:
    // Runs the start-up of the store in `pracovniAdresar`. Throws Chyba when the directory
    // table cannot be opened: the program then ends without a main window.
    explicit TForm1(const QString& pracovniAdresar, QWidget* parent = nullptr);

    data::Uloziste& uloziste() { return uloziste_; }

    QPushButton* Stroje;
    QPushButton* Vyrobky;
    QPushButton* Operace;
    QPushButton* vypocet;
    QPushButton* zaloha;
    QPushButton* Obnoveni;
    QPushButton* EndButton;
    QPushButton* ImportExport;  // below the seven commands, last in the tab order but one
    QPushButton* PracovniDoba;  // above the seven commands, last in the tab order

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    QPushButton* pridejPrikaz(const QString& popisek, const QString& vysvetleni, int y);
    void FormCreate(const QString& pracovniAdresar);
    void FormActivate();
    bool vstupniTabulkyOtevreny();
    template <typename Editor>
    void otevriEditor();
    bool existujiOperace();
    void nastavObnoveni();

    void StrojeClick();
    void VyrobkyClick();
    void OperaceClick();
    void vypocetClick();
    void zalohaClick();
    void ObnoveniClick();
    void EndButtonClick();
    void ImportExportClick();
    void PracovniDobaClick();

    data::Uloziste uloziste_;
    QString chybaStartu_;  // why the start-up left the input tables closed
    bool uvodZobrazen_ = false;
};
