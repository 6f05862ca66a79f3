#include "GanttForm.h"

#include "ObrazRozvrhu.h"
#include "ObrazekDiagramu.h"
#include "shell/Dialogy.h"
#include "shell/Ovladace.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* tlacitko(const QString& popisek, QWidget* rodic) {
    auto* t = new TlacitkoOkna(popisek, rodic);
    t->setFixedSize(153, 33);
    return t;
}

}  // namespace

TGanttForm::TGanttForm(gantt::ObsahDiagramu obsah, QString slozka, QWidget* parent)
    : QDialog(parent), obsah_(std::move(obsah)), slozka_(std::move(slozka)) {
    setWindowTitle(QStringLiteral("Ganttův diagram"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    Obraz = new ObrazRozvrhu(obsah_, this);

    Ulozit = tlacitko(QStringLiteral("&Uložit obrázek"), this);
    Zpet = tlacitko(QStringLiteral("&Zpět"), this);
    connect(Ulozit, &QPushButton::clicked, this, &TGanttForm::UlozitClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Ulozit);
    tlacitka->addWidget(Zpet);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Obraz, 1);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(Obraz, Ulozit);
    setTabOrder(Ulozit, Zpet);
    umistiDoOkna(parent);
    Zpet->setFocus();
}

// The program is laid out for an 800 x 600 screen, the size of its main window: the chart
// opens over the window it was opened from and within that window's area, so that "Zpět"
// stays on such a screen. The user can still enlarge it.
void TGanttForm::umistiDoOkna(QWidget* odkud) {
    const QRect oblast = odkud ? odkud->window()->geometry() : QRect(0, 0, 800, 581);
    QRect misto(QPoint(), QSize(900, 500).boundedTo(oblast.size()));
    misto.moveCenter(oblast.center());
    setGeometry(misto);
}

void TGanttForm::UlozitClick() {
    const std::optional<QString> cesta = souborKUlozeni(
        this, QStringLiteral("Uložit obrázek"), slozka_,
        {QStringLiteral("Obrázky PNG *.png (*.png)"), QStringLiteral("Všechny soubory *.* (*)")},
        QStringLiteral("rozvrh.png"));
    // The picture as the window shows it: its width, and every row.
    if (cesta)
        gantt::ulozPng(obsah_, *cesta, Obraz->velikostCelehoObrazu());
}
