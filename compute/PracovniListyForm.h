#pragma once
// The window "Pracovní listy": the work lists of the best schedule page by page as they
// print, printing them through the print dialog and saving them as PDF, and saving the
// schedule as a CSV sheet.
//
//   PracovniListy --> Nahled (print preview: compute::nakresliListy on its pages)
//   "Tisk" --> print dialog --> nakresliListy(printer)
//   "Uložit PDF" / "Uložit CSV" --> file dialog --> overwrite question --> ulozListyPdf / ulozRozvrhCsv
//   "Zpět" --> closes
//
// The computation dialog opens it for its last result; `slozka` is where the file dialogs start.
#include "PracovniListy.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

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
    QPushButton* Zpet;

    // The printer "Tisk" prints on, as its print dialog leaves it.
    QPrinter& tiskarna() { return tiskarna_; }
    const compute::PracovniListy& listy() const { return listy_; }

private:
    void TiskClick();
    void UlozitPdfClick();
    void UlozitCsvClick();

    compute::PracovniListy listy_;
    QString slozka_;
    QPrinter tiskarna_;
    QPrinter nahledu_;  // the page setup the preview shows: A4 upright, as the PDF file
};
