#include "tests/saved/OknaTest.h"

#include "tests/saved/Zadani.h"
#include "tests/support/Scenar.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

QWidget* dalsiTabem(QWidget* prvek) {
    QWidget* dalsi = prvek->nextInFocusChain();
    while (dalsi != prvek && !(dalsi->focusPolicy() & Qt::TabFocus)) dalsi = dalsi->nextInFocusChain();
    return dalsi;
}

void vyberRadek(QTableView* mrizka, int radek) {
    const QRect misto = mrizka->visualRect(mrizka->model()->index(radek, 0));
    QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, misto.center());
}

void odpovezNaJmeno(QWidget* okno, const QString& jmeno, const QString& tlacitko) {
    if (auto* edit = okno->findChild<QLineEdit*>())
        edit->setText(jmeno);
    if (!klikni(okno, tlacitko)) {
        ADD_FAILURE() << "the input box has no button " << tlacitko.toStdString();
        qobject_cast<QDialog*>(okno)->reject();
    }
}

HlavniOknoSeVzorem::HlavniOknoSeVzorem() : hlavni(std::make_unique<TForm1>(slozka.cesta())) {
    Scenar s;
    s.okno(QStringLiteral("Úvodní okno"), [](QWidget* uvod) { klikni(uvod, QStringLiteral("O.K.")); });
    hlavni->show();
    EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
    zadejVzor(hlavni->uloziste());
}
