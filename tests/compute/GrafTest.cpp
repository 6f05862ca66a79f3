// The chart on the image the progress window paints: frames, labels, segments, scale, pages.
#include "compute/okna/GrafPrubehu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

const QColor cervena(255, 0, 0);
const QColor namornicka(0, 0, 128);
const QColor olivova(128, 128, 0);

class GrafOkna : public testing::Test {
protected:
    GrafOkna()
        : pismo(QApplication::font()),
          pozadi(QApplication::palette().color(QPalette::Button)),
          graf(QSize(589, 290), pismo, pozadi) {
        graf.HledanyCas = 1000;
        graf.novyBeh();
    }

    // Feeds the steps od..do (both included) with the value v.
    void kroky(int od, int po, std::int32_t v) {
        for (int k = od; k <= po; ++k) graf.Graf_ukaz(v, k);
    }

    // Whether `text` stands with its top-left corner at (x, y): the pixels its glyphs cover
    // are those of the same text drawn there on the chart's background.
    ::testing::AssertionResult textNa(int x, int y, const QString& text) const {
        QImage vzor(graf.obraz().size(), graf.obraz().format());
        vzor.fill(pozadi);
        {
            QPainter p(&vzor);
            p.setFont(pismo);
            p.setPen(Qt::black);
            p.drawText(QRect(x, y, vzor.width(), vzor.height()), Qt::AlignLeft | Qt::AlignTop, text);
        }
        const QRect oblast =
            QFontMetrics(pismo).boundingRect(text).translated(x, y + QFontMetrics(pismo).ascent());
        int inkoust = 0;
        for (int py = oblast.top(); py <= oblast.bottom(); ++py)
            for (int px = oblast.left(); px <= oblast.right(); ++px) {
                if (vzor.pixel(px, py) != graf.obraz().pixel(px, py))
                    return ::testing::AssertionFailure()
                           << "\"" << text.toStdString() << "\" differs at " << px << "," << py;
                inkoust += vzor.pixelColor(px, py) != pozadi;
            }
        if (inkoust == 0)
            return ::testing::AssertionFailure() << "nothing drawn for \"" << text.toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }

    QColor barva(int x, int y) const { return graf.obraz().pixelColor(x, y); }

    QFont pismo;
    QColor pozadi;
    GrafPrubehu graf;
};

TEST_F(GrafOkna, PrvniSnimekBehu) {
    kroky(1, 1, -1);
    EXPECT_EQ(graf.Meritko(), 25);
    const char* kroku[] = {"0", "500", "1000", "1500", "2000", "2500"};
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(textNa(20 + 100 * k, k == 0 ? 230 : 233, QLatin1String(kroku[k])));
    const char* hodnot[] = {"1250", "2500", "3750", "5000"};
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(textNa(530, 230 - 50 * k - 5, QLatin1String(hodnot[k - 1])));
    EXPECT_FALSE(textNa(530, 175, QStringLiteral("1500")));
    EXPECT_TRUE(textNa(530, 5, QStringLiteral("Nenalezeno")));
    EXPECT_TRUE(textNa(220, 250, QStringLiteral("Počet kroků --->")));
    EXPECT_TRUE(textNa(570, 100, QStringLiteral("Č")));
    EXPECT_TRUE(textNa(45, 270, QStringLiteral("Nejlepší hodnota")));
    EXPECT_TRUE(textNa(211, 270, QStringLiteral("Současná hodnota")));
    EXPECT_TRUE(textNa(377, 270, QStringLiteral("Hledaná hodnota")));
    EXPECT_EQ(barva(30, 275), cervena);
    EXPECT_EQ(barva(196, 275), namornicka);
    EXPECT_EQ(barva(362, 275), olivova);
    for (QPoint p : {QPoint(20, 100), QPoint(519, 100), QPoint(300, 20), QPoint(300, 229)})
        EXPECT_EQ(barva(p.x(), p.y()), QColor(Qt::black)) << p.x() << "," << p.y();
    EXPECT_EQ(barva(300, 230 - 1000 / 25), olivova);
    EXPECT_EQ(barva(300, 100), pozadi);
}

// Points are drawn every 100 steps: the first from the "Nenalezeno" level, then the best
// (red) and the lowest value of the stretch (navy).
TEST_F(GrafOkna, UseckyPoStoKrocich) {
    kroky(1, 99, -1);
    EXPECT_EQ(barva(30, 66), pozadi);
    kroky(100, 100, 3000);
    EXPECT_EQ(barva(20, 22), namornicka);
    EXPECT_EQ(barva(30, 66), namornicka);  // halfway from (20, 22) to (40, 110)
    EXPECT_EQ(barva(40, 230 - 3000 / 25), namornicka);
    kroky(101, 150, 3500);
    kroky(151, 199, -1);
    EXPECT_EQ(barva(60, 90), pozadi);
    kroky(200, 200, 4000);
    EXPECT_EQ(barva(50, 110), cervena);    // the best stays at 3000
    EXPECT_EQ(barva(60, 90), namornicka);  // the lowest of steps 101 to 200 is 3500
}

TEST_F(GrafOkna, VetsiHodnotaZmeniMeritkoAPrekresliBody) {
    kroky(1, 100, 5024);
    EXPECT_EQ(graf.Meritko(), 25);
    EXPECT_EQ(barva(40, 30), namornicka);
    kroky(101, 199, 5025);
    EXPECT_EQ(graf.Meritko(), 25);
    kroky(200, 200, 5025);
    EXPECT_EQ(graf.Meritko(), 30);
    EXPECT_TRUE(textNa(530, 25, QStringLiteral("6000")));
    EXPECT_TRUE(textNa(530, 175, QStringLiteral("1500")));
    EXPECT_EQ(barva(40, 30), pozadi);
    EXPECT_EQ(barva(40, 230 - 5024 / 30), namornicka);
    EXPECT_EQ(barva(60, 230 - 5025 / 30), namornicka);
    EXPECT_EQ(barva(300, 230 - 1000 / 30), olivova);
}

TEST_F(GrafOkna, PoDvacetiPetiBodechNovaStrana) {
    kroky(1, 2500, 3000);
    EXPECT_EQ(barva(520, 110), namornicka);
    kroky(2501, 2501, 3000);
    EXPECT_EQ(graf.PocatekGrafu(), 2500);
    EXPECT_EQ(graf.Meritko(), 20);
    EXPECT_TRUE(textNa(20, 230, QStringLiteral("2500")));
    EXPECT_TRUE(textNa(520, 233, QStringLiteral("5000")));
    EXPECT_TRUE(textNa(530, 25, QStringLiteral("4000")));
    EXPECT_EQ(barva(500, 80), pozadi);
    kroky(2502, 2600, 2000);
    EXPECT_EQ(barva(20, 230 - 3000 / 20), namornicka);
    EXPECT_EQ(barva(40, 230 - 2000 / 20), namornicka);
}

TEST_F(GrafOkna, VypnutiAZapnutiZacneStranuOdAktualnihoKroku) {
    kroky(1, 3400, 3000);
    graf.vypnut();
    graf.zapnut(3456);
    kroky(3457, 3457, 2500);
    EXPECT_EQ(graf.PocatekGrafu(), 3456);
    EXPECT_EQ(graf.Meritko(), 25);
    EXPECT_TRUE(textNa(20, 230, QStringLiteral("3456")));
    EXPECT_TRUE(textNa(120, 233, QStringLiteral("3956")));
    EXPECT_TRUE(textNa(520, 233, QStringLiteral("5956")));
    kroky(3458, 3500, 2500);
    EXPECT_EQ(barva(20, 22), namornicka);
    EXPECT_EQ(barva(40, 230 - 2500 / 25), namornicka);
}

TEST_F(GrafOkna, CilNadRozsahemKresliNadRamecek) {
    graf.HledanyCas = 5500;
    kroky(1, 1, 100);
    EXPECT_EQ(barva(300, 230 - 5500 / 25), olivova);
    EXPECT_EQ(barva(300, 20), QColor(Qt::black));
}

}  // namespace
