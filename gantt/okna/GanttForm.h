#pragma once
// The window "Ganttův diagram": the chart of the best schedule of a run, scrolling its rows
// when there are many machines, printing it, saving it as a PDF document or a PNG picture.
// When the working folder has a calendar ("kalendar.txt"), the chart is drawn on it.
//
//   VysledekVypoctu (schedule, names, objective, method, date) --> Obraz: gantt::nakresli
//   "Tisk" --> print dialog (landscape unless changed) --> gantt::nakresliNaStranky(printer)
//   "Uložit PDF" / "Uložit obrázek" --> file dialog --> overwrite question --> ulozPdf / ulozPng
//       (a picture named *.pdf is the PDF document) --> "... byl uložen do souboru ..."
//   "Zpět" --> closes
//
// The computation dialog opens it for its last result with
//   TGanttForm okno(Vysledek, uloziste.PracovniAdresar, this);
//   okno.exec();
#include "calendar/PracovniCas.h"
#include "gantt/Diagram.h"

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <optional>

class ObrazRozvrhu;
class QPushButton;

class TGanttForm : public QDialog {
    Q_OBJECT
public:
    // `slozka` is the working folder: its calendar, and where the file dialog starts.
    TGanttForm(compute::VysledekVypoctu obsah, QString slozka, QWidget* parent = nullptr);

    ObrazRozvrhu* Obraz;
    QPushButton* Tisk;
    QPushButton* UlozitPdf;
    QPushButton* Ulozit;
    QPushButton* Zpet;

    const compute::VysledekVypoctu& obsah() const { return obsah_; }
    // The calendar the chart is drawn on; null without one.
    const calendar::PracovniCas* kalendar() const { return kalendar_ ? &*kalendar_ : nullptr; }
    // The printer "Tisk" prints on, as its print dialog leaves it.
    QPrinter& tiskarna() { return tiskarna_; }

private:
    void TiskClick();
    void UlozitPdfClick();
    void UlozitClick();
    void ulozDokument(const QString& cesta);  // the chart's PDF document, and where it went

    compute::VysledekVypoctu obsah_;
    QString slozka_;
    std::optional<calendar::PracovniCas> kalendar_;
    QPrinter tiskarna_;
};
