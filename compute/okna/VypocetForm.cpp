#include "compute/okna/VypocetForm.h"

#include "base/Chyba.h"
#include "compute/Sestava.h"
#include "compute/TextovySoubor.h"
#include "compute/okna/PracovniListyForm.h"
#include "compute/okna/PrubehForm.h"
#include "compute/okna/SkupinaVoleb.h"
#include "compute/okna/TiskTextu.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"
#include "engine/BehVypoctu.h"
#include "engine/TextyVypoctu.h"
#include "gantt/okna/GanttForm.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <algorithm>

namespace {

const QString nenalezen = QStringLiteral("Nepodařilo se najit žádné řešení !!!");

QLabel* novyLabel(const QString& text, QWidget* rodic, int x, int y) {
    auto* label = new QLabel(text, rodic);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* novyEdit(const QString& jmeno, QWidget* rodic, int x, int y, int sirka) {
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(jmeno);
    edit->setGeometry(x, y, sirka, 21);
    return edit;
}

SkupinaVoleb* novaSkupina(const QString& jmeno, const QString& titulek, const QStringList& polozky,
                          QWidget* rodic, const QRect& misto) {
    auto* skupina = new SkupinaVoleb(titulek, polozky, rodic);
    skupina->setObjectName(jmeno);
    skupina->setGeometry(misto);
    return skupina;
}

void povol(std::initializer_list<QWidget*> ovladace, bool povoleno) {
    for (QWidget* o : ovladace) o->setEnabled(povoleno);
}

// A radio group offers the values of one choice in their order, named by `nazev`.
template <class Hodnota, std::size_t N, class Nazev>
QStringList polozky(const std::array<Hodnota, N>& nabidka, Nazev nazev) {
    QStringList texty;
    for (const Hodnota hodnota : nabidka) texty << QString::fromUtf8(nazev(hodnota));
    return texty;
}

template <class Hodnota, std::size_t N>
Hodnota zvolena(const std::array<Hodnota, N>& nabidka, const SkupinaVoleb& skupina) {
    return nabidka.at(static_cast<std::size_t>(skupina.ItemIndex()));
}

}  // namespace

TVypocetForm::TVypocetForm(data::Uloziste& uloziste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), uloziste_(uloziste) {
    setWindowTitle(QStringLiteral("Vlastní výpočet"));
    nabidniSouborTisku(tiskarna_, QDir(uloziste_.PracovniAdresar).filePath(QStringLiteral("vysledek.pdf")));
    move(-4, -4);
    setFixedSize(800, 581);
    // Group captions stand on the frame line, so that the controls placed inside a group
    // sit below it as the window's layout expects.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px;"
        " padding: 0px 2px; }"));
    vytvorOvladace();
    FormCreate();
}

// The controls are made group by group in the order of the window's stacking (the later on
// top where two touch); the edits of the annealing parameters lie over their group, not in it.
void TVypocetForm::vytvorOvladace() {
    vytvorZadani();
    vytvorVolbyMetody();
    vytvorPrikazyVypoctu();
    vytvorUkonceni();
    vytvorVolbyHledani();
    vytvorVysledek();
    vytvorPrikazyVysledku();
    Edit2->raise();
    Edit1->raise();
    nastavPoradi();
    propojOvladace();
}

void TVypocetForm::vytvorZadani() {
    Label1 = novyLabel(QStringLiteral("Zadání :"), this, 16, 8);
    QFont nadpis = font();
    nadpis.setBold(true);
    nadpis.setPixelSize(13);
    Label1->setFont(nadpis);
    Label1->setGeometry(16, 8, 300, 20);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 32, 449, 529);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
}

// The method, its descent function and annealing parameters, and the progress log.
void TVypocetForm::vytvorVolbyMetody() {
    Metoda = novaSkupina(QStringLiteral("Metoda"), QStringLiteral("Metoda"),
                         polozky(NabidkaMetod, [](MetodaVypoctu m) { return textyMetody(m).nazev; }), this,
                         {464, 24, 145, 105});
    Met_lok = novaSkupina(QStringLiteral("Met_lok"), QStringLiteral("Funkce hledání :"),
                          polozky(NabidkaFunkci, nazevFunkce), this, {464, 136, 145, 81});
    GroupBox2 = new QGroupBox(QStringLiteral("Zadané parametry :"), this);
    GroupBox2->setGeometry(464, 224, 145, 73);
    Label3 = novyLabel(QStringLiteral("Teplota :"), GroupBox2, 8, 24);
    Label2 = novyLabel(QStringLiteral("Počet interací :"), GroupBox2, 8, 48);
    Edit2 = novyEdit(QStringLiteral("Edit2"), this, 552, 240, 49);
    Edit1 = novyEdit(QStringLiteral("Edit1"), this, 552, 264, 49);
    Zapis_prubehu =
        novaSkupina(QStringLiteral("Zapis_prubehu"), QStringLiteral("Zápis pruběhu : "),
                    {QStringLiteral("Nezapisovat"), QStringLiteral("Zapisovat")}, this, {464, 304, 145, 89});
}

void TVypocetForm::vytvorPrikazyVypoctu() {
    Gantt =
        noveTlacitko(QStringLiteral("Gantt"), QStringLiteral("&Ganttův diagram"), {464, 440, 152, 33}, this);
    vypocet = noveTlacitko(QStringLiteral("vypocet"), QStringLiteral("Zahájit &výpočet"), {464, 488, 153, 33},
                           this);
    tisk = noveTlacitko(QStringLiteral("tisk"), QStringLiteral("Vy&tištění výsledků"), {464, 528, 153, 33},
                        this);
}

// The stop rules: a row each of a label, the check box that applies the rule and its edit.
void TVypocetForm::vytvorUkonceni() {
    GroupBox1 = new QGroupBox(QStringLiteral("Použití ukončujících parametrů :"), this);
    GroupBox1->setGeometry(616, 24, 177, 105);
    auto radek = [this](const QString& popis, int y, QLabel*& label, QCheckBox*& zaskrtnuti,
                        const QString& jmenoZaskrtnuti, QLineEdit*& edit, const QString& jmenoEditu) {
        label = novyLabel(popis, GroupBox1, 8, y + 3);
        zaskrtnuti = new QCheckBox(GroupBox1);
        zaskrtnuti->setObjectName(jmenoZaskrtnuti);
        zaskrtnuti->setGeometry(98, y + 2, 16, 17);
        edit = novyEdit(jmenoEditu, GroupBox1, 115, y, 54);
    };
    radek(QStringLiteral("Hledaný čas (s) :"), 24, Label4, CheckBox1, QStringLiteral("CheckBox1"), Edit3,
          QStringLiteral("Edit3"));
    radek(QStringLiteral("Čas hledání (min) :"), 48, Label7, CheckBox2, QStringLiteral("CheckBox2"), Edit4,
          QStringLiteral("Edit4"));
    radek(QStringLiteral("Počet kroků :"), 72, Label9, CheckBox3, QStringLiteral("CheckBox3"), Edit5,
          QStringLiteral("Edit5"));
}

// The objective, the neighbourhood and what the log holds.
void TVypocetForm::vytvorVolbyHledani() {
    Zpusob = novaSkupina(QStringLiteral("Zpusob"), QStringLiteral("Hledat :"),
                         polozky(NabidkaKriterii, [](KriteriumVypoctu k) { return textyKriteria(k).nazev; }),
                         this, {616, 136, 177, 81});
    Soused = novaSkupina(QStringLiteral("Soused"), QStringLiteral("Sousedství"),
                         polozky(NabidkaSousedstvi, [](Sousedstvi s) { return textySousedstvi(s).nazev; }),
                         this, {616, 224, 177, 73});
    vlakna = new QSpinBox(this);
    vlakna->setObjectName(QStringLiteral("vlakna"));
    vlakna->setGeometry(739, 273, 46, 20);
    vlakna->setRange(1, BehVypoctu::pocetJader());
    vlakna->setToolTip(QStringLiteral("Počet souběžných prohledávání (vláken)"));
    Co_zapisovat = novaSkupina(QStringLiteral("Co_zapisovat"), QStringLiteral("Co zapisovat ?"),
                               {QStringLiteral("Pouze jeden způsob"), QStringLiteral("Všechny metody")}, this,
                               {616, 304, 177, 89});
}

// The best value found (in red), the step count and the duration of the last run.
void TVypocetForm::vytvorVysledek() {
    GroupBox3 = new QGroupBox(QStringLiteral("Výsledek :"), this);
    GroupBox3->setGeometry(616, 400, 177, 73);
    Label5 = novyLabel(QStringLiteral("Nejkratší nalezený čas :"), GroupBox3, 8, 16);
    QPalette cervene = Label5->palette();
    cervene.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(cervene);
    Label6 = novyLabel(QStringLiteral("Počet kroků : "), GroupBox3, 8, 32);
    Label8 = new QLabel(QStringLiteral("0"), GroupBox3);
    Label8->setGeometry(95, 32, 58, Label6->height());
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10 = novyLabel(QStringLiteral("Čas výpočtu : 00:00:00"), GroupBox3, 8, 48);
}

void TVypocetForm::vytvorPrikazyVysledku() {
    Ulozit = noveTlacitko(QStringLiteral("Ulozit"), QStringLiteral("&Uložit"), {632, 488, 161, 33}, this);
    Zpet = noveTlacitko(QStringLiteral("Zpet"), QStringLiteral("&Zpět"), {632, 528, 161, 33}, this);
    Listy =
        noveTlacitko(QStringLiteral("Listy"), QStringLiteral("&Pracovní listy"), {464, 400, 152, 33}, this);
}

// Tab order; a radio group takes part through its items.
void TVypocetForm::nastavPoradi() {
    std::vector<QWidget*> poradi;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Memo1,     Metoda,  Met_lok,   Edit2,  Edit1,  Zapis_prubehu, CheckBox1, Edit3,
             CheckBox2, Edit4,   CheckBox3, Edit5,  Zpusob, Soused,        vlakna,    Co_zapisovat,
             Gantt,     vypocet, tisk,      Ulozit, Zpet,   Listy}) {
        if (auto* skupina = qobject_cast<SkupinaVoleb*>(w))
            for (int i = 0; i < skupina->pocet(); ++i) poradi.push_back(skupina->polozka(i));
        else
            poradi.push_back(w);
    }
    for (std::size_t i = 0; i + 1 < poradi.size(); ++i) setTabOrder(poradi[i], poradi[i + 1]);
}

void TVypocetForm::propojOvladace() {
    connect(Metoda, &SkupinaVoleb::zmenena, this, &TVypocetForm::MetodaClick);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool z) { povol({Label4, Edit3}, z); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool z) { povol({Label7, Edit4}, z); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool z) { povol({Label9, Edit5}, z); });
    connect(Soused, &SkupinaVoleb::zmenena, this, &TVypocetForm::povolVlakna);
    connect(Zapis_prubehu, &SkupinaVoleb::zmenena, this, &TVypocetForm::Zapis_prubehuClick);
    connect(Co_zapisovat, &SkupinaVoleb::zmenena, this, &TVypocetForm::Co_zapisovatClick);
    connect(vypocet, &QPushButton::clicked, this, &TVypocetForm::vypocetClick);
    connect(tisk, &QPushButton::clicked, this, &TVypocetForm::tiskClick);
    connect(Ulozit, &QPushButton::clicked, this, &TVypocetForm::UlozitClick);
    connect(Gantt, &QPushButton::clicked, this, &TVypocetForm::GanttClick);
    connect(Listy, &QPushButton::clicked, this, &TVypocetForm::ListyClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);
}

void TVypocetForm::FormCreate() {
    Memo1->clear();
    povol({tisk, Ulozit, Gantt, Listy}, false);
    Label8->setText(QStringLiteral("0"));
    const compute::CislaVypoctu& c = compute::vychoziCisla;
    Edit1->setText(QString::number(c.PocetIteraci));
    Edit2->setText(QString::number(c.Teplota));
    Edit3->setText(QString::number(c.HledanyCas));
    Edit4->setText(QString::number(c.DobaHledani));
    Edit5->setText(QString::number(c.MaxKroku));
    for (SkupinaVoleb* skupina : {Zpusob, Metoda, Met_lok, Zapis_prubehu, Co_zapisovat, Soused})
        skupina->setItemIndex(0);
    for (QCheckBox* zaskrtnuti : {CheckBox1, CheckBox2, CheckBox3}) zaskrtnuti->setChecked(true);
    povol({Edit1, Edit2, Label2, Label3, GroupBox2, Met_lok, Co_zapisovat}, false);
    povolKritickeBloky();
    vlakna->setValue(BehVypoctu::pocetJader());

    // Tables the search cannot work on give no problem: the dialog says why, shows the
    // empty input, and starts no run.
    try {
        vypocet_.emplace(uloziste_);
    } catch (const Chyba& chyba) {
        zamitnuti_ = QString::fromUtf8(chyba.what());
        Dialogy::Zprava(zamitnuti_, DruhZpravy::Oznameni);
    }
    // A report that cannot be written is said; the dialog opens all the same.
    try {
        Zobraz(vypocet_ ? compute::radkySestavy(vypocet_->zadani(), vypocet_->jmena())
                        : compute::radkySestavy(Rozvrh(), compute::JmenaVypoctu()));
    } catch (const Chyba& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), DruhZpravy::Oznameni);
    }
}

void TVypocetForm::MetodaClick() {
    const compute::PovoleniMetody p = compute::povoleniMetody(zvolena(NabidkaMetod, *Metoda));
    povol({Label2, Label3, Edit1, Edit2, GroupBox2}, p.parametryZihani);
    Met_lok->setEnabled(p.funkceHledani);
    Soused->setEnabled(p.sousedstvi);
    if (p.casoveMeze)
        povol({Edit3, Edit4}, true);
    povolKritickeBloky();
}

// The critical blocks go with tabu search alone; chosen and no longer going with the method,
// the choice falls back to the first neighbourhood.
void TVypocetForm::povolKritickeBloky() {
    // While the group is first filled it may still have no choice.
    const bool plati = Metoda->ItemIndex() >= 0 &&
                       sousedstviPlati(Sousedstvi::KritickeBloky, zvolena(NabidkaMetod, *Metoda));
    const auto misto =
        std::find(NabidkaSousedstvi.begin(), NabidkaSousedstvi.end(), Sousedstvi::KritickeBloky);
    QRadioButton* bloky = Soused->polozka(int(misto - NabidkaSousedstvi.begin()));
    if (!plati && bloky->isChecked())
        Soused->setItemIndex(0);
    bloky->setEnabled(plati);
    povolVlakna();
}

// The number of walks goes with the critical blocks chosen.
void TVypocetForm::povolVlakna() {
    vlakna->setEnabled(Soused->isEnabled() && Soused->ItemIndex() >= 0 &&
                       zvolena(NabidkaSousedstvi, *Soused) == Sousedstvi::KritickeBloky);
}

void TVypocetForm::Zapis_prubehuClick() {
    if (Zapis_prubehu->ItemIndex() == 0) {
        Co_zapisovat->setEnabled(false);
        return;
    }
    Co_zapisovat->setEnabled(true);
    Dialogy::Zprava(QStringLiteral(" Pruběh vypočtu se uloží po 500 krocích do souboru prubeh.txt. "
                                   "Při příštím výpočtu se smaže !!!"),
                    DruhZpravy::Oznameni);
}

void TVypocetForm::Co_zapisovatClick() {
    if (Co_zapisovat->ItemIndex() != 1)
        return;
    if (!Dialogy::Zprava(QStringLiteral(" Při vypočtu se vyzkouší všechny metody, výpočet bude trvat "
                                        "delší chvíli !!  Pokračovat ?"),
                         DruhZpravy::Otazka))
        Co_zapisovat->setItemIndex(0);
}

void TVypocetForm::vypocetClick() {
    Label1->setText(QStringLiteral("Nejlepší výsledek : "));
    CasStartu = QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
    Label8->setText(QStringLiteral("0"));
    const std::optional<QString> chyba = compute::prevedCisla(
        {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()}, cisla_);
    if (chyba) {
        Dialogy::Zprava(*chyba, DruhZpravy::Oznameni);
        return;
    }
    if (!vypocet_) {
        Dialogy::Zprava(zamitnuti_, DruhZpravy::Oznameni);
        return;
    }
    const compute::PozadavekBehu pozadavek{parametryBehu(), Edit2->text(), Edit1->text()};
    // Sums of idle times need more room than the production time: the input is checked for
    // the objective chosen now.
    try {
        vypocet_->overKriterium(pozadavek.parametry.Kriterium);
    } catch (const Chyba& odmitnuti) {
        Dialogy::Zprava(QString::fromUtf8(odmitnuti.what()), DruhZpravy::Oznameni);
        return;
    }
    Memo1->clear();
    spustVOkne(pozadavek);
    ukazVysledek();
}

// The run in a fresh progress window, which the computation tells how it goes; a window
// closed before its run was started found nothing.
void TVypocetForm::spustVOkne(const compute::PozadavekBehu& pozadavek) {
    Vysledek = vypocet_->nespusteny(pozadavek);
    TPrubehForm prubeh(vPracovniSlozce(QStringLiteral("Prubeh.txt")), this);
    prubeh.Label8->setText(CasStartu);
    prubeh.nastavBeh(
        [this, &pozadavek](PozorovatelBehu& pozorovatel) {
            Vysledek = vypocet_->spust(pozadavek, pozorovatel);
        },
        pozadavek.parametry.HledanyCas);
    prubeh.exec();
}

void TVypocetForm::ukazVysledek() {
    Label8->setText(QString::number(Vysledek.pocetKroku));
    Label10->setText(QStringLiteral("Čas výpočtu : ") + Vysledek.doba);
    const QString popis = QString::fromUtf8(textyKriteria(Vysledek.parametry.Kriterium).nalezeno);
    if (!Vysledek.nalezeno()) {
        Label5->setText(popis + QStringLiteral("NENALEZEN"));
        Label5->adjustSize();
        povol({tisk, Ulozit, Gantt, Listy}, false);
        Dialogy::Zprava(nenalezen, DruhZpravy::Oznameni);
        return;
    }
    Label5->setText(popis + QString::number(Vysledek.hodnota) + QStringLiteral(" s"));
    Label5->adjustSize();
    povol({tisk, Ulozit, Gantt, Listy}, true);
    Zobraz(compute::radkySestavy(Vysledek));
    if (CheckBox1->isChecked() && Vysledek.hodnota > cisla_.HledanyCas)
        Dialogy::Zprava(QStringLiteral("Řešení bylo nalezeno, bohužel je větší než zadaný čas !!!"),
                        DruhZpravy::Oznameni);
}

// The run's parameters as the controls and the checked numbers give them. Selections of
// disabled groups are handed over as they stand; the run decides which of them apply.
ParametryBehu TVypocetForm::parametryBehu() const {
    ParametryBehu p;
    p.MaxKroku = cisla_.MaxKroku;
    p.Kriterium = zvolena(NabidkaKriterii, *Zpusob);
    p.PocetIteraci = cisla_.PocetIteraci;
    p.Teplota = cisla_.Teplota;
    p.HledanyCas = cisla_.HledanyCas;
    p.DobaHledani = cisla_.DobaHledani;
    p.CasStartu = CasStartu.toStdString();
    p.ZvolenaMetoda = zvolena(NabidkaMetod, *Metoda);
    p.LokalniFunkce = zvolena(NabidkaFunkci, *Met_lok);
    p.ZapisovatPrubeh = Zapis_prubehu->ItemIndex();
    p.ZapisovatVse = Co_zapisovat->ItemIndex();
    p.TypSousedstvi = zvolena(NabidkaSousedstvi, *Soused);
    p.PocetVlaken = vlakna->value();
    p.PouzitHledanyCas = CheckBox1->isChecked();
    p.PouzitDobuHledani = CheckBox2->isChecked();
    p.PouzitMaxKroku = CheckBox3->isChecked();
    p.semeno = semeno_;
    return p;
}

// Writes the report into "vysledek.txt" and shows it in the memo.
void TVypocetForm::Zobraz(const QStringList& radky) {
    // The memo shows the report even when its file cannot be written, so that it can still
    // be printed or saved elsewhere; the failure is reported by the writer.
    Memo1->setPlainText(radky.join(QLatin1Char('\n')));
    compute::zapisRadky(vPracovniSlozce(QStringLiteral("vysledek.txt")), radky);
}

QStringList TVypocetForm::radkyMemo() const {
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString TVypocetForm::vPracovniSlozce(const QString& jmeno) const {
    return QDir(uloziste_.PracovniAdresar).filePath(jmeno);
}

void TVypocetForm::tiskClick() {
    if (!tiskovyDialog(tiskarna_, this))
        return;
    tiskniRadky(tiskarna_, radkyMemo(), Memo1->font());
}

void TVypocetForm::UlozitClick() {
    const std::optional<QString> cesta = souborKUlozeni(
        this, QStringLiteral("Uložit jako"), uloziste_.PracovniAdresar,
        {QStringLiteral("Textové soubory *.txt (*.txt)"), QStringLiteral("Všechny soubory *.* (*)")},
        QStringLiteral("vys_1.txt"));
    if (cesta)
        compute::zapisRadky(*cesta, radkyMemo());
}

void TVypocetForm::keyPressEvent(QKeyEvent* udalost) {
    // Only "Zpět" closes the dialog, not Escape.
    if (udalost->key() == Qt::Key_Escape) {
        udalost->accept();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

void TVypocetForm::GanttClick() {
    TGanttForm okno(Vysledek, uloziste_.PracovniAdresar, this);
    okno.exec();
}

void TVypocetForm::ListyClick() {
    TPracovniListyForm okno(compute::pracovniListy(Vysledek), uloziste_.PracovniAdresar, this);
    okno.exec();
}
