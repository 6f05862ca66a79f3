#pragma once
// The computation dialog "Vlastní výpočet": choosing the objective, the method and its
// parameters, the neighbourhood, the stop rules and the progress log, starting a run in a
// fresh progress window, and showing, printing and saving the report of its best schedule.
//
//   TVypocetForm(uloziste) --> compute::Vypocet (the input read from the tables, once)
//     "Zahájit výpočet" --> five number checks --> TPrubehForm exec(): its button runs
//                           Vypocet::spust with the window as observer
//                       <-- Vysledek (schedule, step count, best value, duration) --> labels, report
//     report: radkySestavy --> "vysledek.txt" (Windows-1250) --> Memo1 --> print / save
//
// The main window opens it with `TVypocetForm okno(Uloziste, this); okno.exec();`, with
// SledovatVyrobek off while it is open.
#include "compute/PravidlaVypoctu.h"
#include "compute/Vypocet.h"

#include "data/Uloziste.h"
#include "engine/ParametryBehu.h"

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class SkupinaVoleb;

class TVypocetForm : public QDialog {
    Q_OBJECT
public:
    TVypocetForm(data::Uloziste& uloziste, QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    SkupinaVoleb* Metoda;
    SkupinaVoleb* Met_lok;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLineEdit* Edit1;
    SkupinaVoleb* Zapis_prubehu;
    QPushButton* Gantt;
    QPushButton* vypocet;
    QPushButton* tisk;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label9;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    SkupinaVoleb* Zpusob;
    SkupinaVoleb* Soused;
    // The walks of the critical blocks, 1 up to the cores; lies over Soused beside its item.
    QSpinBox* vlakna;
    SkupinaVoleb* Co_zapisovat;
    QGroupBox* GroupBox3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label10;
    QPushButton* Ulozit;
    QPushButton* Zpet;
    QPushButton* Listy;

    // The printer that "Vy&tištění výsledků" prints on, as its print dialog leaves it.
    QPrinter& tiskarna() { return tiskarna_; }
    // The best schedule of the last run.
    const Rozvrh& vysledek() const { return Vysledek.rozvrh; }
    // Every later run draws from this seed instead of one taken from the clock, so that a
    // run can be repeated.
    void nastavSemeno(std::uint32_t semeno) { semeno_ = semeno; }

protected:
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    void vytvorOvladace();
    void vytvorZadani();
    void vytvorVolbyMetody();
    void vytvorPrikazyVypoctu();
    void vytvorUkonceni();
    void vytvorVolbyHledani();
    void vytvorVysledek();
    void vytvorPrikazyVysledku();
    void nastavPoradi();
    void propojOvladace();
    void FormCreate();
    void MetodaClick();
    void povolKritickeBloky();
    void povolVlakna();
    void Zapis_prubehuClick();
    void Co_zapisovatClick();
    void vypocetClick();
    void tiskClick();
    void UlozitClick();
    void GanttClick();
    void ListyClick();

    ParametryBehu parametryBehu() const;
    void spustVOkne(const compute::PozadavekBehu& pozadavek);
    void ukazVysledek();
    void Zobraz(const QStringList& radky);
    QStringList radkyMemo() const;
    QString vPracovniSlozce(const QString& jmeno) const;

    data::Uloziste& uloziste_;
    std::optional<compute::Vypocet> vypocet_;  // none when the tables give no problem to compute
    QString zamitnuti_;                        // why they do not
    compute::VysledekVypoctu Vysledek;         // the last run's result
    compute::CislaVypoctu cisla_;
    QString CasStartu;
    std::optional<std::uint32_t> semeno_;
    QPrinter tiskarna_;
};
