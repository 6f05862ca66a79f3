// The progress window on its own: layout, the progress log it empties and appends to, and
// runs started from its button.
#include "tests/compute/SpusteniVypoctu.h"
#include "compute/okna/PrubehForm.h"
#include "tests/support/Scenar.h"
#include "tests/support/PracovniSlozka.h"
#include "engine/BehVypoctu.h"
#include "compute/TextovySoubor.h"
#include "tests/engine/podpora/Ulohy.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OknoPrubehu : public testing::Test {
protected:
    QString log() const { return slozka.soubor(QStringLiteral("Prubeh.txt")); }

    // Tabu search on 5 machines and 5 products with a step limit; `zmena` changes the
    // parameters further.
    void tabu(TPrubehForm& okno, int maxKroku, void (*zmena)(ParametryBehu&) = nullptr) {
        ParametryBehu p;
        p.Kriterium = KriteriumVypoctu::CasVyroby;
        p.ZvolenaMetoda = MetodaVypoctu::Tabu;
        p.MaxKroku = maxKroku;
        p.PouzitMaxKroku = true;
        p.PocetIteraci = 10;
        p.Teplota = 100;
        p.HledanyCas = 1000;
        if (zmena)
            zmena(p);
        okno.nastavBeh(
            [this, p](PozorovatelBehu& pozorovatel) {
                BehVypoctu beh(ctvercovaUloha(5, 5, 3), p, pozorovatel);
                beh.spust();
                spusteno = true;
            },
            p.HledanyCas);
    }
    static void spust(TPrubehForm& okno) {
        okno.show();
        QTest::mouseClick(okno.Stavove_tlacitko, Qt::LeftButton);
    }

    PracovniSlozka slozka;
    bool spusteno = false;  // a run has been carried out
};

TEST_F(OknoPrubehu, RozvrzeniPoVytvoreni) {
    TPrubehForm okno(log());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Průběh výpočtu metody"));
    EXPECT_EQ(okno.size(), QSize(589, 443));
    EXPECT_EQ(okno.pos(), QPoint(108, 80));
    EXPECT_EQ(okno.Stavove_tlacitko->text(), QStringLiteral("Spusť výpočet"));
    EXPECT_EQ(okno.Stavove_tlacitko->geometry(), QRect(102, 392, 385, 33));
    EXPECT_TRUE(okno.Stavove_tlacitko->isEnabled());
    EXPECT_TRUE(okno.Stav_graf->isChecked());
    EXPECT_EQ(okno.Stav_graf->geometry(), QRect(112, 304, 289, 17));
    const std::pair<QLabel*, const char*> popisky[] = {{okno.Label1, "Dosažený čas :"},
                                                       {okno.Label2, "Počet kroků :"},
                                                       {okno.Label3, "Trvání výpočtu :"},
                                                       {okno.Label4, "Začátek výpočtu : "},
                                                       {okno.Label5, "0"},
                                                       {okno.Label6, "0"},
                                                       {okno.Label7, "00:00:00"},
                                                       {okno.Label8, ""},
                                                       {okno.Label9, ""}};
    for (const auto& [label, text] : popisky) EXPECT_EQ(label->text(), QString::fromUtf8(text));
    EXPECT_EQ(okno.Label5->geometry().topLeft(), QPoint(230, 336));
    EXPECT_EQ(okno.Label6->geometry().topLeft(), QPoint(230, 360));
    EXPECT_FALSE(okno.VypocetBezi());
}

TEST_F(OknoPrubehu, VytvoreniVyprazdniProtokolIBezZapisu) {
    compute::zapisRadky(log(), {QStringLiteral("starý záznam")});
    {
        TPrubehForm okno(log());
        tabu(okno, 300);
        spust(okno);
        EXPECT_EQ(okno.Label6->text(), QStringLiteral("300"));
    }
    EXPECT_TRUE(QFileInfo::exists(log()));
    EXPECT_EQ(QFileInfo(log()).size(), 0);
}

// Eight records in the fixed order, each after two line ends, the file ending without one.
TEST_F(OknoPrubehu, VsechnyMetodyZapisouOsmZaznamu) {
    TPrubehForm okno(log());
    tabu(okno, 1200, [](ParametryBehu& p) {
        p.ZvolenaMetoda = MetodaVypoctu::Vsechny;
        p.ZapisovatPrubeh = 1;
        p.ZapisovatVse = 1;
    });
    spust(okno);
    const QString text = compute::zWindows1250(obsahSouboru(log()));
    ASSERT_TRUE(text.startsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    const QStringList zaznamy = text.mid(4).split(QStringLiteral("\r\n\r\n"));
    const QStringList znacky = {QStringLiteral(" LOK_S  V "), QStringLiteral(" LOK_S  S "),
                                QStringLiteral(" LOK_N  V "), QStringLiteral(" LOK_N  S "),
                                QStringLiteral(" SIMUL  V "), QStringLiteral(" SIMUL  S "),
                                QStringLiteral(" TABU  V "),  QStringLiteral(" TABU  S ")};
    ASSERT_EQ(zaznamy.size(), znacky.size()) << text.toStdString();
    const QRegularExpression hodnoty(QStringLiteral("^(-?[0-9]+ )+$"));
    for (qsizetype i = 0; i < znacky.size(); ++i) {
        EXPECT_TRUE(zaznamy[i].startsWith(znacky[i])) << zaznamy[i].toStdString();
        EXPECT_TRUE(hodnoty.match(zaznamy[i].mid(znacky[i].size())).hasMatch()) << zaznamy[i].toStdString();
    }
    EXPECT_EQ(okno.Label9->text(), QStringLiteral("Hledání metodou Tabu search"));
}

// A log that cannot be created or appended to is reported; the window opens idle and
// closes at the end of its run as usual.
TEST_F(OknoPrubehu, ChybaProtokoluSeHlasiAVypocetDobehne) {
    ASSERT_TRUE(QDir(slozka.cesta()).mkdir(QStringLiteral("Prubeh.txt")));
    Scenar s;
    s.zprava(QStringLiteral("Soubor „Prubeh.txt“ nelze vytvořit: je to adresář."));
    TPrubehForm okno(log());
    EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
    EXPECT_TRUE(okno.Stavove_tlacitko->isEnabled());
    tabu(okno, 600, [](ParametryBehu& p) { p.ZapisovatPrubeh = 1; });
    Scenar s2;
    s2.zprava(QStringLiteral("Soubor „Prubeh.txt“ nelze otevřít pro připsání: je to adresář."));
    spust(okno);
    OVER_SCENAR(s2);
    EXPECT_EQ(okno.Label6->text(), QStringLiteral("600"));
    EXPECT_FALSE(okno.isVisible());
}

// The window paints the chart's image: with the chart on the frame shows after a run, with
// it off nothing is drawn.
TEST_F(OknoPrubehu, OknoKresliGrafJenKdyzJeZapnuty) {
    for (bool zapnuto : {true, false}) {
        TPrubehForm okno(log());
        tabu(okno, 500);
        okno.Stav_graf->setChecked(zapnuto);
        spust(okno);
        const QImage obraz = okno.grab().toImage();
        EXPECT_EQ(obraz.pixelColor(20, 100) == QColor(Qt::black), zapnuto);
        EXPECT_EQ(obraz.pixelColor(20, 100) == okno.palette().color(QPalette::Window), !zapnuto);
    }
}

TEST_F(OknoPrubehu, ZavreniPredStartemVypocetNespusti) {
    TPrubehForm okno(log());
    tabu(okno, 500);
    okno.show();
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_TRUE(okno.isVisible());
    okno.reject();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.VypocetBezi());
    EXPECT_FALSE(spusteno);
}

}  // namespace
