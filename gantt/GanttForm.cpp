#include "GanttForm.h"

#include "ObrazRozvrhu.h"
#include "ObrazekDiagramu.h"
#include "shell/Dialogy.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* tlacitko(const QString& popisek, QWidget* rodic) {
    auto* t = new QPushButton(popisek, rodic);
    t->setFixedSize(153, 33);
    t->setAutoDefault(false);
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
    resize(900, 500);
    Zpet->setFocus();
}

void TGanttForm::UlozitClick() {
    QFileDialog dialog(this, QStringLiteral("Uložit obrázek"), slozka_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QStringLiteral("Obrázky PNG *.png (*.png)"), QStringLiteral("Všechny soubory *.* (*)")});
    dialog.selectFile(QStringLiteral("rozvrh.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString cesta = dialog.selectedFiles().constFirst();
    if (QFileInfo::exists(cesta) &&
        !Dialogy::Zprava(QStringLiteral("Soubor tohoto jména již existuje. Přepsat soubor ?"), 2))
        return;
    // The picture as the window shows it: its width, and every row.
    gantt::ulozPng(obsah_, cesta, Obraz->velikostCelehoObrazu());
}
