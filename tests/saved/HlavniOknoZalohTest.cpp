// The main window opens the saving and restoring windows and, after they have closed,
// enables "Obnovení zadání" exactly while the directory holds an entry.
#include "OknaTest.h"
#include "Scenar.h"
#include "Zadani.h"
#include "shell/Form1.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

class HlavniOknoZaloh : public ::testing::Test {
protected:
    HlavniOknoZaloh() : hlavni(std::make_unique<TForm1>(slozka.cesta())) {
        Scenar s;
        s.okno(QStringLiteral("Úvodní okno"), [](QWidget* uvod) { klikni(uvod, QStringLiteral("O.K.")); });
        hlavni->show();
        EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
        zadejVzor(hlavni->uloziste());
    }

    PracovniSlozka slozka;
    std::unique_ptr<TForm1> hlavni;
};

TEST_F(HlavniOknoZaloh, UlozeniASmazaniNastaviObnoveni) {
    ASSERT_FALSE(hlavni->Obnoveni->isEnabled());
    Scenar ulozit;
    ulozit.okno(QStringLiteral("Záloha"), [](QWidget* okno) {
        okno->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Vzor"));
        klikni(okno, QStringLiteral("&Uložit zadání"));
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(hlavni->zaloha, Qt::LeftButton);
    OVER_SCENAR(ulozit);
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
    Scenar ulozit;
    ulozit.okno(QStringLiteral("Záloha"), [](QWidget* okno) {
        okno->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Vzor"));
        klikni(okno, QStringLiteral("&Uložit zadání"));
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(hlavni->zaloha, Qt::LeftButton);
    OVER_SCENAR(ulozit);
    ASSERT_TRUE(QDir(slozka.soubor(QStringLiteral("ZADANI_1"))).removeRecursively());

    Scenar obnovit;
    obnovit.okno(QStringLiteral("Obnovení zadání"),
                 [](QWidget* okno) {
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

}  // namespace
