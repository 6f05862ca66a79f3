#include "dialogs/ZpravaForm.h"

#include "dialogs/Ovladace.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int sirkaOkna = 292;
constexpr int vyskaOkna = 113;
constexpr int vyskaTextu = 41;
}  // namespace

TZpravaForm::TZpravaForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Informace"));
    setFixedSize(sirkaOkna, vyskaOkna);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 16, 272, vyskaTextu);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    OKButton = noveTlacitko(QStringLiteral("OKButton"), QStringLiteral("Budiž"), {32, 72, 100, 30}, this);
    Zrusit = noveTlacitko(QStringLiteral("Zrusit"), QStringLiteral("Zrušit"), {160, 72, 100, 30}, this);
    Budiz = noveTlacitko(QStringLiteral("Budiz"), QStringLiteral("Budiž"), {96, 72, 100, 30}, this);
    setTabOrder(OKButton, Zrusit);
    setTabOrder(Zrusit, Budiz);

    connect(OKButton, &QPushButton::clicked, this, &TZpravaForm::BudizClick);
    connect(Budiz, &QPushButton::clicked, this, &TZpravaForm::BudizClick);
    connect(Zrusit, &QPushButton::clicked, this, &TZpravaForm::ZrusitClick);
}

void TZpravaForm::nastav(const QString& text, DruhZpravy druh) {
    TextZpravy = text;
    Label1->setText(TextZpravy);
    const bool otazka = druh == DruhZpravy::Otazka;
    Budiz->setVisible(!otazka);
    OKButton->setVisible(otazka);
    Zrusit->setVisible(otazka);
    (otazka ? OKButton : Budiz)->setFocus();
    prizpusobVelikost();
}

// A long text is never cut off: the label and the dialog grow by what the text needs
// beyond the label's fixed height, and the buttons move down with them.
void TZpravaForm::prizpusobVelikost() {
    const int potreba = Label1->heightForWidth(Label1->width());
    const int navic = std::max(0, potreba - vyskaTextu);
    Label1->resize(Label1->width(), vyskaTextu + navic);
    for (QPushButton* tlacitko : {OKButton, Zrusit, Budiz}) tlacitko->move(tlacitko->x(), 72 + navic);
    setFixedSize(sirkaOkna, vyskaOkna + navic);
}

void TZpravaForm::BudizClick() {
    Potvrzeno = true;
    accept();
}

void TZpravaForm::ZrusitClick() {
    Potvrzeno = false;
    reject();
}
