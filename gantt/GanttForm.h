#pragma once
// The window "Ganttův diagram": the chart of the best schedule of a run, scrolling its rows
// when there are many machines, printing it, saving it as a PDF document or a PNG picture.
//
//   VysledekVypoctu (schedule, names, objective, method, date) --> Obraz: gantt::nakresli
//   "Tisk" --> print dialog (landscape unless changed) --> gantt::nakresliNaStranky(printer)
//   "Uložit PDF" / "Uložit obrázek" --> file dialog --> overwrite question --> ulozPdf / ulozPng
//   "Zpět" --> closes
//
// The computation dialog opens it for its last result with
//   TGanttForm okno(Vysledek, uloziste.PracovniAdresar, this);
//   okno.exec();
#include "Diagram.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

class ObrazRozvrhu;
class QPushButton;

class TGanttForm : public QDialog {
    Q_OBJECT
public:
    // `slozka` is the folder the file dialog starts in.
    TGanttForm(compute::VysledekVypoctu obsah, QString slozka, QWidget* parent = nullptr);

    ObrazRozvrhu* Obraz;
    QPushButton* Tisk;
    QPushButton* UlozitPdf;
    QPushButton* Ulozit;
    QPushButton* Zpet;

    const compute::VysledekVypoctu& obsah() const { return obsah_; }
    // The printer "Tisk" prints on, as its print dialog leaves it.
    QPrinter& tiskarna() { return tiskarna_; }

private:
    void TiskClick();
    void UlozitPdfClick();
    void UlozitClick();

    compute::VysledekVypoctu obsah_;
    QString slozka_;
    QPrinter tiskarna_;
};
