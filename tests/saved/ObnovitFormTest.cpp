// The restoring window: bringing a saved input back, the incomplete and the missing saved
// input, and deleting.
#include "saved/SpravaZaloh.h"
#include "saved/okna/ObnovitForm.h"
#include "tests/saved/OknaTest.h"
#include "tests/saved/Zadani.h"
#include "tests/support/Scenar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The sample input saved as "Vzor" (and optionally more entries), then the current input
// changed, so that a restore shows.
class OknoObnoveni : public ZadaniTest {
protected:
    OknoObnoveni() {
        zadejVzor(uloziste);
        ulozene = obsahZadani(uloziste);
        sprava.uloz(QStringLiteral("Vzor"));
        zmenZadani();
    }

    void zmenZadani() {
        const int id = uloziste.Table1.pocetZaznamu() + 1;
        pridejZaznam(uloziste.Table1, {id, QStringLiteral("Lis %1").arg(id), 5});
        pridejZaznam(uloziste.Table3, {10 + id, id, 1, 7, QStringLiteral("Lisování"), 4});
    }

    std::unique_ptr<TObnovitForm> otevri() {
        auto okno = std::make_unique<TObnovitForm>(uloziste);
        okno->show();
        return okno;
    }

    // Answers the question, then expects the messages; each of them must show while the
    // window's grid still lists every entry it listed before, the one spoken of included.
    void klikniSOtazkou(QPushButton* tlacitko, const QString& otazka, const QStringList& zpravy,
                        const QString& odpoved = QStringLiteral("Budiž")) {
        const QAbstractItemModel* mrizka =
            tlacitko->window()->findChild<QTableView*>(QStringLiteral("DBGrid1"))->model();
        const int radku = mrizka->rowCount();
        QStringList ukazane;
        Scenar s;
        s.zprava(otazka, odpoved);
        for (qsizetype i = 0; i < zpravy.size(); ++i)
            s.okno(QStringLiteral("Informace"), [&, i](QWidget* okno) {
                ukazane << okno->findChild<QLabel*>(QStringLiteral("Label1"))->text();
                EXPECT_EQ(mrizka->rowCount(), radku) << zpravy[i].toStdString();
                klikni(okno, QStringLiteral("Budiž"));
            });
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        OVER_SCENAR(s);
        EXPECT_EQ(ukazane, zpravy);
    }

    saved::SpravaZaloh sprava{uloziste, QLatin1Char('/')};
    QStringList ulozene;  // the tables as saved
    const QString otazkaObnoveni = QStringLiteral("Chcete zalohu Vzor opravdu obnovit ?");
};

TEST_F(OknoObnoveni, Rozlozeni) {
    auto okno = otevri();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Obnovení zadání"));
    EXPECT_EQ(okno->size(), QSize(382, 323));
    const std::vector<std::pair<QWidget*, QRect>> mista = {{okno->DBGrid1, {25, 25, 337, 200}},
                                                           {okno->Nahrat, {25, 255, 100, 40}},
                                                           {okno->smazat, {145, 255, 100, 40}},
                                                           {okno->konec, {265, 255, 100, 40}}};
    for (const auto& [prvek, misto] : mista)
        EXPECT_EQ(prvek->geometry(), misto) << prvek->objectName().toStdString();
    EXPECT_EQ(okno->Nahrat->text(), QStringLiteral("&Nahrát zadání"));
    EXPECT_EQ(okno->smazat->text(), QStringLiteral("&Smazat zadání"));
    EXPECT_EQ(okno->konec->text(), QStringLiteral("&Zpět"));
    EXPECT_EQ(dalsiTabem(okno->DBGrid1), okno->Nahrat);
    EXPECT_EQ(dalsiTabem(okno->Nahrat), okno->smazat);
    EXPECT_EQ(dalsiTabem(okno->smazat), okno->konec);
}

TEST_F(OknoObnoveni, ObnoveniDaUlozeneZaznamyAZaznamZustane) {
    auto okno = otevri();
    const QStringList soucasne = obsahZadani(uloziste);
    klikniSOtazkou(okno->Nahrat, otazkaObnoveni, {}, QStringLiteral("Zrušit"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(obsahZadani(uloziste), soucasne);

    for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
        SCOPED_TRACE(kolikrat);
        auto dalsi = otevri();
        klikniSOtazkou(dalsi->Nahrat, otazkaObnoveni, {QStringLiteral("Zaloha Vzor byla nahrána.")});
        EXPECT_FALSE(dalsi->isVisible());
        EXPECT_EQ(obsahZadani(uloziste), ulozene);
        EXPECT_EQ(souboryZadani(slozka.cesta()), souboryZadani(slozkaZalohy(1)));
        EXPECT_EQ(uloziste.Table2.cislo(1), 1);  // the first product is current
        EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
        zmenZadani();
    }
}

TEST_F(OknoObnoveni, NekompletniZalohaSeSmazeAZadaniZustane) {
    sprava.uloz(QStringLiteral("Druhá"));
    uloziste.Table5.prvni();
    ASSERT_TRUE(QFile::remove(slozkaZalohy(1) + QStringLiteral("/operace.dbf")));
    const QStringList soucasne = obsahZadani(uloziste);
    auto okno = otevri();
    klikniSOtazkou(okno->Nahrat, otazkaObnoveni,
                   {QStringLiteral("Záloha Vzor není kompletní. Bude smazána !!!")});
    EXPECT_FALSE(QDir(slozkaZalohy(1)).exists());
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Druhá=2")});
    EXPECT_EQ(obsahZadani(uloziste), soucasne);
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(OknoObnoveni, ChybejiciSlozkaPoslednihoZaznamuZavreOkno) {
    ASSERT_TRUE(QDir(slozkaZalohy(1)).removeRecursively());
    const QStringList soucasne = obsahZadani(uloziste);
    auto okno = otevri();
    klikniSOtazkou(okno->Nahrat, otazkaObnoveni,
                   {QStringLiteral("Někdo se vrtal v adresáři, ve kterém je umístěn tento program a "
                                   "podařilo se mu smazat adresář s vaší zálohou, celá zálohou bude "
                                   "smazána  !!")});
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_EQ(obsahZadani(uloziste), soucasne);
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(OknoObnoveni, SmazaniZavreOknoAzPoPoslednimZaznamu) {
    sprava.uloz(QStringLiteral("Druhá"));
    QFile cizi(slozkaZalohy(2) + QStringLiteral("/poznamka.txt"));
    ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
    cizi.close();
    auto okno = otevri();
    const QString otazka = QStringLiteral("Chcete zalohu Druhá opravdu smazat ?");

    klikniSOtazkou(okno->smazat, otazka, {}, QStringLiteral("Zrušit"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(uloziste.Table5.pocetZaznamu(), 2);

    klikniSOtazkou(okno->smazat, otazka,
                   {QStringLiteral("Nepodařilo se smazat adresář ") + uloziste.PracovniAdresar +
                    QStringLiteral("/ZADANI_2. Bude te ho muset smazat sám !!!")});
    EXPECT_EQ(souboryVe(slozkaZalohy(2)), QStringList{QStringLiteral("poznamka.txt")});
    EXPECT_TRUE(okno->isVisible());

    klikniSOtazkou(okno->smazat, QStringLiteral("Chcete zalohu Vzor opravdu smazat ?"), {});
    EXPECT_FALSE(QDir(slozkaZalohy(1)).exists());
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_FALSE(okno->isVisible());
}

}  // namespace
