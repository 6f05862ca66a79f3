#include "dialogs/Ovladace.h"

#include <QKeyEvent>

TlacitkoOkna::TlacitkoOkna(const QString& popisek, QWidget* rodic) : QPushButton(popisek, rodic) {
    setAutoDefault(false);
}

void TlacitkoOkna::keyPressEvent(QKeyEvent* udalost) {
    if (udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(udalost);
}

QPushButton* noveTlacitko(const QString& jmeno, const QString& popisek, const QRect& misto, QWidget* rodic) {
    auto* tlacitko = new TlacitkoOkna(popisek, rodic);
    tlacitko->setObjectName(jmeno);
    tlacitko->setGeometry(misto);
    return tlacitko;
}

void umistiDoOkna(QWidget& okno, QWidget* odkud, QSize velikost) {
    const QRect oblast = odkud ? odkud->window()->geometry() : QRect(0, 0, 800, 581);
    QRect misto(QPoint(), velikost.boundedTo(oblast.size()));
    misto.moveCenter(oblast.center());
    okno.setGeometry(misto);
}
