#include "EditorForm.h"

#include "KontrolaVstupu.h"
#include "Nadpis.h"
#include "PravidlaTabulek.h"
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
      popis(popisEditoru),
      tabulka(uloziste.*popisEditoru.tabulka),
      operace(uloziste.Table3) {
    setWindowTitle(popis.titulek);
    setFixedSize(482, 323);

    Label1 = data::pridejNadpis(popis.nadpis, 8, 8, 21, false, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    DBGrid1 = new data::MrizkaTabulky(tabulka, popis.sloupce, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(16, 40, popis.sirkaMrizky, 265);

    Novy = pridejTlacitko(QStringLiteral("Novy"), popis.novy, 40);
    Zmenit_jme = pridejTlacitko(QStringLiteral("Zmenit_jme"), popis.zmenitJmeno, 88);
    Zmenit_cislo = pridejTlacitko(popis.jmenoTlacitkaCisla, popis.zmenitCislo, 136);
    Smazat = pridejTlacitko(QStringLiteral("Smazat"), popis.smazat, 184);
    Konec = pridejTlacitko(QStringLiteral("Konec"), QStringLiteral("&Zpět"), 272);

    setTabOrder(DBGrid1, Novy);
    setTabOrder(Novy, Zmenit_jme);
    setTabOrder(Zmenit_jme, Zmenit_cislo);
    setTabOrder(Zmenit_cislo, Smazat);
    setTabOrder(Smazat, Konec);
    DBGrid1->setFocus();

    connect(Novy, &QPushButton::clicked, this, &TEditorForm::NovyClick);
    connect(Zmenit_jme, &QPushButton::clicked, this, &TEditorForm::Zmenit_jmeClick);
    connect(Zmenit_cislo, &QPushButton::clicked, this, &TEditorForm::Zmenit_cisloClick);
    connect(Smazat, &QPushButton::clicked, this, &TEditorForm::SmazatClick);
    connect(Konec, &QPushButton::clicked, this, &QDialog::accept);

    nastavStavy();
}

QPushButton* TEditorForm::pridejTlacitko(const QString& jmeno, const QString& popisek, int y) {
    return noveTlacitko(jmeno, popisek, {320, y, popis.sirkaTlacitek, 33}, this);
}

// The commands on the selected record need a record.
void TEditorForm::nastavStavy() {
    const bool zaznamy = !tabulka.zadnyZaznam();
    Zmenit_jme->setEnabled(zaznamy);
    Zmenit_cislo->setEnabled(zaznamy);
    Smazat->setEnabled(zaznamy);
}

int TEditorForm::sirkaJmena() const { return tabulka.sirkaPole(poleJmeno); }

// Both inputs are asked first; then every check speaks, in order, and the record is added
// only when all of them passed.
void TEditorForm::NovyClick() {
    QString jmenoText;
    QString cisloText = popis.pocatecniCislo;
    if (Dialogy::Vlozit(popis.vyzvaJmena, jmenoText) && Dialogy::Vlozit(popis.vyzvaCisla, cisloText)) {
        const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, sirkaJmena());
        const data::PosudekCisla cislo =
            data::posudCislo(cisloText, popis.nejmensiCislo, data::nejvyssiCislo);
        const QStringList zpravy = data::zpravyNovehoZaznamu(
            data::zpravaJmena(jmeno.druh, data::Pojmenovani::Novy), cislo.druh, popis.zpravyCisla);
        for (const QString& zprava : zpravy) Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        if (zpravy.isEmpty())
            pridejJedinecny(jmeno.jmeno, cislo.hodnota);
    }
    nastavStavy();
}

// The name is looked up last, after the other checks passed. The lookup moves the selection;
// it is set back to the record selected before, whether the record was added or refused.
void TEditorForm::pridejJedinecny(const QString& jmeno, int cislo) {
    const data::Tabulka::Zalozka zalozka = tabulka.zapamatuj();
    if (tabulka.najdi(QStringLiteral("JMENO"), jmeno)) {
        Dialogy::Zprava(existujiciJmeno, DruhZpravy::Oznameni);
    } else {
        const int id = data::posledniId(tabulka) + 1;
        tabulka.pridej();
        tabulka.nastav(poleId, id);
        tabulka.nastav(poleJmeno, jmeno);
        tabulka.nastav(poleCislo, cislo);
        tabulka.uloz();
    }
    tabulka.vratSe(zalozka);
}

// The record's own name counts as existing, so an unchanged name is refused too.
void TEditorForm::Zmenit_jmeClick() {
    QString jmenoText = tabulka.text(poleJmeno);
    if (!Dialogy::Vlozit(popis.vyzvaPrejmenovani, jmenoText))
        return;
    const data::PosudekJmena jmeno = data::posudJmeno(jmenoText, sirkaJmena());
    const QString zprava = data::zpravaJedinecnehoJmena(
        jmeno.druh, data::Pojmenovani::Prejmenovani, [&] { return data::maJmeno(tabulka, jmeno.jmeno); },
        existujiciJmenoPuvodni);
    if (!zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    tabulka.uprav();
    tabulka.nastav(poleJmeno, jmeno.jmeno);
    tabulka.uloz();
}

void TEditorForm::Zmenit_cisloClick() {
    QString cisloText = QString::number(tabulka.cislo(poleCislo));
    if (!Dialogy::Vlozit(popis.vyzvaZmenyCisla, cisloText))
        return;
    const data::PosudekCisla cislo = data::posudCislo(cisloText, popis.nejmensiCislo, data::nejvyssiCislo);
    if (const QString zprava = data::zpravaCisla(cislo.druh, popis.zpravyCisla); !zprava.isEmpty()) {
        Dialogy::Zprava(zprava, DruhZpravy::Oznameni);
        return;
    }
    tabulka.uprav();
    tabulka.nastav(poleCislo, cislo.hodnota);
    tabulka.uloz();
}

// A record that an operation refers to stays, whichever operations the view shows.
void TEditorForm::SmazatClick() {
    if (data::maOperace(operace, popis.poleOdkazu, tabulka.cislo(poleId)))
        Dialogy::Zprava(popis.smazaniOdmitnuto, DruhZpravy::Oznameni);
    else if (Dialogy::Zprava(popis.otazkaSmazani.arg(tabulka.text(poleJmeno)), DruhZpravy::Otazka))
        tabulka.smaz();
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
    : TEditorForm(popisStroju, uloziste, parent), Zmenit_ser(Zmenit_cislo) {}

TVyrobkyForm::TVyrobkyForm(data::Uloziste& uloziste, QWidget* parent)
    : TEditorForm(popisVyrobku, uloziste, parent), Zmenit_kus(Zmenit_cislo) {}
