// The main window opens the saving and restoring windows and, after they have closed,
// enables "Obnovení zadání" exactly while the directory holds an entry.
#include "shell/Form1.h"
#include "tests/saved/OknaTest.h"
#include "tests/saved/Zadani.h"
#include "tests/support/Scenar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

class HlavniOknoZaloh : public HlavniOknoSeVzorem {
protected:
    // Saves the current input as "Vzor" through the saving window.
    void ulozVzor() {
        Scenar ulozit;
        ulozit.okno(QStringLiteral("Záloha"), [](QWidget* okno) {
            okno->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Vzor"));
            klikni(okno, QStringLiteral("&Uložit zadání"));
            klikni(okno, QStringLiteral("&Zpět"));
        });
        QTest::mouseClick(hlavni->zaloha, Qt::LeftButton);
        OVER_SCENAR(ulozit);
    }
};

// The window opens on the Enter press, so the release of that Enter reaches its grid. It
// asks nothing: otherwise a reflexive second Enter would overwrite the selected saved input.
TEST_F(HlavniOknoZaloh, EnterKteryOtevrelZalohuSeNeptaNaPrepsani) {
    ulozVzor();
    bool zeptalSe = false;
    Scenar s;
    s.okno(QStringLiteral("Záloha"), [&](QWidget* okno) {
        QWidget* mrizka = QApplication::focusWidget();
        EXPECT_EQ(mrizka, okno->findChild<QWidget*>(QStringLiteral("DBGrid1")));
        Scenar nic(300);
        nic.okno(titulekPrepsani, [&](QWidget* box) {
            zeptalSe = true;
            odpovezNaJmeno(box, QString(), QStringLiteral("Zrušit"));
        });
        QTest::keyRelease(mrizka, Qt::Key_Return);
        nic.pockej();
        klikni(okno, QStringLiteral("&Zpět"));
    });
    hlavni->zaloha->setFocus();
    QTest::keyPress(hlavni->zaloha, Qt::Key_Return);
    OVER_SCENAR(s);
    EXPECT_FALSE(zeptalSe);
}

// Enter in a grid or in an edit presses no button; only a button that has the focus is
// pressed by Enter.
TEST_F(HlavniOknoZaloh, EnterStiskneJenTlacitkoSFokusem) {
    ulozVzor();
    struct Pripad {
        QPushButton* prikaz;
        QString okno;
        QString prvek;  // where Enter is pressed
    };
    for (const Pripad& pripad :
         {Pripad{hlavni->Stroje, QStringLiteral("Stroje"), QStringLiteral("DBGrid1")},
          Pripad{hlavni->Obnoveni, QStringLiteral("Obnovení zadání"), QStringLiteral("DBGrid1")},
          Pripad{hlavni->zaloha, QStringLiteral("Záloha"), QStringLiteral("Edit1")}}) {
        SCOPED_TRACE(pripad.okno.toStdString());
        QString nechtene;
        Scenar s;
        s.okno(pripad.okno, [&](QWidget* okno) {
            auto* prvek = okno->findChild<QWidget*>(pripad.prvek);
            if (auto* edit = qobject_cast<QLineEdit*>(prvek))
                edit->setText(QStringLiteral("Nové"));
            prvek->setFocus();
            Scenar nic(300);
            QTest::keyClick(prvek, Qt::Key_Return);
            nic.pockej();
            nechtene = nic.chyby();
            klikni(okno, QStringLiteral("&Zpět"));
        });
        QTest::mouseClick(pripad.prikaz, Qt::LeftButton);
        OVER_SCENAR(s);
        EXPECT_EQ(nechtene, QString());
        EXPECT_EQ(hlavni->uloziste().Table5.pocetZaznamu(), 1);
    }

    Scenar s;
    s.okno(QStringLiteral("Stroje"), [](QWidget* okno) {
        auto* novy = okno->findChild<QPushButton*>(QStringLiteral("Novy"));
        novy->setFocus();
        Scenar vstup;
        vstup.vstup(QStringLiteral("Zadejte jméno stroje : "), QString(), QStringLiteral("Zrušit"));
        QTest::keyClick(novy, Qt::Key_Return);
        OVER_SCENAR(vstup);
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(hlavni->Stroje, Qt::LeftButton);
    OVER_SCENAR(s);
}

TEST_F(HlavniOknoZaloh, UlozeniASmazaniNastaviObnoveni) {
    ASSERT_FALSE(hlavni->Obnoveni->isEnabled());
    ulozVzor();
    EXPECT_TRUE(hlavni->Obnoveni->isEnabled());

    // The question comes up after the step's action has returned, so that the scenario
    // can answer it.
    bool smazatVypnuto = false;
    Scenar smazat;
    smazat.okno(QStringLiteral("Záloha"), [&](QWidget* okno) {
        QTimer::singleShot(0, okno, [&, okno] {
            klikni(okno, QStringLiteral("&Smazat zadání"));
            smazatVypnuto = !okno->findChild<QPushButton*>(QStringLiteral("Smazat"))->isEnabled();
            klikni(okno, QStringLiteral("&Zpět"));
        });
    });
    smazat.zprava(QStringLiteral("Chcete zalohu Vzor opravdu smazat ?"));
    QTest::mouseClick(hlavni->zaloha, Qt::LeftButton);
    OVER_SCENAR(smazat);
    EXPECT_TRUE(smazatVypnuto);
    EXPECT_FALSE(hlavni->Obnoveni->isEnabled());
}

TEST_F(HlavniOknoZaloh, ChybejiciSlozkaPoslednihoZaznamuVypneObnoveni) {
    ulozVzor();
    ASSERT_TRUE(QDir(slozka.soubor(QStringLiteral("ZADANI_1"))).removeRecursively());

    Scenar obnovit;
    obnovit.okno(QStringLiteral("Obnovení zadání"), [](QWidget* okno) {
        QTimer::singleShot(0, okno, [okno] { klikni(okno, QStringLiteral("&Nahrát zadání")); });
    });
    obnovit.zprava(QStringLiteral("Chcete zalohu Vzor opravdu obnovit ?"))
        .zprava(QStringLiteral("Někdo se vrtal v adresáři, ve kterém je umístěn tento program a "
                               "podařilo se mu smazat adresář s vaší zálohou, celá zálohou bude "
                               "smazána  !!"));
    QTest::mouseClick(hlavni->Obnoveni, Qt::LeftButton);
    OVER_SCENAR(obnovit);
    EXPECT_TRUE(hlavni->uloziste().Table5.zadnyZaznam());
    EXPECT_FALSE(hlavni->Obnoveni->isEnabled());
}

// The main window's start settles what an earlier run left half done before it shows the
// directory: a new copy that was never switched in and a restore's copy of a table go.
TEST(HlavniOknoStart, ZbytkyPredchozihoBehuUklidi) {
    PracovniSlozka slozka;
    const QString novaKopie = slozka.soubor(QStringLiteral(".ZADANI_1.novy"));
    ASSERT_TRUE(QDir().mkpath(novaKopie));
    ASSERT_TRUE(QFile::copy(slozka.soubor(QStringLiteral("zaloha/mashiny.dbf")),
                            novaKopie + QStringLiteral("/mashiny.dbf")));
    ASSERT_TRUE(QFile::copy(slozka.soubor(QStringLiteral("zaloha/vyrobky.dbf")),
                            slozka.soubor(QStringLiteral(".novy_vyrobky.dbf"))));
    Scenar s;
    s.okno(QStringLiteral("Úvodní okno"), [](QWidget* uvod) { klikni(uvod, QStringLiteral("O.K.")); });
    TForm1 hlavni(slozka.cesta());
    hlavni.show();
    EXPECT_TRUE(s.pockej());
    OVER_SCENAR(s);
    EXPECT_EQ(QDir(slozka.cesta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("adresar.dbf"), QStringLiteral("mashiny.dbf"),
                           QStringLiteral("operace.dbf"), QStringLiteral("vyrobky.dbf"),
                           QStringLiteral("zaloha")}));
    EXPECT_FALSE(hlavni.Obnoveni->isEnabled());
}

}  // namespace
