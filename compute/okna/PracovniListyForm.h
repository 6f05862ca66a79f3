#pragma once
// The window "Pracovní listy": the work lists of the best schedule page by page as they
// print, printing them through the print dialog and saving them as PDF, and saving the
// schedule as a CSV sheet. When the working folder has a calendar ("kalendar.txt"), the
// lists and the sheet give dates and clock times on it.
//
//   PracovniListy --> Nahled (print preview: compute::nakresliListy on its pages)
//   "Tisk" --> print dialog --> nakresliListy(printer)
//   "Uložit PDF" / "Uložit CSV" --> file dialog --> overwrite question --> ulozListyPdf / ulozRozvrhCsv
//       --> "... do souboru ..."
//   "Pracovní doba" --> TPracovniDobaForm; once stored, the calendar is read again and the
//       pages drawn anew
//   "Zpět" --> closes
//
// The computation dialog opens it for its last result; `slozka` is where the file dialogs start.
#include "calendar/PracovniCas.h"
#include "compute/PracovniListy.h"

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <optional>

class QPrintPreviewWidget;
class QPushButton;

class TPracovniListyForm : public QDialog {
    Q_OBJECT
public:
    TPracovniListyForm(compute::PracovniListy listy, QString slozka, QWidget* parent = nullptr);

    QPrintPreviewWidget* Nahled;
    QPushButton* Tisk;
    QPushButton* UlozitPdf;
    QPushButton* UlozitCsv;
    QPushButton* PracovniDoba;
    QPushButton* Zpet;

    // The printer "Tisk" prints on, as its print dialog leaves it.
    QPrinter& tiskarna() { return tiskarna_; }
    const compute::PracovniListy& listy() const { return listy_; }
    // The calendar the lists are on; null without one.
    const calendar::PracovniCas* kalendar() const { return kalendar_ ? &*kalendar_ : nullptr; }

private:
    void TiskClick();
    void UlozitPdfClick();
    void UlozitCsvClick();
    void PracovniDobaClick();

    compute::PracovniListy listy_;
    QString slozka_;
    std::optional<calendar::PracovniCas> kalendar_;
    QPrinter tiskarna_;
    QPrinter nahledu_;  // the page setup the preview shows: A4 upright, as the PDF file
};
