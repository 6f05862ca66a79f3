#pragma once
// Shared pieces of the editor tests: a started store in a temporary working folder, the
// records of a table as short texts, and clicks on buttons and grid rows as a person makes them.
#include "data/Uloziste.h"
#include "data/okna/MrizkaTabulky.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Scenar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

class OknaZadani : public ::testing::Test {
protected:
    void SetUp() override {
        uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
    }

    // Puts empty input tables whose name fields are `sirka` characters wide in place of the
    // three input tables, as an older input or another program may have made them.
    void zuzJmena(int sirka) {
        uloziste.zavriVstupni();
        for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3}) {
            data::DefiniceTabulky uzka = tabulka->definice();
            for (data::DefinicePole& pole : uzka.pole)
                if (pole.jmeno == QStringLiteral("JMENO"))
                    pole.sirka = sirka;
            data::vytvorPrazdnou(uzka, uloziste.cestaSouboru(*tabulka));
        }
        uloziste.otevriVstupni();
    }

    PracovniSlozka slozka;
    data::Uloziste uloziste;
};

// Every visible record as "field1|field2|...", in record order.
inline QStringList zaznamy(data::Tabulka& tabulka) {
    QStringList radky;
    const int poli = static_cast<int>(tabulka.definice().pole.size());
    for (int radek = 0; radek < tabulka.pocetZaznamu(); ++radek) {
        QStringList hodnoty;
        for (int k = 1; k <= poli; ++k) hodnoty << tabulka.textNaRadku(radek, k);
        radky << hodnoty.join(QLatin1Char('|'));
    }
    return radky;
}

// Every record of the operations table, whatever its view shows.
inline QStringList vsechnyOperace(data::Tabulka& operace) {
    const bool zapnuto = operace.filtrZapnut();
    operace.zapniFiltr(false);
    const QStringList vse = zaznamy(operace);
    operace.zapniFiltr(zapnuto);
    return vse;
}

inline void stiskni(QAbstractButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }

// Clicks the name cell of a grid's row.
inline void klikniRadek(data::MrizkaTabulky* mrizka, int radek) {
    const QRect bunka = mrizka->visualRect(mrizka->model()->index(radek, 1));
    QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, bunka.center());
}

// The row selected in a grid, -1 when none.
inline int vybranyRadek(data::MrizkaTabulky* mrizka) {
    const QModelIndexList radky = mrizka->selectionModel()->selectedRows();
    return radky.size() == 1 ? radky.front().row() : -1;
}

// The input dialog asking `vyzva` with `nabidka` as its initial text, answered with `hodnota`.
inline Scenar& vstupSNabidkou(Scenar& s, const QString& vyzva, const QString& nabidka,
                              const QString& hodnota) {
    return s.okno(QStringLiteral("Vkládání hodnot :"), [=](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(), vyzva);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        EXPECT_EQ(edit->text(), nabidka);
        edit->setText(hodnota);
        klikni(dialog, QStringLiteral("Budiž"));
    });
}

// The widget that the Tab key moves the focus to from `ovladac`: the next one in the focus
// chain that takes focus by Tab (a grid's own scroll bars and headers do not).
inline QWidget* dalsiTabulatorem(QWidget* ovladac) {
    QWidget* dalsi = ovladac->nextInFocusChain();
    while (dalsi != ovladac && !(dalsi->focusPolicy() & Qt::TabFocus)) dalsi = dalsi->nextInFocusChain();
    return dalsi;
}
