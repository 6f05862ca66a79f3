#include "saved/okna/ZalohaForm.h"

#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"
#include "saved/okna/OknaZaloh.h"

#include <QEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int poleJmeno = 1;

bool jeEnter(int klavesa) { return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter; }

}  // namespace

TZalohaForm::TZalohaForm(data::Uloziste& uloziste, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      adresar_(uloziste.Table5),
      sprava_(uloziste, QLatin1Char('\\')) {
    setWindowTitle(QStringLiteral("Záloha"));
    setFixedSize(381, 323);

    saved::hlasVOknech(sprava_);
    DBGrid1 = saved::pridejMrizkuAdresare(adresar_, {25, 25, 336, 180}, this);
    DBGrid1->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("Jméno uloženého zadání :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(24, 216);
    Label1->adjustSize();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(32, 233, 321, 21);

    Ulozit =
        noveTlacitko(QStringLiteral("Ulozit"), QStringLiteral("&Uložit zadání"), {25, 265, 100, 40}, this);
    Smazat =
        noveTlacitko(QStringLiteral("Smazat"), QStringLiteral("&Smazat zadání"), {145, 265, 100, 40}, this);
    Konec = noveTlacitko(QStringLiteral("Konec"), QStringLiteral("&Zpět"), {265, 265, 100, 40}, this);

    setTabOrder(DBGrid1, Ulozit);
    setTabOrder(Ulozit, Smazat);
    setTabOrder(Smazat, Konec);
    setTabOrder(Konec, Edit1);
    DBGrid1->setFocus();

    connect(Edit1, &QLineEdit::textChanged, this, &TZalohaForm::Edit1Change);
    connect(Ulozit, &QPushButton::clicked, this, &TZalohaForm::UlozitClick);
    connect(Smazat, &QPushButton::clicked, this, &TZalohaForm::SmazatClick);
    connect(Konec, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

// The flag starts off: the window may have been opened by an Enter press, and the release
// of that Enter reaches the grid; it must not ask to overwrite the selected saved input.
void TZalohaForm::FormCreate() {
    EnterStisknut = false;
    Ulozit->setEnabled(false);
    nastavSmazat();
}

// A name of blanks only counts as a name.
void TZalohaForm::Edit1Change() { Ulozit->setEnabled(!Edit1->text().isEmpty()); }

// Clearing the name disables "Uložit zadání" again.
void TZalohaForm::UlozitClick() {
    sprava_.uloz(Edit1->text());
    Edit1->clear();
    nastavSmazat();
}

void TZalohaForm::SmazatClick() {
    if (adresar_.zadnyZaznam())
        return;
    if (!Dialogy::Zprava(
            QStringLiteral("Chcete zalohu ") + adresar_.text(poleJmeno) + QStringLiteral(" opravdu smazat ?"),
            DruhZpravy::Otazka))
        return;
    sprava_.smaz();
    nastavSmazat();
}

void TZalohaForm::DBGrid1KeyDown(int klavesa) {
    if (jeEnter(klavesa))
        EnterStisknut = true;
}

void TZalohaForm::DBGrid1KeyUp(int klavesa) {
    const bool zeptat = EnterStisknut && jeEnter(klavesa);
    EnterStisknut = false;
    if (!zeptat || adresar_.zadnyZaznam())
        return;
    bool potvrzeno = false;
    const QString jmeno =
        QInputDialog::getText(this, QStringLiteral("Jméno zálohy, po přepsání : "), QString(),
                              QLineEdit::Normal, adresar_.text(poleJmeno), &potvrzeno);
    if (!potvrzeno)
        return;
    sprava_.prepis(jmeno);
    nastavSmazat();
}

void TZalohaForm::nastavSmazat() { Smazat->setEnabled(!adresar_.zadnyZaznam()); }

// Enter in the grid belongs to the overwrite: its press goes no further than the grid.
bool TZalohaForm::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == DBGrid1 && (udalost->type() == QEvent::KeyPress || udalost->type() == QEvent::KeyRelease)) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (udalost->type() == QEvent::KeyPress) {
            DBGrid1KeyDown(klavesa);
            if (jeEnter(klavesa))
                return true;
        } else {
            DBGrid1KeyUp(klavesa);
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}
