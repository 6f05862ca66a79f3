#pragma once
// The operation editor: all machines, all products and the operations of the selected
// product in three grids. A new operation joins the selected product on the selected
// machine, after the product's last operation; deleting one closes the gap in the product's
// order numbers.
//
//   DBGrid1 (Table1)   DBGrid2 (Table2) --click / change notice--> view of Table3 on the product
//   DBGrid3 (Table3, "idv=N")   Novy, Zmenit_jme, Zmenit_cas, Smazat, Konec
#include "data/KontrolaVstupu.h"
#include "data/Uloziste.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace data {
class MrizkaTabulky;
}

class TOperaceForm : public QDialog {
    Q_OBJECT
public:
    explicit TOperaceForm(data::Uloziste& uloziste, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    data::MrizkaTabulky* DBGrid1;
    data::MrizkaTabulky* DBGrid2;
    data::MrizkaTabulky* DBGrid3;
    QPushButton* Novy;
    QPushButton* Zmenit_jme;
    QPushButton* Zmenit_cas;
    QPushButton* Smazat;
    QPushButton* Konec;

private:
    QPushButton* pridejTlacitko(const QString& jmeno, const QString& popisek, int y);
    void ukazVybranyVyrobek();
    void nastavStavy();
    QString zpravaJmena(const data::PosudekJmena& jmeno, data::Pojmenovani pojmenovani);

    void DBGrid2CellClick();
    void NovyClick();
    void Zmenit_jmeClick();
    void Zmenit_casClick();
    void SmazatClick();

    data::Tabulka& stroje_;
    data::Tabulka& vyrobky_;
    data::Tabulka& operace_;
};
