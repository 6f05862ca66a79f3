#pragma once
// The window "Pracovní doba": the plan's start, the working intervals of each weekday and the
// days off of the working folder's "kalendar.txt".
//
//   open:     kalendarSlozky(folder) --> the controls (a malformed file: its message, the
//             controls stay empty and the file as it is)
//   "Uložit": the controls --> ctiHodiny / ctiDatum (a fault: its message naming the
//             weekday or the days off, the window stays) --> ulozKalendar, whole file --> close
//   "Zpět":   close, nothing stored
//
// Open it with TPracovniDobaForm::uprav(folder, this).
#include "calendar/Kalendar.h"

#include <QDialog>
#include <QString>
#include <array>

class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TPracovniDobaForm : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally for the working folder `slozka`; true when the calendar was stored.
    static bool uprav(const QString& slozka, QWidget* parent = nullptr);

    TPracovniDobaForm(const QString& slozka, QWidget* parent = nullptr);

    QLabel* Label1;
    QDateTimeEdit* Zacatek;
    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 7> Dny;  // Monday first
    QLabel* Label2;
    QPlainTextEdit* Volno;
    QPushButton* Ulozit;
    QPushButton* Zpet;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void FormCreate();
    void nastav(const calendar::Kalendar& kalendar);
    void UlozitClick();

    QString slozka_;
    QString chybaSouboru_;  // why the file could not be read, said once the window shows
};
