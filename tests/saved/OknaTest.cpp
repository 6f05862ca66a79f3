#include "OknaTest.h"

#include "Scenar.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

QWidget* dalsiTabem(QWidget* prvek) {
    QWidget* dalsi = prvek->nextInFocusChain();
    while (dalsi != prvek && !(dalsi->focusPolicy() & Qt::TabFocus))
        dalsi = dalsi->nextInFocusChain();
    return dalsi;
}

void vyberRadek(QTableView* mrizka, int radek) {
    const QRect misto = mrizka->visualRect(mrizka->model()->index(radek, 0));
    QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, misto.center());
}

void odpovezNaJmeno(QWidget* okno, const QString& jmeno, const QString& tlacitko) {
    if (auto* edit = okno->findChild<QLineEdit*>())
        edit->setText(jmeno);
    klikni(okno, tlacitko);
}
