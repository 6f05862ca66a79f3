#pragma once
// The window "Ganttův diagram": the chart of the best schedule of a run, scrolling its rows
// when there are many machines, saving it as a PNG picture.
//
//   ObsahDiagramu (schedule, names, objective) --> Obraz: gantt::nakresli, rows scroll
//   "Uložit obrázek" --> file dialog --> overwrite question --> gantt::ulozPng
//   "Zpět" --> closes
//
// The computation dialog opens it with
//   TGanttForm okno({Vysledek, gantt::jmenaZUloziste(uloziste), Kriterium, DosazenyCas},
//                   uloziste.PracovniAdresar, this);
//   okno.exec();
#include "Diagram.h"

#include <QDialog>
#include <QString>

class ObrazRozvrhu;
class QPushButton;

class TGanttForm : public QDialog {
    Q_OBJECT
public:
    // `slozka` is the folder the file dialog starts in.
    TGanttForm(gantt::ObsahDiagramu obsah, QString slozka, QWidget* parent = nullptr);

    ObrazRozvrhu* Obraz;
    QPushButton* Ulozit;
    QPushButton* Zpet;

    const gantt::ObsahDiagramu& obsah() const { return obsah_; }

private:
    void UlozitClick();
    void umistiDoOkna(QWidget* odkud);

    gantt::ObsahDiagramu obsah_;
    QString slozka_;
};
