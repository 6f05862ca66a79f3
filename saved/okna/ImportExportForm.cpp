#include "saved/okna/ImportExportForm.h"

#include "base/Chyba.h"
#include "data/ListZadani.h"
#include "data/ZadaniJobShop.h"
#include "data/soubory/Disk.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"
#include "saved/KopieSouboru.h"
#include "saved/NahradaZadani.h"

#include <QPushButton>

namespace {

const QStringList filtryCsv{QStringLiteral("Soubory CSV (*.csv)"), QStringLiteral("Všechny soubory (*)")};

}  // namespace

TImportExportForm::TImportExportForm(data::Uloziste& ulozisteZadani, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), uloziste_(ulozisteZadani) {
    setWindowTitle(QStringLiteral("Import a export"));
    setFixedSize(262, 185);

    Nacist =
        noveTlacitko(QStringLiteral("Nacist"), QStringLiteral("Načíst ze souboru…"), {24, 24, 214, 33}, this);
    Ulozit = noveTlacitko(QStringLiteral("Ulozit"), QStringLiteral("Uložit do souboru CSV…"),
                          {24, 72, 214, 33}, this);
    Zpet = noveTlacitko(QStringLiteral("Zpet"), QStringLiteral("&Zpět"), {24, 128, 214, 33}, this);
    setTabOrder(Nacist, Ulozit);
    setTabOrder(Ulozit, Zpet);
    Nacist->setFocus();

    connect(Nacist, &QPushButton::clicked, this, &TImportExportForm::NacistClick);
    connect(Ulozit, &QPushButton::clicked, this, &TImportExportForm::UlozitClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::accept);
}

// A sheet, or a job-shop file (told apart by their content; a job-shop file has no ending of
// its own and comes under all files), that breaks a rule is refused with its faults before
// anything is asked or changed.
void TImportExportForm::NacistClick() {
    const std::optional<QString> cesta = souborKNacteni(
        this, QStringLiteral("Načíst ze souboru CSV nebo job-shop"), uloziste_.PracovniAdresar, filtryCsv);
    if (!cesta)
        return;
    VstupniTabulky vstup;
    try {
        vstup = data::nactiSouborZadani(*cesta);
    } catch (const Chyba& chyba) {
        Dialogy::Zprava(
            QString::fromStdString(chyba.what()) + QStringLiteral("\nSoučasné zadání zůstává beze změny."),
            DruhZpravy::Oznameni);
        return;
    }
    if (!Dialogy::Zprava(QStringLiteral("Načtením se nahradí současné zadání. Pokračovat ?"),
                         DruhZpravy::Otazka))
        return;
    saved::nahradZadani(uloziste_, vstup);
    Dialogy::Zprava(QStringLiteral("Zadání bylo načteno ze souboru %1.").arg(data::vUvozovkach(*cesta)),
                    DruhZpravy::Oznameni);
}

void TImportExportForm::UlozitClick() {
    const std::optional<QString> cesta =
        souborKUlozeni(this, QStringLiteral("Uložit do souboru CSV"), uloziste_.PracovniAdresar, filtryCsv,
                       QStringLiteral("zadani.csv"), PriponaFiltru::Pridat);
    if (!cesta)
        return;
    data::zapisSouborCsv(data::zTabulek(uloziste_.Table1, uloziste_.Table2, uloziste_.Table3), *cesta);
    Dialogy::Zprava(QStringLiteral("Zadání bylo uloženo do souboru %1.").arg(data::vUvozovkach(*cesta)),
                    DruhZpravy::Oznameni);
}
