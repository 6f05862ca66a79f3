#pragma once
// The machine editor TStrojeForm and the product editor TVyrobkyForm: one window over one
// input table (a grid and five commands: add, rename, change the number, delete, back),
// told apart only by a PopisEditoru with their table, texts and limits.
//
//   TStrojeForm / TVyrobkyForm --PopisEditoru--> TEditorForm --> Uloziste::Table1 / Table2
//                                                    |--> Table3 (refusing to delete a used record)
//                                                    '--> Dialogy::Vlozit / Dialogy::Zprava
#include "data/KontrolaVstupu.h"
#include "data/Uloziste.h"
#include "data/okna/MrizkaTabulky.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

struct PopisEditoru {
    data::Tabulka data::Uloziste::*tabulka;  // Table1 or Table2
    QString titulek;
    QString nadpis;
    std::vector<data::SloupecMrizky> sloupce;
    int sirkaMrizky;
    int sirkaTlacitek;
    QString jmenoTlacitkaCisla;                      // object name of the number button
    QString novy, zmenitJmeno, zmenitCislo, smazat;  // button captions
    QString vyzvaJmena, vyzvaCisla, pocatecniCislo;  // prompts of a new record
    QString vyzvaPrejmenovani, vyzvaZmenyCisla;
    int nejmensiCislo;
    data::ZpravyCisla zpravyCisla;
    int poleOdkazu;  // the operations' field that refers to a record: IDM or IDV
    QString smazaniOdmitnuto;
    QString otazkaSmazani;  // "%1" stands for the record's name
};

class TEditorForm : public QDialog {
    Q_OBJECT
public:
    TEditorForm(const PopisEditoru& popis, data::Uloziste& uloziste, QWidget* parent);

    QLabel* Label1;
    data::MrizkaTabulky* DBGrid1;
    QPushButton* Novy;
    QPushButton* Zmenit_jme;
    QPushButton* zmenitCislo;  // Zmenit_ser for machines, Zmenit_kus for products
    QPushButton* Smazat;
    QPushButton* Konec;

private:
    QPushButton* pridejTlacitko(const QString& jmeno, const QString& popisek, int y);
    void nastavStavy();
    int sirkaJmena() const;
    void pridejJedinecny(const QString& jmeno, int cislo);

    void NovyClick();
    void Zmenit_jmeClick();
    void zmenitCisloClick();
    void SmazatClick();

    const PopisEditoru& popis_;
    data::Tabulka& tabulka_;
    data::Tabulka& operace_;
};

// The machines: IDM, JMENO, SER_CAS (setup time 0 to 9999 s).
class TStrojeForm : public TEditorForm {
    Q_OBJECT
public:
    explicit TStrojeForm(data::Uloziste& uloziste, QWidget* parent = nullptr);
    QPushButton* const Zmenit_ser;
};

// The products: IDV, JMENO, POC_VYR (piece count 1 to 9999).
class TVyrobkyForm : public TEditorForm {
    Q_OBJECT
public:
    explicit TVyrobkyForm(data::Uloziste& uloziste, QWidget* parent = nullptr);
    QPushButton* const Zmenit_kus;
};
