#include "dialogs/VkladForm.h"

#include "dialogs/Ovladace.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TVkladForm::TVkladForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Vkládání hodnot :"));
    setFixedSize(308, 132);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 24, 265, 25);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(41, 56, 225, 21);

    OKButton = noveTlacitko(QStringLiteral("OKButton"), QStringLiteral("Budiž"), {44, 88, 100, 30}, this);
    Zrusit = noveTlacitko(QStringLiteral("Zrusit"), QStringLiteral("Zrušit"), {164, 88, 100, 30}, this);
    setTabOrder(Edit1, OKButton);
    setTabOrder(OKButton, Zrusit);

    // Enter in the one-line edit confirms as "Budiž" does; no button is the window's default.
    connect(Edit1, &QLineEdit::returnPressed, this, &TVkladForm::OKButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TVkladForm::OKButtonClick);
    connect(Zrusit, &QPushButton::clicked, this, &TVkladForm::ZrusitClick);
}

void TVkladForm::nastav(const QString& vyzva, const QString& hodnota) {
    Vyzva = vyzva;
    Hodnota = hodnota;
    Label1->setText(Vyzva);
    Edit1->setText(Hodnota);
    Edit1->setFocus();
}

void TVkladForm::OKButtonClick() {
    Hodnota = Edit1->text();
    Potvrzeno = true;
    accept();
}

void TVkladForm::ZrusitClick() {
    Potvrzeno = false;
    reject();
}
