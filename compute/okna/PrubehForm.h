#pragma once
// The progress window "Průběh výpočtu metody": one computation from the start button to its
// end. It is the run's observer: the labels, the chart, the stop question, the progress log
// and the handling of pending events during the search.
//
//   TVypocetForm --nastavBeh(what the button runs), Label8--> TPrubehForm::exec()
//   "Spusť výpočet" --> the run, this window its observer --> labels, GrafPrubehu, "Prubeh.txt"
//                   '--> the window closes itself; the dialog takes the run's result
//
// The search runs on the one thread there is. After an evaluation the window lets pending
// events be handled, but at most every 20 ms, so the stop button, the chart check box and
// repainting stay live while the search runs at nearly full speed.
#include "compute/okna/GrafPrubehu.h"

#include "engine/Pozorovatel.h"

#include <QDialog>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class TPrubehForm : public QDialog, private PozorovatelBehu {
    Q_OBJECT
public:
    // `souborPrubehu`: the progress log "Prubeh.txt", emptied here.
    explicit TPrubehForm(const QString& souborPrubehu, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;  // best value
    QLabel* Label6;  // step count
    QLabel* Label7;  // duration
    QLabel* Label8;  // start time, set by the dialog
    QLabel* Label9;  // title of the running method
    QCheckBox* Stav_graf;
    QPushButton* Stavove_tlacitko;

    // What the start button runs: one computation, this window its observer; `hledanyCas` is
    // the target value the chart shows. Set before the window is shown.
    using Spusteni = std::function<void(PozorovatelBehu& pozorovatel)>;
    void nastavBeh(Spusteni spusteni, std::int32_t hledanyCas);

    int pocetKroku() const { return pocetKroku_; }     // the step count the run last showed
    bool VypocetBezi() const { return vypocetBezi_; }  // the start button has been pressed
    const GrafPrubehu& graf() const { return graf_; }

    // Ends the showing: before the start and after the run at once; during the run it asks
    // the run to stop, and the window closes when the run has ended.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;

private:
    QLabel* pridejLabel(const QString& text, int x, int y, int sirka = -1, int vyska = -1,
                        bool vpravo = false);
    void FormCreate();
    void Stavove_tlacitkoClick();
    void Stav_grafClick(bool zapnuto);
    void obnovZobrazeni();

    // PozorovatelBehu
    void ukazNejlepsi(const std::string& text) override;
    void ukazPocetKroku(int pocetKroku) override;
    void ukazTrvani(const std::string& text) override;
    void ukazMetodu(const std::string& titulek) override;
    void ukazTitulekOkna(const std::string& titulek) override;
    void novyBeh() override;
    void Graf_ukaz(int hodnota, int krok) override;
    void oznamZauzleni(const std::string& text) override;
    void oznamOptimum(const std::string& text) override;
    void zpracujUdalosti() override;
    bool Preruseni() override { return preruseni_; }
    void Zapis_do_souboru(const std::string& zaznam) override;

    QString souborPrubehu_;
    Spusteni spusteni_;
    std::int32_t hledanyCas_ = 0;
    GrafPrubehu graf_;
    bool grafZapnut_ = true;
    bool vypocetBezi_ = false;
    bool preruseni_ = false;
    bool skoncen_ = false;
    int pocetKroku_ = 0;
    int zobrazenyPocetKroku_ = 0;
    std::chrono::steady_clock::time_point posledniObsluha_{};
};
