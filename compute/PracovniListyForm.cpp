#include "PracovniListyForm.h"

#include "StrankyListu.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* tlacitko(const QString& jmeno, const QString& popisek, QWidget* rodic) {
    QPushButton* t = noveTlacitko(jmeno, popisek, {0, 0, 153, 33}, rodic);
    t->setFixedSize(153, 33);
    return t;
}

void nastavA4(QPrinter& tiskarna) {
    tiskarna.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

}  // namespace

TPracovniListyForm::TPracovniListyForm(compute::PracovniListy listy, QString slozka, QWidget* parent)
    : QDialog(parent), listy_(std::move(listy)), slozka_(std::move(slozka)) {
    setWindowTitle(QStringLiteral("Pracovní listy"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    nabidniSouborTisku(tiskarna_, QDir(slozka_).filePath(QStringLiteral("pracovni_listy.pdf")));
    nastavA4(tiskarna_);
    nastavA4(nahledu_);

    Nahled = new QPrintPreviewWidget(&nahledu_, this);
    Nahled->setObjectName(QStringLiteral("Nahled"));
    connect(Nahled, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* tiskarna) { compute::nakresliListy(*tiskarna, listy_); });

    Tisk = tlacitko(QStringLiteral("Tisk"), QStringLiteral("&Tisk"), this);
    UlozitPdf = tlacitko(QStringLiteral("UlozitPdf"), QStringLiteral("Uložit &PDF"), this);
    UlozitCsv = tlacitko(QStringLiteral("UlozitCsv"), QStringLiteral("Uložit &CSV"), this);
    Zpet = tlacitko(QStringLiteral("Zpet"), QStringLiteral("&Zpět"), this);
    connect(Tisk, &QPushButton::clicked, this, &TPracovniListyForm::TiskClick);
    connect(UlozitPdf, &QPushButton::clicked, this, &TPracovniListyForm::UlozitPdfClick);
    connect(UlozitCsv, &QPushButton::clicked, this, &TPracovniListyForm::UlozitCsvClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* t : {Tisk, UlozitPdf, UlozitCsv, Zpet}) tlacitka->addWidget(t);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Nahled, 1);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(Nahled, Tisk);
    setTabOrder(Tisk, UlozitPdf);
    setTabOrder(UlozitPdf, UlozitCsv);
    setTabOrder(UlozitCsv, Zpet);
    umistiDoOkna(*this, parent, QSize(900, 700));
    Nahled->fitToWidth();
    Zpet->setFocus();
}

void TPracovniListyForm::TiskClick() {
    if (tiskovyDialog(tiskarna_, this))
        compute::nakresliListy(tiskarna_, listy_);
}

void TPracovniListyForm::UlozitPdfClick() {
    const std::optional<QString> cesta = pdfKUlozeni(this, QStringLiteral("Uložit pracovní listy"), slozka_,
                                                     QStringLiteral("pracovni_listy.pdf"));
    if (cesta)
        compute::ulozListyPdf(listy_, *cesta);
}

void TPracovniListyForm::UlozitCsvClick() {
    const std::optional<QString> cesta = souborKUlozeni(
        this, QStringLiteral("Uložit rozvrh"), slozka_,
        {QStringLiteral("Tabulky CSV *.csv (*.csv)"), QStringLiteral("Všechny soubory *.* (*)")},
        QStringLiteral("rozvrh.csv"), PriponaFiltru::Pridat);
    if (cesta)
        compute::ulozRozvrhCsv(listy_, *cesta);
}
