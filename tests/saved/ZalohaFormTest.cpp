// The saving window: saving under a name into numbered folders, overwriting with Enter in
// the grid, deleting, and a failure shown in the window.
#include "saved/okna/ZalohaForm.h"
#include "tests/saved/OknaTest.h"
#include "tests/saved/Zadani.h"
#include "tests/support/Scenar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class OknoZalohy : public ZadaniTest {
protected:
    OknoZalohy() {
        zadejVzor(uloziste);
        okno.show();
    }

    void uloz(const QString& jmeno) {
        okno.Edit1->setText(jmeno);
        QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
    }

    // Selects the entry in the given row and deletes it, answering the question.
    void smaz(int radek, const QString& jmeno) {
        vyberRadek(okno.DBGrid1, radek);
        Scenar s;
        s.zprava(QStringLiteral("Chcete zalohu %1 opravdu smazat ?").arg(jmeno));
        QTest::mouseClick(okno.Smazat, Qt::LeftButton);
        OVER_SCENAR(s);
    }

    // Enter in the grid, the overwrite's input box answered with a name and a button.
    void prepisEnterem(const QString& jmeno, const QString& tlacitko) {
        Scenar s;
        s.okno(titulekPrepsani, [&](QWidget* box) { odpovezNaJmeno(box, jmeno, tlacitko); });
        QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
        OVER_SCENAR(s);
    }

    TZalohaForm okno{uloziste};
};

TEST_F(OknoZalohy, Rozlozeni) {
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Záloha"));
    EXPECT_EQ(okno.size(), QSize(381, 323));
    const std::vector<std::pair<QWidget*, QRect>> mista = {{okno.DBGrid1, {25, 25, 336, 180}},
                                                           {okno.Edit1, {32, 233, 321, 21}},
                                                           {okno.Ulozit, {25, 265, 100, 40}},
                                                           {okno.Smazat, {145, 265, 100, 40}},
                                                           {okno.Konec, {265, 265, 100, 40}}};
    for (const auto& [prvek, misto] : mista)
        EXPECT_EQ(prvek->geometry(), misto) << prvek->objectName().toStdString();
    EXPECT_EQ(okno.Label1->pos(), QPoint(24, 216));
    EXPECT_EQ(okno.Label1->text(), QStringLiteral("Jméno uloženého zadání :"));
    EXPECT_EQ(okno.Ulozit->text(), QStringLiteral("&Uložit zadání"));
    EXPECT_EQ(okno.Smazat->text(), QStringLiteral("&Smazat zadání"));
    EXPECT_EQ(okno.Konec->text(), QStringLiteral("&Zpět"));
    EXPECT_EQ(okno.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("JMENO"));
    const std::vector<QWidget*> poradi = {okno.DBGrid1, okno.Ulozit, okno.Smazat, okno.Konec, okno.Edit1};
    for (size_t i = 0; i + 1 < poradi.size(); ++i) EXPECT_EQ(dalsiTabem(poradi[i]), poradi[i + 1]) << i;
    EXPECT_FALSE(okno.Ulozit->isEnabled());
    EXPECT_FALSE(okno.Smazat->isEnabled());
}

TEST_F(OknoZalohy, UlozeniDoPrazdnehoAdresare) {
    const QString pracovniPredtim = QDir::currentPath();
    for (const auto& [text, povoleno] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("Z"), true}, {QString(), false}, {QStringLiteral("  "), true}}) {
        okno.Edit1->setText(text);
        EXPECT_EQ(okno.Ulozit->isEnabled(), povoleno) << '"' << text.toStdString() << '"';
    }
    const QStringList zadani = obsahZadani(uloziste);

    uloz(QStringLiteral("Zakázka Šťastný"));

    EXPECT_EQ(souboryZadani(slozkaZalohy(1)), souboryZadani(slozka.cesta()));
    EXPECT_EQ(souboryVe(slozkaZalohy(1)).size(), 3);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Zakázka Šťastný=1")});
    EXPECT_EQ(okno.DBGrid1->currentIndex().row(), 0);
    EXPECT_TRUE(okno.Edit1->text().isEmpty());
    EXPECT_FALSE(okno.Ulozit->isEnabled());
    EXPECT_TRUE(okno.Smazat->isEnabled());
    EXPECT_EQ(obsahZadani(uloziste), zadani);  // the input tables are open again, unchanged
    EXPECT_EQ(QDir::currentPath(), pracovniPredtim);
}

TEST_F(OknoZalohy, CisloJePoslednimPlusJedna) {
    uloz(QStringLiteral("A"));
    uloz(QStringLiteral("B"));
    uloz(QStringLiteral("C"));
    smaz(1, QStringLiteral("B"));
    EXPECT_FALSE(QDir(slozkaZalohy(2)).exists());

    uloz(QStringLiteral("D"));
    EXPECT_EQ(obsahAdresare(uloziste.Table5),
              (QStringList{QStringLiteral("A=1"), QStringLiteral("C=3"), QStringLiteral("D=4")}));
    EXPECT_EQ(okno.DBGrid1->currentIndex().row(), 2);

    smaz(2, QStringLiteral("D"));
    uloz(QStringLiteral("E"));
    EXPECT_EQ(obsahAdresare(uloziste.Table5),
              (QStringList{QStringLiteral("A=1"), QStringLiteral("C=3"), QStringLiteral("E=4")}));
    EXPECT_EQ(souboryZadani(slozkaZalohy(4)), souboryZadani(slozka.cesta()));
}

TEST_F(OknoZalohy, ZbylaSlozkaSeNaplniSoucasnymZadanim) {
    ASSERT_TRUE(QDir().mkdir(slozkaZalohy(1)));
    for (const QString& soubor : {QStringLiteral("mashiny.dbf"), QStringLiteral("operace.dbf")}) {
        QFile stary(QDir(slozkaZalohy(1)).filePath(soubor));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stará data");
    }
    uloz(QStringLiteral("Nové"));
    EXPECT_EQ(souboryZadani(slozkaZalohy(1)), souboryZadani(slozka.cesta()));
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Nové=1")});
}

TEST_F(OknoZalohy, DveZalohySeStejnymJmenem) {
    uloz(QStringLiteral("Týden"));
    pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});
    uloz(QStringLiteral("Týden"));
    EXPECT_EQ(obsahAdresare(uloziste.Table5),
              (QStringList{QStringLiteral("Týden=1"), QStringLiteral("Týden=2")}));
    EXPECT_NE(souboryZadani(slozkaZalohy(1)), souboryZadani(slozkaZalohy(2)));
    EXPECT_EQ(souboryZadani(slozkaZalohy(2)), souboryZadani(slozka.cesta()));
}

// Each answer of the input box, after the current input has changed again.
TEST_F(OknoZalohy, PrepsaniEnteremVMrizce) {
    uloz(QStringLiteral("Jiná"));
    uloz(QStringLiteral("Staré"));
    vyberRadek(okno.DBGrid1, 1);
    struct Pripad {
        QString jmeno, tlacitko, zprava;
        bool prepsano;
    };
    const std::vector<Pripad> pripady = {
        {QStringLiteral("Nové"), QStringLiteral("OK"), {}, true},
        {QStringLiteral("Zase jiné"), QStringLiteral("Zrušit"), {}, false},
        {QString(), QStringLiteral("OK"), QStringLiteral("Nelze zadat prázdné jméno !!!"), false},
    };
    int dalsiStroj = 3;
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.jmeno.toStdString() + " " + pripad.tlacitko.toStdString());
        const std::vector<QByteArray> ulozene = souboryZadani(slozkaZalohy(2));
        const QString jmeno = uloziste.Table5.text(1);
        pridejZaznam(uloziste.Table1, {dalsiStroj, QStringLiteral("Stroj %1").arg(dalsiStroj), 1});
        ++dalsiStroj;

        Scenar s;
        s.okno(titulekPrepsani, [&](QWidget* box) {
            EXPECT_EQ(box->findChild<QLineEdit*>()->text(), jmeno);
            odpovezNaJmeno(box, pripad.jmeno, pripad.tlacitko);
        });
        if (!pripad.zprava.isEmpty())
            s.zprava(pripad.zprava);
        QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
        OVER_SCENAR(s);

        EXPECT_EQ(souboryZadani(slozkaZalohy(2)), pripad.prepsano ? souboryZadani(slozka.cesta()) : ulozene);
        EXPECT_EQ(obsahAdresare(uloziste.Table5),
                  (QStringList{QStringLiteral("Jiná=1"),
                               (pripad.prepsano ? pripad.jmeno : jmeno) + QStringLiteral("=2")}));
    }
}

// The release of the Enter that confirmed the input box reaches the grid and asks nothing;
// and Enter in the grid never presses the window's default button.
TEST_F(OknoZalohy, EnterSePtaJenPoStiskuVMrizce) {
    uloz(QStringLiteral("Vzor"));
    okno.Edit1->setText(QStringLiteral("Nezapsat"));
    Scenar s;
    s.okno(titulekPrepsani, [](QWidget* box) {
        auto* edit = box->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("Potvrzeno Enterem"));
        QTest::keyPress(edit, Qt::Key_Return);
    });
    QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
    OVER_SCENAR(s);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Potvrzeno Enterem=1")});

    bool zeptalSe = false;
    Scenar nic(300);
    nic.okno(titulekPrepsani, [&](QWidget* box) {
        zeptalSe = true;
        odpovezNaJmeno(box, QString(), QStringLiteral("Zrušit"));
    });
    QTest::keyRelease(okno.DBGrid1, Qt::Key_Return);
    nic.pockej();
    EXPECT_FALSE(zeptalSe);
    EXPECT_TRUE(okno.isVisible());
}

TEST_F(OknoZalohy, PrepsaniZalohyBezSlozkyJiSmaze) {
    uloz(QStringLiteral("Vzor"));
    ASSERT_TRUE(QDir(slozkaZalohy(1)).removeRecursively());
    Scenar s;
    s.okno(titulekPrepsani,
           [](QWidget* box) { odpovezNaJmeno(box, QStringLiteral("Nové"), QStringLiteral("OK")); });
    // The message comes while the grid still lists the entry it speaks of.
    int radkuPriZprave = -1;
    s.okno(QStringLiteral("Informace"), [&](QWidget* zprava) {
        EXPECT_EQ(zprava->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Záloha Vzor není kompletní. Bude smazána !!!"));
        radkuPriZprave = okno.DBGrid1->model()->rowCount();
        klikni(zprava, QStringLiteral("Budiž"));
    });
    QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
    OVER_SCENAR(s);
    EXPECT_EQ(radkuPriZprave, 1);
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_FALSE(QDir(slozkaZalohy(1)).exists());
    EXPECT_FALSE(okno.Smazat->isEnabled());
}

TEST_F(OknoZalohy, SmazaniNechaSlozkuSCizimSouborem) {
    uloz(QStringLiteral("Vzor"));
    QFile cizi(QDir(slozkaZalohy(1)).filePath(QStringLiteral("poznamka.txt")));
    ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
    cizi.close();

    Scenar zrusit;
    zrusit.zprava(QStringLiteral("Chcete zalohu Vzor opravdu smazat ?"), QStringLiteral("Zrušit"));
    QTest::mouseClick(okno.Smazat, Qt::LeftButton);
    OVER_SCENAR(zrusit);
    EXPECT_EQ(souboryVe(slozkaZalohy(1)).size(), 4);

    Scenar s;
    s.zprava(QStringLiteral("Chcete zalohu Vzor opravdu smazat ?"))
        .zprava(QStringLiteral("Nepodařilo se smazat adresář ") + uloziste.PracovniAdresar +
                QStringLiteral("\\ZADANI_1. Bude te ho muset smazat sám !!!"));
    QTest::mouseClick(okno.Smazat, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_EQ(souboryVe(slozkaZalohy(1)), QStringList{QStringLiteral("poznamka.txt")});
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_FALSE(okno.Smazat->isEnabled());
}

TEST_F(OknoZalohy, SelhaniSeUkazeAJmenoZustane) {
    BezPrivilegii bezPrivilegii;
    Opravneni jenCteni(slozka.cesta(), QFile::ReadOwner | QFile::ExeOwner);
    Scenar s;
    s.zprava(
        QStringLiteral("Nepodařilo se vytvořit adresář „%1“. Zadání nebylo uloženo.").arg(slozkaZalohy(1)));
    uloz(QStringLiteral("Vzor"));
    OVER_SCENAR(s);
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_EQ(okno.Edit1->text(), QStringLiteral("Vzor"));
    EXPECT_TRUE(okno.Ulozit->isEnabled());
}

}  // namespace
