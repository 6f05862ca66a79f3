#include "saved/okna/ObnovitForm.h"

#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"
#include "saved/okna/OknaZaloh.h"

#include <QPushButton>

namespace {
constexpr int poleJmeno = 1;
}

TObnovitForm::TObnovitForm(data::Uloziste& uloziste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      adresar_(uloziste.Table5),
      sprava_(uloziste, QLatin1Char('/')) {
    setWindowTitle(QStringLiteral("Obnovení zadání"));
    setFixedSize(382, 323);

    saved::hlasVOknech(sprava_);
    DBGrid1 = saved::pridejMrizkuAdresare(adresar_, {25, 25, 337, 200}, this);
    Nahrat =
        noveTlacitko(QStringLiteral("Nahrat"), QStringLiteral("&Nahrát zadání"), {25, 255, 100, 40}, this);
    smazat =
        noveTlacitko(QStringLiteral("smazat"), QStringLiteral("&Smazat zadání"), {145, 255, 100, 40}, this);
    konec = noveTlacitko(QStringLiteral("konec"), QStringLiteral("&Zpět"), {265, 255, 100, 40}, this);

    setTabOrder(DBGrid1, Nahrat);
    setTabOrder(Nahrat, smazat);
    setTabOrder(smazat, konec);
    DBGrid1->setFocus();

    connect(Nahrat, &QPushButton::clicked, this, &TObnovitForm::NahratClick);
    connect(smazat, &QPushButton::clicked, this, &TObnovitForm::smazatClick);
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
}

// A restore closes the window; so does dropping the last entry.
void TObnovitForm::NahratClick() {
    if (adresar_.zadnyZaznam()) {
        accept();
        return;
    }
    if (!Dialogy::Zprava(QStringLiteral("Chcete zalohu ") + adresar_.text(poleJmeno) +
                             QStringLiteral(" opravdu obnovit ?"),
                         DruhZpravy::Otazka))
        return;
    if (!sprava_.obnov().zaznamOdstranen)
        accept();
    else
        zavriBezZaznamu();
}

void TObnovitForm::smazatClick() {
    if (!adresar_.zadnyZaznam() &&
        Dialogy::Zprava(
            QStringLiteral("Chcete zalohu ") + adresar_.text(poleJmeno) + QStringLiteral(" opravdu smazat ?"),
            DruhZpravy::Otazka))
        sprava_.smaz();
    zavriBezZaznamu();
}

void TObnovitForm::zavriBezZaznamu() {
    if (adresar_.zadnyZaznam())
        accept();
}
