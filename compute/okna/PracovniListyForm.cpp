#include "compute/okna/PracovniListyForm.h"

#include "calendar/okna/PracovniCasSlozky.h"
#include "calendar/okna/PracovniDobaForm.h"
#include "compute/StrankyListu.h"
#include "data/soubory/Disk.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Five buttons side by side fit the width of the main window the lists open over.
QPushButton* tlacitko(const QString& jmeno, const QString& popisek, QWidget* rodic) {
    QPushButton* t = noveTlacitko(jmeno, popisek, {0, 0, 140, 33}, rodic);
    t->setFixedSize(140, 33);
    return t;
}

// Printing to a file and "Uložit PDF" propose the same name.
const QString navrhPdf = QStringLiteral("pracovni_listy.pdf");

void nastavA4(QPrinter& tiskarna) {
    tiskarna.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

}  // namespace

TPracovniListyForm::TPracovniListyForm(compute::PracovniListy listy, QString slozka, QWidget* parent)
    : QDialog(parent), listy_(std::move(listy)), slozka_(std::move(slozka)) {
    setWindowTitle(QStringLiteral("Pracovní listy"));
    kalendar_ = pracovniCasSlozky(slozka_, this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    nabidniSouborTisku(tiskarna_, QDir(slozka_).filePath(navrhPdf));
    nastavA4(tiskarna_);
    nastavA4(nahledu_);

    Nahled = new QPrintPreviewWidget(&nahledu_, this);
    Nahled->setObjectName(QStringLiteral("Nahled"));
    connect(Nahled, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* tiskarna) { compute::nakresliListy(*tiskarna, listy_, kalendar()); });

    Tisk = tlacitko(QStringLiteral("Tisk"), QStringLiteral("&Tisk"), this);
    UlozitPdf = tlacitko(QStringLiteral("UlozitPdf"), QStringLiteral("Uložit &PDF"), this);
    UlozitCsv = tlacitko(QStringLiteral("UlozitCsv"), QStringLiteral("Uložit &CSV"), this);
    PracovniDoba = tlacitko(QStringLiteral("PracovniDoba"), QStringLiteral("Pracovní &doba"), this);
    Zpet = tlacitko(QStringLiteral("Zpet"), QStringLiteral("&Zpět"), this);
    connect(Tisk, &QPushButton::clicked, this, &TPracovniListyForm::TiskClick);
    connect(UlozitPdf, &QPushButton::clicked, this, &TPracovniListyForm::UlozitPdfClick);
    connect(UlozitCsv, &QPushButton::clicked, this, &TPracovniListyForm::UlozitCsvClick);
    connect(PracovniDoba, &QPushButton::clicked, this, &TPracovniListyForm::PracovniDobaClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* t : {Tisk, UlozitPdf, UlozitCsv, PracovniDoba, Zpet}) tlacitka->addWidget(t);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Nahled, 1);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(Nahled, Tisk);
    setTabOrder(Tisk, UlozitPdf);
    setTabOrder(UlozitPdf, UlozitCsv);
    setTabOrder(UlozitCsv, PracovniDoba);
    setTabOrder(PracovniDoba, Zpet);
    umistiDoOkna(*this, parent, QSize(900, 700));
    Nahled->fitToWidth();
    Zpet->setFocus();
}

void TPracovniListyForm::TiskClick() {
    if (tiskovyDialog(tiskarna_, this))
        compute::nakresliListy(tiskarna_, listy_, kalendar());
}

void TPracovniListyForm::UlozitPdfClick() {
    const std::optional<QString> cesta =
        pdfKUlozeni(this, QStringLiteral("Uložit pracovní listy"), slozka_, navrhPdf);
    if (!cesta)
        return;
    compute::ulozListyPdf(listy_, *cesta, kalendar());
    ohlasUlozeni(QStringLiteral("Pracovní listy byly uloženy"), data::vUvozovkach(*cesta));
}

void TPracovniListyForm::UlozitCsvClick() {
    const std::optional<QString> cesta = souborKUlozeni(
        this, QStringLiteral("Uložit rozvrh"), slozka_,
        {QStringLiteral("Tabulky CSV *.csv (*.csv)"), QStringLiteral("Všechny soubory *.* (*)")},
        QStringLiteral("rozvrh.csv"), PriponaFiltru::Pridat);
    if (!cesta)
        return;
    compute::ulozRozvrhCsv(listy_, *cesta, kalendar());
    ohlasUlozeni(QStringLiteral("Rozvrh byl uložen"), data::vUvozovkach(*cesta));
}

void TPracovniListyForm::PracovniDobaClick() {
    if (!TPracovniDobaForm::uprav(slozka_, this))
        return;
    kalendar_ = pracovniCasSlozky(slozka_, this);
    Nahled->updatePreview();
}
