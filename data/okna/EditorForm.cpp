#include "data/okna/EditorForm.h"

#include "data/KontrolaVstupu.h"
#include "data/PravidlaTabulek.h"
#include "data/okna/Nadpis.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The machines and the products table have one layout: id, name, number.
namespace ps = data::poleStroje;
namespace pv = data::poleVyrobku;
constexpr int poleId = ps::IDM;
constexpr int poleJmeno = ps::JMENO;
constexpr int poleCislo = ps::SER_CAS;
static_assert(pv::IDV == poleId && pv::JMENO == poleJmeno && pv::POC_VYR == poleCislo);

const QString existujiciJmeno = QStringLiteral("Zadal jste existující jméno");
const QString existujiciJmenoPuvodni =
    QStringLiteral("Zadal jste již existující jméno, bude ponechán původní");

}  // namespace

TEditorForm::TEditorForm(const PopisEditoru& popisEditoru, data::Uloziste& uloziste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      popis_(popisEditoru),
      tabulka_(uloziste.*popisEditoru.tabulka),
      operace_(uloziste.Table3) {
    setWindowTitle(popis_.titulek);
    setFixedSize(482, 323);

    Label1 = data::pridejNadpis(popis_.nadpis, 8, 8, 21, false, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    DBGrid1 = new data::MrizkaTabulky(tabulka_, popis_.sloupce, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(16, 40, popis_.sirkaMrizky, 265);

    Novy = pridejTlacitko(QStringLiteral("Novy"), popis_.novy, 40);
    Zmenit_jme = pridejTlacitko(QStringLiteral("Zmenit_jme"), popis_.zmenitJmeno, 88);
    zmenitCislo = pridejTlacitko(popis_.jmenoTlacitkaCisla, popis_.zmenitCislo, 136);
    Smazat = pridejTlacitko(QStringLiteral("Smazat"), popis_.smazat, 184);
    Konec = pridejTlacitko(QStringLiteral("Konec"), QStringLiteral("&Zpět"), 272);

    setTabOrder(DBGrid1, Novy);
    setTabOrder(Novy, Zmenit_jme);
    setTabOrder(Zmenit_jme, zmenitCislo);
    setTabOrder(zmenitCislo, Smazat);
    setTabOrder(Smazat, Konec);
    DBGrid1->setFocus();

    connect(Novy, &QPushButton::clicked, this, &TEditorForm::NovyClick);
    connect(Zmenit_jme, &QPushButton::clicked, this, &TEditorForm::Zmenit_jmeClick);
    connect(zmenitCislo, &QPushButton::clicked, this, &TEditorForm::zmenitCisloClick);
    connect(Smazat, &QPushButton::clicked, this, &TEditorForm::SmazatClick);
    connect(Konec, &QPushButton::clicked, this, &QDialog::accept);

    nastavStavy();
}

QPushButton* TEditorForm::pridejTlacitko(const QString& jmeno, const QString& popisek, int y) {
    return noveTlacitko(jmeno, popisek, {320, y, popis_.sirkaTlacitek, 33}, this);
}

// The commands on the selected record need a record.
void TEditorForm::nastavStavy() {
    const bool zaznamy = !tabulka_.zadnyZaznam();
    Zmenit_jme->setEnabled(zaznamy);
    zmenitCislo->setEnabled(zaznamy);
    Smazat->setEnabled(zaznamy);
}

int TEditorForm::sirkaJmena() const { return tabulka_.sirkaPole(poleJmeno); }

// Both inputs are asked first; then every check speaks, in order, and the record is added
// only when all of them passed.
void TEditorForm::NovyClick() {
    QString jmenoText;
    QString cisloText = popis_.pocatecniCislo;
    if (Dialogy::Vlozit(popis_.vyzvaJmena, jmenoText) && Dialogy::Vlozit(popis_.vyzvaCisla, cisloText)) {
        const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, sirkaJmena());
        const data::PosudekCisla cislo =
            data::posudCislo(cisloText, popis_.nejmensiCislo, data::nejvyssiCislo);
        const QStringList zpravy = data::zpravyNovehoZaznamu(
            data::zpravaJmena(jmeno.druh, data::Pojmenovani::Novy), cislo.druh, popis_.zpravyCisla);
        for (const QString& zprava : zpravy) Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        if (zpravy.isEmpty())
            pridejJedinecny(jmeno.jmeno, cislo.hodnota);
    }
    nastavStavy();
}

// The name is looked up last, after the other checks passed. The lookup moves the selection;
// it is set back to the record selected before, whether the record was added or refused.
void TEditorForm::pridejJedinecny(const QString& jmeno, int cislo) {
    const data::Tabulka::Zalozka zalozka = tabulka_.zapamatuj();
    if (tabulka_.najdi(QStringLiteral("JMENO"), jmeno)) {
        Dialogy::Zprava(existujiciJmeno, DruhZpravy::Oznameni);
    } else {
        const int id = data::posledniId(tabulka_) + 1;
        tabulka_.pridej();
        tabulka_.nastav(poleId, id);
        tabulka_.nastav(poleJmeno, jmeno);
        tabulka_.nastav(poleCislo, cislo);
        tabulka_.uloz();
    }
    tabulka_.vratSe(zalozka);
}

// The record's own name counts as existing, so an unchanged name is refused too.
void TEditorForm::Zmenit_jmeClick() {
    QString jmenoText = tabulka_.text(poleJmeno);
    if (!Dialogy::Vlozit(popis_.vyzvaPrejmenovani, jmenoText))
        return;
    const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, sirkaJmena());
    const QString zprava = data::zpravaJedinecnehoJmena(
        jmeno.druh, data::Pojmenovani::Prejmenovani, [&] { return data::maJmeno(tabulka_, jmeno.jmeno); },
        existujiciJmenoPuvodni);
    if (!zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    tabulka_.uprav();
    tabulka_.nastav(poleJmeno, jmeno.jmeno);
    tabulka_.uloz();
}

void TEditorForm::zmenitCisloClick() {
    QString cisloText = QString::number(tabulka_.cislo(poleCislo));
    if (!Dialogy::Vlozit(popis_.vyzvaZmenyCisla, cisloText))
        return;
    const data::PosudekCisla cislo = data::posudCislo(cisloText, popis_.nejmensiCislo, data::nejvyssiCislo);
    if (const QString zprava = data::zpravaCisla(cislo.druh, popis_.zpravyCisla); !zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    tabulka_.uprav();
    tabulka_.nastav(poleCislo, cislo.hodnota);
    tabulka_.uloz();
}

// A record that an operation refers to stays, whichever operations the view shows.
void TEditorForm::SmazatClick() {
    if (data::maOperace(operace_, popis_.poleOdkazu, tabulka_.cislo(poleId)))
        Dialogy::Zprava(popis_.smazaniOdmitnuto, DruhZpravy::Oznameni);
    else if (Dialogy::Zprava(popis_.otazkaSmazani.arg(tabulka_.text(poleJmeno)), DruhZpravy::Otazka))
        tabulka_.smaz();
    nastavStavy();
}

namespace {

const PopisEditoru popisStroju{
    &data::Uloziste::Table1,
    QStringLiteral("Stroje"),
    QStringLiteral("Seznam strojů : "),
    data::sloupceStroju(),
    268,
    153,
    QStringLiteral("Zmenit_ser"),
    QStringLiteral("&Nový stroj"),
    QStringLiteral("Změnit j&méno stroje"),
    QStringLiteral("Změnit s&eřizovací čas stroje"),
    QStringLiteral("&Smazat stroj"),
    QStringLiteral("Zadejte jméno stroje : "),
    QStringLiteral("Zadejte seřizovací čas (s): "),
    QStringLiteral("0"),
    QStringLiteral("Změňte jméno stroje : "),
    QStringLiteral("Zadejte nový seřizovací čas stroje : "),
    0,
    {QStringLiteral("Zadal jste neplatný čas"),
     QStringLiteral("Zadal jste příliž vysoký seřizovací čas. Maximální hodnota je 9999 s. ")},
    data::poleOperace::IDM,
    QStringLiteral("Na tomto stroji jsou ještě nějaké operace"),
    QStringLiteral("Chcete stroj %1 opravdu smazat ?"),
};

const PopisEditoru popisVyrobku{
    &data::Uloziste::Table2,
    QStringLiteral("Výrobky"),
    QStringLiteral("Seznam výrobků :"),
    {{QStringLiteral("IDV"), QStringLiteral("IDV"), 40},
     {QStringLiteral("JMENO"), QStringLiteral("Název"), 135},
     {QStringLiteral("POC_VYR"), QStringLiteral("Počet výrobků"), 80}},
    273,
    145,
    QStringLiteral("Zmenit_kus"),
    QStringLiteral("&Nový výrobek"),
    QStringLiteral("Změnit j&méno výrobku"),
    QStringLiteral("Změnit &počet kusů"),
    QStringLiteral("&Smazat výrobek"),
    QStringLiteral("Zadejte jméno výrobku : "),
    QStringLiteral("Zadejte počet kusů : "),
    QStringLiteral("1"),
    QStringLiteral("Změňte jméno výrobku : "),
    QStringLiteral("Zadejte nový počet kusů výrobku : "),
    1,
    {QStringLiteral("Zadal jste neplatný počet kusů"),
     QStringLiteral("Zadal jste příliž vysoký počet kusů. Maximální hodnota je 9999 s. ")},
    data::poleOperace::IDV,
    QStringLiteral("Tento vyrobek obsahuje ještě nějaké operace"),
    QStringLiteral("Chcete výrobek %1 opravdu smazat ?"),
};

}  // namespace

TStrojeForm::TStrojeForm(data::Uloziste& uloziste, QWidget* parent)
    : TEditorForm(popisStroju, uloziste, parent), Zmenit_ser(zmenitCislo) {}

TVyrobkyForm::TVyrobkyForm(data::Uloziste& uloziste, QWidget* parent)
    : TEditorForm(popisVyrobku, uloziste, parent), Zmenit_kus(zmenitCislo) {}
