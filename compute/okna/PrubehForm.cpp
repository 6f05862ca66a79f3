#include "compute/okna/PrubehForm.h"

#include "base/Chyba.h"
#include "compute/TextovySoubor.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

using namespace std::chrono_literals;

constexpr auto intervalUdalosti = 20ms;
const QSize velikostGrafu(589, 290);

QString text(const std::string& s) { return QString::fromStdString(s); }

// A right-aligned value label keeps its right edge where the window places it while its
// text fits, and grows to the right when a longer text would be cut off.
void nastavHodnotu(QLabel* label, const QString& hodnota, int sirka) {
    label->setText(hodnota);
    label->resize(std::max(sirka, label->sizeHint().width()), label->height());
}

constexpr int sirkaLabel5 = 41;
constexpr int sirkaLabel6 = 41;

}  // namespace

TPrubehForm::TPrubehForm(const QString& souborPrubehu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      souborPrubehu_(souborPrubehu),
      graf_(velikostGrafu, font(), palette().color(QPalette::Button)) {
    setWindowTitle(QStringLiteral("Průběh výpočtu metody"));
    move(108, 80);
    setFixedSize(589, 443);

    Label9 = pridejLabel(QString(), 16, 4, 500, 14);
    Stav_graf = new QCheckBox(QStringLiteral("Zobrazování výsledků grafem (výpočet bude pomalejší)"), this);
    Stav_graf->setObjectName(QStringLiteral("Stav_graf"));
    Stav_graf->setGeometry(112, 304, 289, 17);
    Stav_graf->setChecked(true);
    Label1 = pridejLabel(QStringLiteral("Dosažený čas :"), 126, 336);
    Label5 = pridejLabel(QStringLiteral("0"), 230, 336, sirkaLabel5, 17, true);
    Label2 = pridejLabel(QStringLiteral("Počet kroků :"), 126, 360);
    Label6 = pridejLabel(QStringLiteral("0"), 230, 360, sirkaLabel6, 17, true);
    Label3 = pridejLabel(QStringLiteral("Trvání výpočtu :"), 302, 336);
    Label7 = pridejLabel(QStringLiteral("00:00:00"), 406, 336, 49, 25, true);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4 = pridejLabel(QStringLiteral("Začátek výpočtu : "), 302, 360);
    Label8 = pridejLabel(QString(), 408, 360, 47, 13, true);
    Stavove_tlacitko = noveTlacitko(QStringLiteral("Stavove_tlacitko"), QStringLiteral("Spusť výpočet"),
                                    {102, 392, 385, 33}, this);

    setTabOrder(Stav_graf, Stavove_tlacitko);
    Stavove_tlacitko->setFocus();

    connect(Stavove_tlacitko, &QPushButton::clicked, this, &TPrubehForm::Stavove_tlacitkoClick);
    connect(Stav_graf, &QCheckBox::toggled, this, &TPrubehForm::Stav_grafClick);

    FormCreate();
}

QLabel* TPrubehForm::pridejLabel(const QString& popisek, int x, int y, int sirka, int vyska, bool vpravo) {
    auto* label = new QLabel(popisek, this);
    if (sirka < 0) {
        label->move(x, y);
        label->adjustSize();
    } else {
        label->setGeometry(x, y, sirka, vyska);
    }
    label->setAlignment((vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

// A log that cannot be created is reported; the window opens all the same.
void TPrubehForm::FormCreate() {
    try {
        compute::vytvorPrazdny(souborPrubehu_);
    } catch (const Chyba& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), DruhZpravy::Oznameni);
    }
}

void TPrubehForm::nastavBeh(Spusteni spusteni, std::int32_t hledanyCas) {
    spusteni_ = std::move(spusteni);
    hledanyCas_ = hledanyCas;
}

void TPrubehForm::Stavove_tlacitkoClick() {
    if (vypocetBezi_) {
        if (Dialogy::Zprava(QStringLiteral("Opravdu chcete přerušit výpočet ??"), DruhZpravy::Otazka)) {
            Stavove_tlacitko->setEnabled(false);
            preruseni_ = true;
        }
        return;
    }
    vypocetBezi_ = true;
    Stavove_tlacitko->setText(QStringLiteral("Zastavit výpočet"));
    graf_.HledanyCas = hledanyCas_;
    posledniObsluha_ = std::chrono::steady_clock::now();
    // However the run ends, an error included, the window shows its last figures and closes.
    struct ZavreniPoBehu {
        TPrubehForm& okno;
        ~ZavreniPoBehu() {
            okno.skoncen_ = true;
            okno.obnovZobrazeni();
            okno.QDialog::reject();
        }
    } zavreni{*this};
    if (spusteni_)
        spusteni_(*this);
}

void TPrubehForm::Stav_grafClick(bool zapnuto) {
    grafZapnut_ = zapnuto;
    if (zapnuto)
        graf_.zapnut(pocetKroku_);
    else if (vypocetBezi_)
        graf_.vypnut();
}

void TPrubehForm::reject() {
    if (vypocetBezi_ && !skoncen_) {
        Stavove_tlacitko->setEnabled(false);
        preruseni_ = true;
        return;
    }
    QDialog::reject();
}

void TPrubehForm::keyPressEvent(QKeyEvent* udalost) {
    // The window has no way out but its run: Escape does not close it.
    if (udalost->key() == Qt::Key_Escape) {
        udalost->accept();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

void TPrubehForm::closeEvent(QCloseEvent* udalost) {
    if (!skoncen_)
        udalost->ignore();
    else
        QDialog::closeEvent(udalost);
}

void TPrubehForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, graf_.obraz());
}

// What changes at every step is shown when events are handled, not at every step.
void TPrubehForm::obnovZobrazeni() {
    if (pocetKroku_ != zobrazenyPocetKroku_) {
        zobrazenyPocetKroku_ = pocetKroku_;
        nastavHodnotu(Label6, QString::number(pocetKroku_), sirkaLabel6);
    }
    if (graf_.prevezmiZmenu())
        update(QRect(QPoint(0, 0), velikostGrafu));
}

void TPrubehForm::ukazNejlepsi(const std::string& hodnota) {
    nastavHodnotu(Label5, text(hodnota), sirkaLabel5);
}

void TPrubehForm::ukazPocetKroku(int pocetKroku) { pocetKroku_ = pocetKroku; }

void TPrubehForm::ukazTrvani(const std::string& trvani) { Label7->setText(text(trvani)); }

void TPrubehForm::ukazMetodu(const std::string& titulek) { Label9->setText(text(titulek)); }

void TPrubehForm::ukazTitulekOkna(const std::string& titulek) { setWindowTitle(text(titulek)); }

void TPrubehForm::novyBeh() { graf_.novyBeh(); }

void TPrubehForm::Graf_ukaz(int hodnota, int krok) {
    if (grafZapnut_)
        graf_.Graf_ukaz(hodnota, krok);
}

void TPrubehForm::oznamZauzleni(const std::string& zprava) {
    Dialogy::Zprava(text(zprava), DruhZpravy::Oznameni);
}

void TPrubehForm::zpracujUdalosti() {
    const auto ted = std::chrono::steady_clock::now();
    if (ted - posledniObsluha_ < intervalUdalosti)
        return;
    posledniObsluha_ = ted;
    obnovZobrazeni();
    QCoreApplication::processEvents();
}

void TPrubehForm::oznamOptimum(const std::string& zprava) {
    obnovZobrazeni();
    Dialogy::Zprava(text(zprava), DruhZpravy::Oznameni);
}

// A record that cannot be appended is reported; the run goes on to its end.
void TPrubehForm::Zapis_do_souboru(const std::string& zaznam) {
    try {
        compute::pripoj(souborPrubehu_, compute::doWindows1250(text(zaznam)));
    } catch (const Chyba& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), DruhZpravy::Oznameni);
    }
}
