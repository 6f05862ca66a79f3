#include "data/okna/OperaceForm.h"

#include "data/Filtr.h"
#include "data/KontrolaVstupu.h"
#include "data/PravidlaTabulek.h"
#include "data/okna/MrizkaTabulky.h"
#include "data/okna/Nadpis.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QLabel>
#include <QPushButton>

namespace po = data::poleOperace;

namespace {

const QString existujiciJmeno = QStringLiteral("Zadal jste již existující jméno");
const data::ZpravyCisla zpravyCasu{
    QStringLiteral("Zadal jste neplatný čas"),
    QStringLiteral("Zadal jste příliž vysoký čas. Maximální hodnota je 9999 s. ")};

}  // namespace

TOperaceForm::TOperaceForm(data::Uloziste& uloziste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stroje_(uloziste.Table1),
      vyrobky_(uloziste.Table2),
      operace_(uloziste.Table3) {
    setWindowTitle(QStringLiteral("Operace"));
    setFixedSize(591, 496);

    Label1 = data::pridejNadpis(QStringLiteral("Seznam strojů :"), 16, 8, 16, true, this);
    Label2 = data::pridejNadpis(QStringLiteral("Seznam výrobků :"), 328, 8, 16, true, this);
    Label3 = data::pridejNadpis(QStringLiteral("Seznam operací : "), 16, 248, 16, true, this);
    Label4 = new QLabel(QStringLiteral("(tříděno podle výrobku )"), this);
    Label4->move(136, 252);
    Label4->adjustSize();

    DBGrid1 = new data::MrizkaTabulky(stroje_, data::sloupceStroju(), this);
    DBGrid1->setGeometry(16, 32, 273, 201);
    DBGrid2 = new data::MrizkaTabulky(vyrobky_,
                                      {{QStringLiteral("IDV"), QStringLiteral("IDV"), 40},
                                       {QStringLiteral("JMENO"), QStringLiteral("Název"), 78},
                                       {QStringLiteral("POC_VYR"), QStringLiteral("Počet výrobků"), 80}},
                                      this);
    DBGrid2->setGeometry(312, 32, 257, 201);
    DBGrid3 = new data::MrizkaTabulky(operace_,
                                      {{QStringLiteral("IDO"), QStringLiteral("IDO"), 40},
                                       {QStringLiteral("IDM"), QStringLiteral("IDM"), 40},
                                       {QStringLiteral("IDV"), QStringLiteral("IDV"), 40},
                                       {QStringLiteral("CAS"), QStringLiteral("Čas"), 50},
                                       {QStringLiteral("JMENO"), QStringLiteral("Název"), 170},
                                       {QStringLiteral("IDO_Z_IDV"), QStringLiteral("Pořadí"), 50}},
                                      this);
    DBGrid3->setGeometry(16, 272, 452, 201);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));

    Novy = pridejTlacitko(QStringLiteral("Novy"), QStringLiteral("&Nový"), 272);
    Zmenit_jme = pridejTlacitko(QStringLiteral("Zmenit_jme"), QStringLiteral("Z&měnit jméno"), 304);
    Zmenit_cas = pridejTlacitko(QStringLiteral("Zmenit_cas"), QStringLiteral("Změnit č&as"), 336);
    Smazat = pridejTlacitko(QStringLiteral("Smazat"), QStringLiteral("&Smaž"), 368);
    Konec = pridejTlacitko(QStringLiteral("Konec"), QStringLiteral("&Zpět"), 400);

    QWidget* poradi[] = {DBGrid1, DBGrid2, DBGrid3, Novy, Zmenit_jme, Zmenit_cas, Smazat, Konec};
    for (size_t i = 0; i + 1 < std::size(poradi); ++i) setTabOrder(poradi[i], poradi[i + 1]);
    DBGrid1->setFocus();

    connect(DBGrid2, &QAbstractItemView::clicked, this, &TOperaceForm::DBGrid2CellClick);
    // The store moves the view to the new current product first (it connected earlier).
    connect(&vyrobky_, &data::Tabulka::aktualniZmenen, this, &TOperaceForm::nastavStavy);
    connect(Novy, &QPushButton::clicked, this, &TOperaceForm::NovyClick);
    connect(Zmenit_jme, &QPushButton::clicked, this, &TOperaceForm::Zmenit_jmeClick);
    connect(Zmenit_cas, &QPushButton::clicked, this, &TOperaceForm::Zmenit_casClick);
    connect(Smazat, &QPushButton::clicked, this, &TOperaceForm::SmazatClick);
    connect(Konec, &QPushButton::clicked, this, &QDialog::accept);

    ukazVybranyVyrobek();
}

QPushButton* TOperaceForm::pridejTlacitko(const QString& jmeno, const QString& popisek, int y) {
    return noveTlacitko(jmeno, popisek, {488, y, 81, 25}, this);
}

// The operations view shows the selected product's operations; it is set here on opening
// and on a click in the products grid, even on the row already selected.
void TOperaceForm::ukazVybranyVyrobek() {
    if (!vyrobky_.zadnyZaznam())
        operace_.nastavFiltr(data::filtrVyrobku(vyrobky_.cislo(data::poleVyrobku::IDV)));
    nastavStavy();
}

void TOperaceForm::DBGrid2CellClick() { ukazVybranyVyrobek(); }

// The commands on the selected operation need an operation in the view.
void TOperaceForm::nastavStavy() {
    const bool operaceVyrobku = !operace_.zadnyZaznam();
    Zmenit_jme->setEnabled(operaceVyrobku);
    Zmenit_cas->setEnabled(operaceVyrobku);
    Smazat->setEnabled(operaceVyrobku);
}

// The name must differ from those of the selected product's operations, the selected one
// included.
QString TOperaceForm::zpravaJmena(const data::PosudekJmena& jmeno, data::Pojmenovani pojmenovani) {
    return data::zpravaJedinecnehoJmena(
        jmeno.druh, pojmenovani, [&] { return data::maJmeno(operace_, jmeno.jmeno); }, existujiciJmeno);
}

// Both inputs are asked first; the name's check and the time's both speak, and the
// operation is added only when both passed.
void TOperaceForm::NovyClick() {
    QString jmenoText;
    QString casText = QStringLiteral("1");
    if (Dialogy::Vlozit(QStringLiteral("Zadejte jméno operace : "), jmenoText) &&
        Dialogy::Vlozit(QStringLiteral("Zadejte výrobní čas operace (s): "), casText)) {
        const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, operace_.sirkaPole(po::JMENO));
        const data::PosudekCisla cas = data::posudCislo(casText, 1, data::nejvyssiCislo);
        const QStringList zpravy =
            data::zpravyNovehoZaznamu(zpravaJmena(jmeno, data::Pojmenovani::Novy), cas.druh, zpravyCasu);
        for (const QString& zprava : zpravy) Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        if (zpravy.isEmpty()) {
            const int idv = vyrobky_.cislo(data::poleVyrobku::IDV);
            const int poradi = data::posledniPoradi(operace_, idv) + 1;
            const int ido = data::posledniId(operace_) + 1;
            operace_.pridej();
            operace_.nastav(po::IDO, ido);
            operace_.nastav(po::IDM, stroje_.cislo(data::poleStroje::IDM));
            operace_.nastav(po::IDV, idv);
            operace_.nastav(po::CAS, cas.hodnota);
            operace_.nastav(po::JMENO, jmeno.jmeno);
            operace_.nastav(po::IDO_Z_IDV, poradi);
            operace_.uloz();
        }
    }
    nastavStavy();
}

void TOperaceForm::Zmenit_jmeClick() {
    QString jmenoText = operace_.text(po::JMENO);
    if (!Dialogy::Vlozit(QStringLiteral("Změňte jméno operace : "), jmenoText))
        return;
    const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, operace_.sirkaPole(po::JMENO));
    if (const QString zprava = zpravaJmena(jmeno, data::Pojmenovani::Prejmenovani); !zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    operace_.uprav();
    operace_.nastav(po::JMENO, jmeno.jmeno);
    operace_.uloz();
}

void TOperaceForm::Zmenit_casClick() {
    QString casText = QString::number(operace_.cislo(po::CAS));
    if (!Dialogy::Vlozit(QStringLiteral("Zadejte nový výrobní čas operace : "), casText))
        return;
    const data::PosudekCisla cas = data::posudCislo(casText, 1, data::nejvyssiCislo);
    if (const QString zprava = data::zpravaCisla(cas.druh, zpravyCasu); !zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    operace_.uprav();
    operace_.nastav(po::CAS, cas.hodnota);
    operace_.uloz();
}

// The product's remaining operations are numbered 1..k again in record order.
void TOperaceForm::SmazatClick() {
    const QString otazka =
        QStringLiteral("Chcete operaci ") + operace_.text(po::JMENO) + QStringLiteral(" opravdu smazat ?");
    if (Dialogy::Zprava(otazka, DruhZpravy::Otazka)) {
        const int idv = operace_.cislo(po::IDV);
        operace_.smaz();
        data::precislujPoradi(operace_, idv);
    }
    nastavStavy();
}
