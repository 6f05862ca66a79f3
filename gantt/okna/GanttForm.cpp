#include "gantt/okna/GanttForm.h"

#include "calendar/okna/PracovniCasSlozky.h"
#include "data/soubory/Disk.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"
#include "gantt/ObrazekDiagramu.h"
#include "gantt/StrankyDiagramu.h"
#include "gantt/okna/ObrazRozvrhu.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* tlacitko(const QString& popisek, QWidget* rodic) {
    auto* t = new TlacitkoOkna(popisek, rodic);
    t->setFixedSize(153, 33);
    return t;
}

// Printing to a file and "Uložit PDF" propose the same name.
const QString navrhPdf = QStringLiteral("gantt.pdf");

}  // namespace

TGanttForm::TGanttForm(compute::VysledekVypoctu obsah, QString slozka, QWidget* parent)
    : QDialog(parent), obsah_(std::move(obsah)), slozka_(std::move(slozka)) {
    setWindowTitle(QStringLiteral("Ganttův diagram"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    kalendar_ = pracovniCasSlozky(slozka_, this);

    nabidniSouborTisku(tiskarna_, QDir(slozka_).filePath(navrhPdf));
    // A chart is wider than high: it prints across the page unless the print dialog says not.
    tiskarna_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

    Obraz = new ObrazRozvrhu(obsah_, this);
    Obraz->nastavKalendar(kalendar());

    Tisk = tlacitko(QStringLiteral("&Tisk"), this);
    UlozitPdf = tlacitko(QStringLiteral("Uložit &PDF"), this);
    Ulozit = tlacitko(QStringLiteral("&Uložit obrázek"), this);
    Zpet = tlacitko(QStringLiteral("&Zpět"), this);
    connect(Tisk, &QPushButton::clicked, this, &TGanttForm::TiskClick);
    connect(UlozitPdf, &QPushButton::clicked, this, &TGanttForm::UlozitPdfClick);
    connect(Ulozit, &QPushButton::clicked, this, &TGanttForm::UlozitClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Obraz, 1);
    rozvrzeni->addLayout(tlacitka);
    QWidget* predchozi = Obraz;
    for (QPushButton* t : {Tisk, UlozitPdf, Ulozit, Zpet}) {
        tlacitka->addWidget(t);
        setTabOrder(predchozi, t);
        predchozi = t;
    }
    umistiDoOkna(*this, parent, QSize(900, 500));
    Zpet->setFocus();
}

void TGanttForm::TiskClick() {
    if (tiskovyDialog(tiskarna_, this))
        gantt::nakresliNaStranky(tiskarna_, obsah_, kalendar());
}

void TGanttForm::UlozitPdfClick() {
    if (const std::optional<QString> cesta =
            pdfKUlozeni(this, QStringLiteral("Uložit PDF"), slozka_, navrhPdf))
        ulozDokument(*cesta);
}

void TGanttForm::ulozDokument(const QString& cesta) {
    gantt::ulozPdf(obsah_, cesta, kalendar());
    ohlasUlozeni(QStringLiteral("Diagram byl uložen"), data::vUvozovkach(cesta));
}

// The file is what its name says: a name ending in .pdf gets the PDF document, any other name
// than *.png gets ".png" added.
void TGanttForm::UlozitClick() {
    std::optional<QString> cesta = souborKUlozeni(
        this, QStringLiteral("Uložit obrázek"), slozka_,
        {QStringLiteral("Obrázky PNG *.png (*.png)"), QStringLiteral("Všechny soubory *.* (*)")},
        QStringLiteral("gantt.png"), PriponaFiltru::Pridat);
    if (!cesta)
        return;
    if (cesta->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        ulozDokument(*cesta);
        return;
    }
    if (!cesta->endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        *cesta += QStringLiteral(".png");
        if (!smiSePrepsat(*cesta))
            return;
    }
    // The picture as the window shows it: its width, and every row; twice the pixels of the
    // screen at least, so that it stays sharp on paper.
    gantt::ulozPng(obsah_, *cesta, Obraz->velikostCelehoObrazu(),
                   gantt::meritkoPng * std::max(1.0, devicePixelRatioF()), kalendar());
    ohlasUlozeni(QStringLiteral("Obrázek byl uložen"), data::vUvozovkach(*cesta));
}
