// The chart drawn into an image: bars on their seconds, rows, legend, title, end line,
// axis, scaling and scrolling heights, labels and tooltips, its PNG file, and the chart on a
// calendar.
#include "base/Chyba.h"
#include "calendar/PracovniCas.h"
#include "calendar/TextKalendare.h"
#include "engine/Hodiny.h"
#include "gantt/Diagram.h"
#include "gantt/ObrazekDiagramu.h"
#include "tests/gantt/Priklady.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using gantt::RozlozeniDiagramu;

// Bars are coloured; everything else on the rows (background, stripes, grid, names) is grey.
bool jeBarevny(QRgb bod) {
    const int r = qRed(bod), g = qGreen(bod), b = qBlue(bod);
    return std::max({r, g, b}) - std::min({r, g, b}) > 40;
}

bool jeTmavy(QRgb bod) { return qGray(bod) < 128; }

struct Usek {
    int od;  // first pixel column
    int po;  // one past the last
};

// The runs of coloured pixels on line y between two columns.
std::vector<Usek> barevneUseky(const QImage& obrazek, int y, int od, int po) {
    std::vector<Usek> useky;
    for (int x = od; x < po; ++x) {
        if (!jeBarevny(obrazek.pixel(x, y)))
            continue;
        if (!useky.empty() && useky.back().po == x)
            ++useky.back().po;
        else
            useky.push_back({x, x + 1});
    }
    return useky;
}

bool obsahujeTmave(const QImage& obrazek, const QRect& oblast) {
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            if (jeTmavy(obrazek.pixel(x, y)))
                return true;
    return false;
}

struct Kresba {
    compute::VysledekVypoctu obsah;
    RozlozeniDiagramu r;
    QImage obrazek;
};

Kresba nakresli(compute::VysledekVypoctu obsah, QSize velikost) {
    RozlozeniDiagramu r = gantt::rozlozeni(obsah, QSizeF(velikost));
    QImage obrazek = gantt::obrazekDiagramu(obsah, velikost);
    return {std::move(obsah), std::move(r), std::move(obrazek)};
}

// The known schedule's seconds per machine, as the chart must show them.
const std::vector<std::vector<std::pair<int, int>>> ocekavaneCasy = {
    {{0, 12}}, {{0, 10}, {12, 17}}, {{0, 5}, {12, 15}}, {}};
constexpr int konecZnameho = 17;

// A line through the bars of row m, above any label in them.
int radekPruhu(const RozlozeniDiagramu& r, std::size_t m) {
    for (const gantt::PruhDiagramu& pruh : r.pruhy)
        if (pruh.stroj == m)
            return static_cast<int>(pruh.obdelnik.top()) + 2;
    return static_cast<int>(r.radky[m].center().y());
}

}  // namespace

class PruhyNaSekundach : public testing::TestWithParam<QSize> {};

TEST_P(PruhyNaSekundach, KazdyStrojMaSvujRadekSPruhyOdZacatkuDoKonce) {
    const Kresba k = nakresli(znamyRozvrh(), GetParam());
    const RozlozeniDiagramu& r = k.r;
    ASSERT_EQ(r.konec, konecZnameho);
    ASSERT_EQ(r.radky.size(), 4u);
    const double naSekundu = r.plocha.width() / konecZnameho;
    auto x = [&](int sekunda) { return r.plocha.left() + sekunda * naSekundu; };
    // The end line stands right of x(17); scanning stops before it.
    const int levy = static_cast<int>(r.plocha.left()) - 3;
    const int pravy = static_cast<int>(std::round(x(konecZnameho)));
    for (std::size_t m = 0; m < r.radky.size(); ++m) {
        if (m > 0) {
            EXPECT_GE(r.radky[m].top(), r.radky[m - 1].bottom()) << "rows overlap";
        }
        const int y = radekPruhu(r, m);
        ASSERT_TRUE(r.radky[m].contains(QPointF(r.plocha.left(), y)));
        const std::vector<Usek> useky = barevneUseky(k.obrazek, y, levy, pravy);
        ASSERT_EQ(useky.size(), ocekavaneCasy[m].size()) << "row " << m;
        for (std::size_t i = 0; i < useky.size(); ++i) {
            EXPECT_NEAR(useky[i].od, x(ocekavaneCasy[m][i].first), 1.0) << "row " << m << " bar " << i;
            EXPECT_NEAR(useky[i].po, x(ocekavaneCasy[m][i].second), 1.0) << "row " << m << " bar " << i;
        }
        // Every row, the empty machine's too, carries its machine's name.
        const QRect jmeno(
            QPoint(static_cast<int>(r.radky[m].left()), static_cast<int>(r.radky[m].top())),
            QPoint(static_cast<int>(r.plocha.left()) - 1, static_cast<int>(r.radky[m].bottom()) - 1));
        EXPECT_TRUE(obsahujeTmave(k.obrazek, jmeno)) << "row " << m << " has no name";
    }
    // Bars stay inside their rows, above the axis.
    for (const gantt::PruhDiagramu& pruh : r.pruhy) {
        EXPECT_TRUE(r.radky[pruh.stroj].contains(pruh.obdelnik));
        EXPECT_LE(pruh.obdelnik.bottom(), r.osaY);
    }
}

INSTANTIATE_TEST_SUITE_P(Velikosti, PruhyNaSekundach,
                         testing::Values(QSize(900, 500), QSize(640, 360), QSize(1500, 700)),
                         [](const testing::TestParamInfo<QSize>& v) {
                             return std::to_string(v.param.width()) + "x" + std::to_string(v.param.height());
                         });

TEST(Diagram, LegendaJmenujeVyrobkyVBarvachJejichPruhu) {
    const Kresba k = nakresli(znamyRozvrh(), QSize(900, 500));
    std::vector<QString> jmena;
    std::vector<QRgb> barvy;
    for (const gantt::PolozkaLegendy& polozka : k.r.legenda) {
        jmena.push_back(polozka.jmeno);
        const QRgb vzorek = k.obrazek.pixel(polozka.vzorek.center().toPoint());
        EXPECT_TRUE(jeBarevny(vzorek)) << polozka.jmeno.toStdString();
        EXPECT_TRUE(obsahujeTmave(k.obrazek, polozka.text.toAlignedRect())) << polozka.jmeno.toStdString();
        EXPECT_LE(polozka.text.bottom(), k.r.oblastRadku.top());
        // Every bar of the product has the swatch's colour.
        for (const gantt::PruhDiagramu& pruh : k.r.pruhy) {
            if (k.obsah.rozvrh[pruh.stroj][pruh.pozice].IDV == polozka.IDV) {
                EXPECT_EQ(k.obrazek.pixel(static_cast<int>(pruh.obdelnik.left()) + 3,
                                          static_cast<int>(pruh.obdelnik.top()) + 3),
                          vzorek)
                    << polozka.jmeno.toStdString();
            }
        }
        barvy.push_back(vzorek);
    }
    // Products in table order, only those with operations.
    EXPECT_EQ(jmena, (std::vector<QString>{QStringLiteral("Šroub M8"), QStringLiteral("Převodovka"),
                                           QStringLiteral("Žací lišta")}));
    std::sort(barvy.begin(), barvy.end());
    EXPECT_EQ(std::unique(barvy.begin(), barvy.end()), barvy.end()) << "two products share a colour";
}

TEST(Diagram, LegendaMnohaVyrobkuSeZalamujeANicNezakryva) {
    const Kresba k = nakresli(dilna(5, 10), QSize(700, 500));
    ASSERT_EQ(k.r.legenda.size(), 10u);
    for (std::size_t i = 0; i < k.r.legenda.size(); ++i) {
        const QRectF& a = k.r.legenda[i].text;
        EXPECT_LE(a.right(), 700) << a.right();
        EXPECT_LE(a.bottom(), k.r.oblastRadku.top());
        EXPECT_GE(a.top(), k.r.oblastTitulku.bottom());
        for (std::size_t j = i + 1; j < k.r.legenda.size(); ++j)
            EXPECT_FALSE(a.intersects(k.r.legenda[j].text) || a.intersects(k.r.legenda[j].vzorek))
                << i << " overlaps " << j;
    }
    EXPECT_GT(k.r.legenda.back().text.top(), k.r.legenda.front().text.top()) << "the legend did not wrap";
}

TEST(Diagram, TitulekNeseHodnotuZvolenehoKriteriaMetoduADatum) {
    struct Pripad {
        KriteriumVypoctu kriterium;
        std::int32_t hodnota;
        const char *metoda, *datum, *text;
    };
    using enum KriteriumVypoctu;
    for (const Pripad& p : {Pripad{CasVyroby, 17, "", "", "Celkový čas výroby : 17 s"},
                            Pripad{Prostoje, 9, "", "", "Celkový čas prostojů : 9 s"},
                            Pripad{Prostoje, 0, "", "", "Celkový čas prostojů : 0 s"},
                            Pripad{CasVyroby, 3599, "Simulované žíhání", "22.12.2026",
                                   "Celkový čas výroby : 3599 s   –   Simulované žíhání   –   22.12.2026"},
                            Pripad{CasVyroby, 90061, "Standartní Tabu Search metoda", "22.12.2026",
                                   "Celkový čas výroby : 90061 s (1 1:01:01)   –   Standartní Tabu Search "
                                   "metoda   –   22.12.2026"}}) {
        compute::VysledekVypoctu obsah = znamyRozvrh();
        obsah.parametry.Kriterium = p.kriterium;
        obsah.hodnota = p.hodnota;
        obsah.metoda = QString::fromUtf8(p.metoda);
        obsah.datum = QString::fromUtf8(p.datum);
        const Kresba k = nakresli(obsah, QSize(900, 500));
        EXPECT_EQ(k.r.titulek, QString::fromUtf8(p.text));
        EXPECT_TRUE(obsahujeTmave(k.obrazek, k.r.oblastTitulku.toAlignedRect()));
    }
}

// A chart too narrow for the title breaks it into lines, between its parts first, and
// nothing of it is drawn beyond the title's area: no line is cut off, none covers the legend.
TEST(Diagram, TitulekUzkehoDiagramuSeZalomiANeniOriznut) {
    compute::VysledekVypoctu obsah = znamyRozvrh();
    obsah.hodnota = 90061;
    obsah.metoda = QStringLiteral("Standartní Tabu Search metoda");
    obsah.datum = QStringLiteral("22.12.2026");
    struct Pripad {
        int sirka;
        const char* radky;  // the title's lines, or "" for only a check that none is cut off
    };
    for (const Pripad& p :
         {Pripad{900,
                 "Celkový čas výroby : 90061 s (1 1:01:01)   –   Standartní Tabu Search metoda   –   "
                 "22.12.2026"},
          Pripad{420, "Celkový čas výroby : 90061 s (1 1:01:01)\nStandartní Tabu Search metoda – 22.12.2026"},
          Pripad{315, "Celkový čas výroby : 90061 s (1 1:01:01)\nStandartní Tabu Search metoda\n22.12.2026"},
          Pripad{260, "Celkový čas výroby : 90061 s (1\n1:01:01)\nStandartní Tabu Search metoda\n22.12.2026"},
          Pripad{150, ""}}) {
        SCOPED_TRACE(p.sirka);
        const Kresba k = nakresli(obsah, QSize(p.sirka, 400));
        const QString radky = gantt::zalomenyTitulek(k.r.titulek, k.r.oblastTitulku.width());
        if (*p.radky) {
            EXPECT_EQ(radky.toStdString(), p.radky);
        }
        EXPECT_TRUE(obsahujeTmave(k.obrazek, k.r.oblastTitulku.toAlignedRect()));
        // Dark pixels above the legend lie inside the title's area only.
        const int horniLegendy = static_cast<int>(k.r.legenda.front().text.top());
        const QRect titulek = k.r.oblastTitulku.toAlignedRect();
        for (int y = 0; y < horniLegendy; ++y)
            for (int x = 0; x < p.sirka; ++x)
                if (!titulek.contains(x, y) && jeTmavy(k.obrazek.pixel(x, y)))
                    FAIL() << "title drawn outside its area at " << x << "," << y << ":\n"
                           << radky.toStdString();
    }
}

TEST(Diagram, CaraKonceRozvrhuProchaziVsemiRadky) {
    const Kresba k = nakresli(znamyRozvrh(), QSize(900, 500));
    const int x = static_cast<int>(std::round(k.r.plocha.right()));
    for (std::size_t m = 0; m < k.r.radky.size(); ++m) {
        const QRgb bod = k.obrazek.pixel(x, static_cast<int>(k.r.radky[m].center().y()));
        EXPECT_TRUE(qRed(bod) > 150 && qGreen(bod) < 60 && qBlue(bod) < 60) << "row " << m;
    }
    // Nothing of it below the axis.
    EXPECT_FALSE(jeBarevny(k.obrazek.pixel(x, static_cast<int>(k.r.osaY) + 2)));
}

// Round in seconds: 1, 2 or 5 times a power of ten.
bool kulatyVSekundach(std::int64_t krok) {
    std::int64_t rad = 1;
    while (rad * 10 <= krok) rad *= 10;
    return krok == rad || krok == 2 * rad || krok == 5 * rad;
}

// Round on a clock: a divisor of a minute, of an hour or of a day in whole units, or days.
bool kulatyVHodinach(std::int64_t krok) {
    for (std::int64_t jednotka : {std::int64_t{1}, std::int64_t{60}, std::int64_t{3600}})
        if (krok % jednotka == 0 && krok / jednotka < 60 && 60 % (krok / jednotka) == 0 && krok < 86400)
            return true;
    return krok % 86400 == 0 && (krok < 86400 * 24 ? 24 % (krok / 3600) == 0 || kulatyVSekundach(krok / 86400)
                                                   : kulatyVSekundach(krok / 86400));
}

// Seconds up to an hour, h:mm:ss past it; steps round in the axis's unit; labels that fit.
TEST(Diagram, ZnackyOsyMajiKulatyKrokAVejdouSe) {
    struct Pripad {
        std::int32_t konec;
        int sirka;
        const char* posledni;  // the last tick's label
    };
    for (const Pripad& p :
         {Pripad{17, 900, "17"}, Pripad{1, 400, "1"}, Pripad{3600, 900, "3500"}, Pripad{3601, 900, "1:00:00"},
          Pripad{12345, 900, "3:00:00"}, Pripad{999999, 1200, "10 0:00:00"}, Pripad{60, 2000, "60"},
          Pripad{2000000000, 700, "20000 0:00:00"}}) {
        compute::VysledekVypoctu obsah = znamyRozvrh();
        obsah.rozvrh = {{{1, 2, p.konec, 1, 0, p.konec, p.konec, 0}}};
        const Kresba k = nakresli(obsah, QSize(p.sirka, 300));
        std::vector<std::int64_t> z;
        for (const gantt::ZnackaOsy& znacka : k.r.znacky) {
            z.push_back(znacka.cas);
            EXPECT_EQ(znacka.text, k.r.hodiny
                                       ? QString::fromStdString(casHms(static_cast<std::int32_t>(znacka.cas)))
                                       : QString::number(znacka.cas));
        }
        ASSERT_GE(z.size(), 2u) << p.konec;
        EXPECT_EQ(z.front(), 0);
        const std::int64_t krok = z[1] - z[0];
        EXPECT_EQ(k.r.hodiny, p.konec > 3600);
        EXPECT_TRUE(k.r.hodiny ? kulatyVHodinach(krok) : kulatyVSekundach(krok)) << "step " << krok;
        EXPECT_EQ(k.r.znacky.back().text, QString::fromUtf8(p.posledni)) << p.konec;
        for (std::size_t i = 1; i < z.size(); ++i) EXPECT_EQ(z[i] - z[i - 1], krok);
        EXPECT_LE(z.back(), p.konec);
        EXPECT_GT(z.back() + krok, p.konec);
        // Labels of neighbouring ticks have room: no label is wider than 80 px here.
        EXPECT_GE(k.r.x(krok) - k.r.x(0), k.r.hodiny ? 80.0 : 40.0) << p.konec;
        // Every tick has its label under the axis.
        for (std::int64_t s : z) {
            const int x = static_cast<int>(std::round(k.r.x(s)));
            const QRect popisek(x - 3, static_cast<int>(k.r.osaY) + 6, 7, 14);
            EXPECT_TRUE(obsahujeTmave(k.obrazek, popisek)) << p.konec << " tick " << s;
        }
    }
}

TEST(Diagram, RadkySdileziVyskuAlePodNejmensiNeklesnou) {
    const compute::VysledekVypoctu male = znamyRozvrh();
    const RozlozeniDiagramu nizke = gantt::rozlozeni(male, QSizeF(900, 500));
    const RozlozeniDiagramu vysoke = gantt::rozlozeni(male, QSizeF(900, 800));
    EXPECT_GT(vysoke.radky[0].height(), nizke.radky[0].height()) << "rows do not grow with the surface";
    EXPECT_EQ(nizke.presah, 0);
    EXPECT_LT(gantt::vyskaProSirku(male, 900), 500);

    const compute::VysledekVypoctu velke = dilna(30, 10);
    const int potreba = gantt::vyskaProSirku(velke, 900);
    EXPECT_GT(potreba, 500);
    const RozlozeniDiagramu stisnene = gantt::rozlozeni(velke, QSizeF(900, 500));
    const RozlozeniDiagramu presne = gantt::rozlozeni(velke, QSizeF(900, potreba));
    ASSERT_EQ(stisnene.radky.size(), 30u);
    EXPECT_EQ(stisnene.radky[0].height(), presne.radky[0].height()) << "rows shrank below their least height";
    EXPECT_GE(stisnene.radky[0].height(), 20);
    EXPECT_EQ(presne.presah, 0);
    EXPECT_GT(stisnene.presah, 0);
    // The axis keeps its place on the surface, its labels included.
    for (const RozlozeniDiagramu* r : {&stisnene, &presne}) EXPECT_LE(r->osaY + 20, r->velikost.height());
}

TEST(Diagram, PosunutyRadkyNezakryjiZahlaviAniOsu) {
    const compute::VysledekVypoctu obsah = dilna(30, 10);
    const QSize velikost(900, 500);
    const RozlozeniDiagramu nahore = gantt::rozlozeni(obsah, QSizeF(velikost));
    const RozlozeniDiagramu dole = gantt::rozlozeni(obsah, QSizeF(velikost), nahore.presah);
    // Scrolled to the end, the last row ends on the axis and the first is out of view.
    EXPECT_NEAR(dole.radky.back().bottom(), dole.osaY, 0.5);
    EXPECT_LT(dole.radky.front().bottom(), dole.oblastRadku.top());
    EXPECT_EQ(gantt::rozlozeni(obsah, QSizeF(velikost), 1e6).radky.back().bottom(),
              dole.radky.back().bottom());
    EXPECT_EQ(dole.pruhNa(dole.pruhy.front().obdelnik.center()), nullptr) << "a bar out of view answers";

    auto kresba = [&](const RozlozeniDiagramu& r) {
        QImage obrazek(velikost, QImage::Format_RGB32);
        QPainter malir(&obrazek);
        gantt::nakresli(malir, obsah, r);
        return obrazek;
    };
    const QImage a = kresba(nahore);
    const QImage b = kresba(gantt::rozlozeni(obsah, QSizeF(velikost), nahore.presah / 2));
    const int horni = static_cast<int>(nahore.oblastRadku.top());
    const int osa = static_cast<int>(nahore.osaY);
    EXPECT_EQ(a.copy(0, 0, velikost.width(), horni), b.copy(0, 0, velikost.width(), horni))
        << "rows over the legend";
    EXPECT_EQ(a.copy(0, osa, velikost.width(), velikost.height() - osa),
              b.copy(0, osa, velikost.width(), velikost.height() - osa))
        << "rows over the axis";
    EXPECT_NE(a.copy(0, horni, velikost.width(), osa - horni),
              b.copy(0, horni, velikost.width(), osa - horni))
        << "the rows did not move";
}

// A bar carries its product's name where it fits, else the product's number, else nothing;
// text is drawn exactly in the bars that have a label.
TEST(Diagram, PopisekPruhuJmenoVyrobkuJinakCisloKdeSeVejde) {
    struct Pripad {
        int sirka;
        std::size_t jmen, cisel, prazdnych;
    };
    for (const Pripad& p :
         {Pripad{900, 5, 0, 0}, Pripad{330, 4, 1, 0}, Pripad{200, 1, 4, 0}, Pripad{110, 0, 4, 1}}) {
        const QSize velikost(p.sirka, 300);
        const Kresba k = nakresli(znamyRozvrh(), velikost);
        std::size_t jmen = 0, cisel = 0, prazdnych = 0;
        for (const gantt::PruhDiagramu& pruh : k.r.pruhy) {
            const std::int32_t idv = k.obsah.rozvrh[pruh.stroj][pruh.pozice].IDV;
            const QString jmeno = k.obsah.jmena.vyrobek(idv)->jmeno;
            if (pruh.popisek == jmeno)
                ++jmen;
            else if (pruh.popisek == QString::number(idv))
                ++cisel;
            else if (pruh.popisek.isEmpty())
                ++prazdnych;
            else
                ADD_FAILURE() << pruh.popisek.toStdString();
            // The bar's inside, without its outline: text shows as pixels unlike the fill.
            const QRect vnitrek = pruh.obdelnik.toAlignedRect().adjusted(2, 2, -2, -2);
            const QRgb vypln = k.obrazek.pixel(vnitrek.topLeft());
            bool jenVypln = true;
            for (int y = vnitrek.top(); y <= vnitrek.bottom(); ++y)
                for (int x = vnitrek.left(); x <= vnitrek.right(); ++x)
                    jenVypln = jenVypln && k.obrazek.pixel(x, y) == vypln;
            EXPECT_EQ(!jenVypln, !pruh.popisek.isEmpty())
                << velikost.width() << " bar " << pruh.stroj << "/" << pruh.pozice;
        }
        EXPECT_EQ(jmen, p.jmen) << p.sirka;
        EXPECT_EQ(cisel, p.cisel) << p.sirka;
        EXPECT_EQ(prazdnych, p.prazdnych) << p.sirka;
    }
}

TEST(Diagram, PopisPruhuPodUkazatelem) {
    const compute::VysledekVypoctu obsah = znamyRozvrh();
    const RozlozeniDiagramu r = gantt::rozlozeni(obsah, QSizeF(900, 500));
    const QRectF brouseni = r.pruhy[2].obdelnik;  // Automat, second operation
    const gantt::PruhDiagramu* pruh = r.pruhNa(brouseni.center());
    ASSERT_NE(pruh, nullptr);
    EXPECT_EQ(gantt::popisPruhu(obsah, *pruh),
              QStringLiteral(
                  "Výrobek: Šroub M8\nOperace: Broušení\nZačátek: 12 s\nKonec: 17 s\nDoba zpracování: 5 s"));
    // In the idle stretch between the two bars there is none.
    EXPECT_EQ(r.pruhNa(QPointF(r.x(11), brouseni.center().y())), nullptr);
}

namespace {

// The PNG file read back is checked for what it shows, never against a stored picture: glyphs
// come out of every machine's fonts a little differently. Text is compared with the same text
// drawn here, alone, by the same fonts.

constexpr int naBod = static_cast<int>(gantt::meritkoPng);  // file pixels per chart pixel

// A chart coordinate in whole pixels, and a rectangle of the chart, on the file's pixels.
int naSoubor(double souradnice) { return static_cast<int>(std::lround(souradnice)) * naBod; }
QRect naSoubor(const QRectF& oblast) {
    return QRectF(oblast.topLeft() * naBod, oblast.size() * naBod).toAlignedRect();
}

const QRgb bila = qRgb(255, 255, 255);
const QRgb cerna = qRgb(0, 0, 0);

// The chart's look: Liberation Sans of 12 pixels, the title's of 15 in bold; grey stripes on
// every second row, a grey grid line at every tick, a dark red end line, bars and legend
// swatches outlined in a darker shade of their product's colour.
QFont pismoDiagramu(bool titulek = false) {
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(titulek ? 15 : 12);
    pismo.setBold(titulek);
    return pismo;
}
constexpr double odsazeniJmen = 6;  // machine names and the axis's caption from the rows' left edge
constexpr double podOsou = 7;       // the axis's labels under its line: 5-pixel ticks, then 2 pixels
const QRgb pruhRadku = qRgb(0xF3, 0xF3, 0xF3);
const QRgb mrizka = qRgb(0xDD, 0xDD, 0xDD);
const QRgb konec = qRgb(0xB0, 0x00, 0x00);
QRgb obrys(QRgb barva) { return QColor(barva).darker(160).rgb(); }

// The known schedule's products in the legend's order: their colours and their bars' text.
struct BarvaVyrobku {
    std::int32_t IDV;
    QRgb vypln, text;
};
const BarvaVyrobku barvyZnameho[] = {
    {2, qRgb(0x4E, 0x79, 0xA7), bila}, {1, qRgb(0xF2, 0x8E, 0x2B), cerna}, {3, qRgb(0x59, 0xA1, 0x4F), bila}};

const BarvaVyrobku& barvaVyrobku(std::int32_t idv) {
    return *std::find_if(std::begin(barvyZnameho), std::end(barvyZnameho),
                         [idv](const BarvaVyrobku& b) { return b.IDV == idv; });
}

int rozdil(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixels of an area unlike its background: the ink of what is written there.
struct Inkoust {
    QRect meze;           // their bounding box, null when there are none
    QRgb nejdal = 0;      // the one least like the background: the text's own colour
    double mnozstvi = 0;  // how unlike the background, summed: a pixel of black on white is 1
};

Inkoust inkoust(const QImage& obrazek, const QRect& oblast, QRgb pozadi) {
    Inkoust i;
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x) {
            const QRgb bod = obrazek.pixel(x, y);
            if (bod == pozadi)
                continue;
            if (i.meze.isNull() || rozdil(bod, pozadi) > rozdil(i.nejdal, pozadi))
                i.nejdal = bod;
            i.meze |= QRect(x, y, 1, 1);
            i.mnozstvi += rozdil(bod, pozadi) / 765.0;
        }
    return i;
}

std::string popis(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Whether `text` is written in `pismo` and `barva` on `pozadi` in the chart's box `pole`,
// aligned in it as `zarovnani` says: the file's pixels in the box unlike the background lie
// where those of the same text drawn alone in that box lie, within a pixel of the file, they
// hold as much ink, and the strongest of them has that text's colour.
testing::AssertionResult napsano(const QImage& obrazek, const QRectF& pole, Qt::Alignment zarovnani,
                                 const QString& text, const QFont& pismo, QRgb barva, QRgb pozadi) {
    // Alone on a surface around the box, at the same fractions of a pixel.
    const QPoint roh(static_cast<int>(std::floor(pole.left())) - 4,
                     static_cast<int>(std::floor(pole.top())) - 4);
    QImage vzor(QSize(static_cast<int>(std::ceil(pole.width())) + 10,
                      static_cast<int>(std::ceil(pole.height())) + 10) *
                    naBod,
                QImage::Format_RGB32);
    vzor.setDevicePixelRatio(naBod);
    vzor.fill(pozadi);
    {
        QPainter malir(&vzor);
        malir.setFont(pismo);
        malir.setPen(QColor(barva));
        malir.drawText(pole.translated(-QPointF(roh)), zarovnani, text);
    }
    Inkoust ocekavany = inkoust(vzor, vzor.rect(), pozadi);
    ocekavany.meze.translate(roh * naBod);
    const QRect oblast = naSoubor(pole) & obrazek.rect();
    const std::string co = "\"" + text.toStdString() + "\"";
    if (!oblast.contains(ocekavany.meze))
        return testing::AssertionFailure()
               << co << " does not fit its box " << popis(oblast) << ": " << popis(ocekavany.meze);
    const Inkoust nakresleny = inkoust(obrazek, oblast, pozadi);
    const QRect& a = nakresleny.meze;
    const QRect& b = ocekavany.meze;
    if (a.isNull() || std::abs(a.left() - b.left()) > 1 || std::abs(a.right() - b.right()) > 1 ||
        std::abs(a.top() - b.top()) > 1 || std::abs(a.bottom() - b.bottom()) > 1)
        return testing::AssertionFailure() << co << " covers " << popis(a) << ", drawn alone " << popis(b);
    if (std::abs(nakresleny.mnozstvi - ocekavany.mnozstvi) > 0.05 * ocekavany.mnozstvi)
        return testing::AssertionFailure()
               << co << " has " << nakresleny.mnozstvi << " of ink, drawn alone " << ocekavany.mnozstvi;
    if (rozdil(nakresleny.nejdal, ocekavany.nejdal) > 30)
        return testing::AssertionFailure()
               << co << " in " << std::hex << nakresleny.nejdal << ", not " << barva;
    return testing::AssertionSuccess();
}

// Whether every pixel of `oblast` outside the rectangles `mimo` has the colour `barva`.
testing::AssertionResult jenBarva(const QImage& obrazek, const QRect& oblast, QRgb barva,
                                  const std::vector<QRect>& mimo = {}) {
    std::vector<bool> vynechany(static_cast<std::size_t>(oblast.width() * oblast.height()));
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - oblast.top()) * oblast.width() + x - oblast.left());
    };
    for (const QRect& r : mimo) {
        const QRect spolecny = r & oblast;
        for (int y = spolecny.top(); y <= spolecny.bottom(); ++y)
            for (int x = spolecny.left(); x <= spolecny.right(); ++x) vynechany[index(x, y)] = true;
    }
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            if (!vynechany[index(x, y)] && obrazek.pixel(x, y) != barva)
                return testing::AssertionFailure()
                       << std::hex << obrazek.pixel(x, y) << " at " << std::dec << x << "," << y << " in "
                       << popis(oblast) << ", not " << std::hex << barva;
    return testing::AssertionSuccess();
}

// Whether one line of `pas` along `smer` (a column when vertical) is all `barva`, outside `mimo`.
bool caraBarvy(const QImage& obrazek, const QRect& pas, QRgb barva, Qt::Orientation smer,
               const std::vector<QRect>& mimo = {}) {
    const bool svisle = smer == Qt::Vertical;
    for (int i = 0; i < (svisle ? pas.width() : pas.height()); ++i) {
        const QRect cara = svisle ? QRect(pas.left() + i, pas.top(), 1, pas.height())
                                  : QRect(pas.left(), pas.top() + i, pas.width(), 1);
        if (jenBarva(obrazek, cara, barva, mimo))
            return true;
    }
    return false;
}

// Checks that the pixels of `videny` show a rectangle of `vypln` outlined in its darker shade,
// a chart pixel wide, leaving out the rectangles `mimo` inside it. The outline's pen straddles
// the rectangle's edges: it is seen from a file pixel left of and above the rectangle's fill.
void obdelnikSObrysem(const QImage& obrazek, const QRect& videny, QRgb vypln,
                      const std::vector<QRect>& mimo = {}) {
    for (const QRect& strana : {QRect(videny.left(), videny.top() + 3, 3, videny.height() - 6),
                                QRect(videny.right() - 2, videny.top() + 3, 3, videny.height() - 6)})
        EXPECT_TRUE(caraBarvy(obrazek, strana, obrys(vypln), Qt::Vertical)) << popis(videny);
    for (const QRect& strana : {QRect(videny.left() + 3, videny.top(), videny.width() - 6, 3),
                                QRect(videny.left() + 3, videny.bottom() - 2, videny.width() - 6, 3)})
        EXPECT_TRUE(caraBarvy(obrazek, strana, obrys(vypln), Qt::Horizontal)) << popis(videny);
    EXPECT_TRUE(jenBarva(obrazek, videny.adjusted(3, 3, -3, -3), vypln, mimo));
}

// The bars of a row as the file shows them: runs of columns with pixels of a product's colour
// or its outline, each as the box of those pixels.
std::vector<QRect> pruhyVRadku(const QImage& obrazek, const QRect& radek) {
    std::vector<QRgb> barvy;
    for (const BarvaVyrobku& b : barvyZnameho) barvy.insert(barvy.end(), {b.vypln, obrys(b.vypln)});
    std::vector<QRect> pruhy;
    int predchozi = -2;
    for (int x = radek.left(); x <= radek.right(); ++x)
        for (int y = radek.top(); y <= radek.bottom(); ++y) {
            if (std::find(barvy.begin(), barvy.end(), obrazek.pixel(x, y)) == barvy.end())
                continue;
            if (predchozi < x - 1)
                pruhy.emplace_back(x, y, 1, 1);
            pruhy.back() |= QRect(x, y, 1, 1);
            predchozi = x;
        }
    return pruhy;
}

}  // namespace

// The PNG file of a chart with its full title, on either objective, at twice its pixels:
// everything the placement puts on the chart is drawn there, in its colours and fonts, and
// nothing else. The bars are found by their colours where the schedule's seconds lie.
TEST(Obrazek, PngUkazujeCelyDiagramNaObaKriteria) {
    QTemporaryDir slozka;
    for (const auto& [kriterium, hodnota, titulek] :
         {std::tuple{KriteriumVypoctu::CasVyroby, 17,
                     "Celkový čas výroby : 17 s   –   Standartní Tabu Search metoda   –   22.12.2026"},
          std::tuple{KriteriumVypoctu::Prostoje, 7,
                     "Celkový čas prostojů : 7 s   –   Standartní Tabu Search metoda   –   22.12.2026"}}) {
        SCOPED_TRACE(titulek);
        compute::VysledekVypoctu obsah = znamyRozvrh();
        obsah.parametry.Kriterium = kriterium;
        obsah.hodnota = hodnota;
        obsah.metoda = QStringLiteral("Standartní Tabu Search metoda");
        obsah.datum = QStringLiteral("22.12.2026");
        const QString cesta = slozka.filePath(QStringLiteral("rozvrh.png"));
        gantt::ulozPng(obsah, cesta);
        QImage precteny;
        ASSERT_TRUE(precteny.load(cesta, "PNG"));
        const QImage o = precteny.convertToFormat(QImage::Format_RGB32);
        const QSize velikost = gantt::vychoziVelikost(obsah);
        ASSERT_EQ(o.size(), velikost * naBod);
        const RozlozeniDiagramu r = gantt::rozlozeni(obsah, QSizeF(velikost));
        ASSERT_EQ(r.titulek, QString::fromUtf8(titulek));
        ASSERT_EQ(r.presah, 0) << "every row is seen";
        const double vyskaTextu = QFontMetricsF(pismoDiagramu()).height();

        EXPECT_TRUE(
            napsano(o, r.oblastTitulku, Qt::AlignCenter, r.titulek, pismoDiagramu(true), cerna, bila));

        // The legend: a swatch of each product's colour and its number and name, in table order.
        ASSERT_EQ(r.legenda.size(), std::size(barvyZnameho));
        std::vector<QRect> kresby = {naSoubor(r.oblastTitulku), naSoubor(r.oblastRadku)};
        for (std::size_t i = 0; i < r.legenda.size(); ++i) {
            const gantt::PolozkaLegendy& polozka = r.legenda[i];
            const QRgb vypln = barvyZnameho[i].vypln;
            EXPECT_EQ(polozka.IDV, barvyZnameho[i].IDV);
            const QRect vzorek = naSoubor(polozka.vzorek).adjusted(-1, -1, 0, 0);
            obdelnikSObrysem(o, vzorek, vypln);
            EXPECT_TRUE(napsano(o, polozka.text, Qt::AlignLeft | Qt::AlignVCenter,
                                QString::number(polozka.IDV) + QStringLiteral(" – ") + polozka.jmeno,
                                pismoDiagramu(), cerna, bila));
            kresby.push_back(vzorek);
            kresby.push_back(naSoubor(polozka.text));
        }

        // Each row: its machine's name, the bars of its operations on their seconds, and
        // elsewhere its background with the grid lines. The axis's line covers the rows' last
        // line of pixels.
        const int osa = naSoubor(r.osaY);
        const QRect cara(naSoubor(r.plocha.left()) - 1, osa - 1,
                         naSoubor(r.plocha.right() + 1) - naSoubor(r.plocha.left()) + 3, 2);
        std::vector<int> sloupceZnacek;
        for (const gantt::ZnackaOsy& z : r.znacky) sloupceZnacek.push_back(naSoubor(r.x(z.cas)));
        std::optional<int> vyskaPruhu;
        for (std::size_t m = 0; m < r.radky.size(); ++m) {
            SCOPED_TRACE("row " + std::to_string(m));
            const QRgb pozadi = m % 2 == 1 ? pruhRadku : bila;
            const QRect radek = naSoubor(r.radky[m]);
            const QRectF poleJmena(r.radky[m].left() + odsazeniJmen, r.radky[m].top(),
                                   r.sirkaJmen - 2 * odsazeniJmen, r.radky[m].height());
            EXPECT_TRUE(napsano(o, poleJmena, Qt::AlignLeft | Qt::AlignVCenter, obsah.jmena.stroj(m)->jmeno,
                                pismoDiagramu(), cerna, pozadi));
            const QRect casy(naSoubor(r.plocha.left()) - 2, radek.top(),
                             radek.right() - naSoubor(r.plocha.left()) + 3, radek.height());
            const std::vector<QRect> pruhy = pruhyVRadku(o, casy);
            const FrontaStroje& fronta = obsah.rozvrh[m];
            ASSERT_EQ(pruhy.size(), fronta.size());
            std::vector<QRect> mimo = pruhy;
            mimo.push_back(cara);
            const std::vector<QRect> mimoMrizky = mimo;
            mimo.push_back(naSoubor(poleJmena));
            for (std::size_t p = 0; p < fronta.size(); ++p) {
                const QRect& pruh = pruhy[p];
                const BarvaVyrobku& barva = barvaVyrobku(fronta[p].IDV);
                // On its seconds to half a pixel of the chart: the outline's pen straddles the
                // bar's edges by a pixel of the file.
                EXPECT_NEAR(pruh.left(), naSoubor(r.x(fronta[p].ZacatekOp)) - 0.5, 0.5) << "bar " << p;
                EXPECT_NEAR(pruh.right() + 1, naSoubor(r.x(fronta[p].KonecOp)) - 0.5, 0.5) << "bar " << p;
                EXPECT_NEAR(pruh.center().y(), radek.center().y(), 2) << "bar " << p;
                EXPECT_EQ(pruh.height(), vyskaPruhu.value_or(pruh.height())) << "bars of unlike heights";
                vyskaPruhu = pruh.height();
                // Outlined, filled, and the product's name written in its middle.
                const auto popisek =
                    std::find_if(r.pruhy.begin(), r.pruhy.end(),
                                 [&](const gantt::PruhDiagramu& d) { return d.stroj == m && d.pozice == p; });
                ASSERT_NE(popisek, r.pruhy.end());
                const QString jmeno = obsah.jmena.vyrobek(fronta[p].IDV)->jmeno;
                const QRectF vnitrek = popisek->obdelnik.adjusted(2, 2, -2, -2);
                EXPECT_TRUE(
                    napsano(o, vnitrek, Qt::AlignCenter, jmeno, pismoDiagramu(), barva.text, barva.vypln));
                obdelnikSObrysem(o, pruh, barva.vypln, {naSoubor(vnitrek)});
            }
            for (int sloupec : sloupceZnacek) {
                const QRect pas = QRect(sloupec - 2, radek.top(), 4, radek.height()) & casy;
                EXPECT_TRUE(caraBarvy(o, pas, mrizka, Qt::Vertical, mimoMrizky)) << "grid at " << sloupec;
                for (int x = pas.left(); x <= pas.right(); ++x) {
                    const QRect sloupecPasu(x, pas.top(), 1, pas.height());
                    EXPECT_TRUE(jenBarva(o, sloupecPasu, mrizka, mimoMrizky) ||
                                jenBarva(o, sloupecPasu, pozadi, mimoMrizky));
                }
                mimo.push_back(pas);
            }
            EXPECT_TRUE(jenBarva(o, radek, pozadi, mimo));
        }

        // The end line, two pixels wide, across all rows right of the time area.
        const QRect caraKonce(naSoubor(r.x(r.konec)), naSoubor(r.oblastRadku.top()), 2 * naBod,
                              osa - 1 - naSoubor(r.oblastRadku.top()));
        EXPECT_EQ(caraKonce.right() + 1, naSoubor(r.oblastRadku.right()));
        EXPECT_TRUE(jenBarva(o, caraKonce, konec));

        // The axis: its line, a tick at each mark with its seconds under it, and its caption
        // at the names' left edge.
        const int popisky = naSoubor(r.osaY + podOsou);
        const QRect pasOsy(0, osa, o.width(), popisky + naSoubor(vyskaTextu) + 2 - osa);
        std::vector<QRect> naOse;
        EXPECT_TRUE(caraBarvy(o, cara.adjusted(2, 0, -2, 0), cerna, Qt::Horizontal));
        naOse.push_back(cara);
        for (std::size_t i = 0; i < r.znacky.size(); ++i) {
            const int x = sloupceZnacek[i];
            const QRect znacka(x - 1, osa + 1, 2, popisky - osa - 5);
            EXPECT_TRUE(caraBarvy(o, znacka.adjusted(-1, 0, 1, 0), cerna, Qt::Vertical)) << r.znacky[i].cas;
            naOse.push_back(znacka.adjusted(-1, -1, 1, 2));
            // A box wider than any label here, centred on the tick.
            const QRectF popisek(std::round(r.x(r.znacky[i].cas)) - 20, r.osaY + podOsou, 40, vyskaTextu);
            EXPECT_TRUE(napsano(o, popisek, Qt::AlignCenter, QString::number(r.znacky[i].cas),
                                pismoDiagramu(), cerna, bila));
            naOse.push_back(naSoubor(popisek));
        }
        const QRectF popisOsy(r.radky[0].left() + odsazeniJmen, r.osaY + podOsou,
                              r.sirkaJmen - 2 * odsazeniJmen, vyskaTextu);
        EXPECT_TRUE(napsano(o, popisOsy, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Čas (s)"),
                            pismoDiagramu(), cerna, bila));
        naOse.push_back(naSoubor(popisOsy));
        EXPECT_TRUE(jenBarva(o, pasOsy, bila, naOse));
        kresby.push_back(pasOsy);

        // Nothing else: the rest of the picture is white.
        EXPECT_TRUE(jenBarva(o, o.rect(), bila, kresby));
    }
}

TEST(Obrazek, PngMaObsahDiagramuIBezPriponyAChybaJmenujeSoubor) {
    QTemporaryDir slozka;
    const compute::VysledekVypoctu obsah = dilna(30, 10);
    const QString cesta = slozka.filePath(QStringLiteral("rozvrh"));
    gantt::ulozPng(obsah, cesta);
    QImage precteny;
    ASSERT_TRUE(precteny.load(cesta, "PNG"));
    const QSize velikost = gantt::vychoziVelikost(obsah);
    EXPECT_EQ(velikost.width(), 1200);
    EXPECT_EQ(velikost.height(), gantt::vyskaProSirku(obsah, 1200));
    // Twice the pixels in each direction, the chart placed as at its own size.
    EXPECT_EQ(precteny.size(), velikost * 2);
    EXPECT_EQ(precteny.convertToFormat(QImage::Format_RGB32), gantt::obrazekDiagramu(obsah, velikost, 2));
    const QImage jednoduchy = gantt::obrazekDiagramu(obsah, velikost);
    const gantt::RozlozeniDiagramu r = gantt::rozlozeni(obsah, QSizeF(velikost));
    const QPoint vPruhu = r.pruhy.front().obdelnik.topLeft().toPoint() + QPoint(3, 3);
    EXPECT_EQ(precteny.pixel(vPruhu * 2), jednoduchy.pixel(vPruhu)) << "a bar not where it is at 1x";

    const QString spatna = slozka.filePath(QStringLiteral("neni/rozvrh.png"));
    try {
        gantt::ulozPng(obsah, spatna, QSize(300, 200));
        ADD_FAILURE() << "no Chyba";
    } catch (const Chyba& chyba) {
        EXPECT_TRUE(QString::fromStdString(chyba.what()).contains(spatna)) << chyba.what();
    }
}

// A picture that cannot be written whole (the process may write no file longer than 1000
// bytes) leaves the previous picture and no part of the new one, and says why.
TEST(Obrazek, NedopsanyPngNechaPredchoziObrazek) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("rozvrh.png"));
    gantt::ulozPng(znamyRozvrh(), cesta, QSize(40, 30));
    const QImage predchozi(cesta, "PNG");
    ASSERT_FALSE(predchozi.isNull());

    rlimit puvodni{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit mez{1000, puvodni.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mez), 0);
    QString chyba;
    try {
        gantt::ulozPng(dilna(30, 10), cesta, QSize(900, 600));
    } catch (const Chyba& c) {
        chyba = QString::fromUtf8(c.what());
    }
    ::setrlimit(RLIMIT_FSIZE, &puvodni);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(chyba, QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“: soubor by "
                                    "překročil největší povolenou velikost.")
                         .arg(cesta));
    EXPECT_EQ(QImage(cesta, "PNG"), predchozi);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rozvrh.png"});
}

// On a calendar the axis is real time from the first working moment. Friday 10:00-11:00 on
// weekdays, Saturday 6:00-6:30, Monday 11 January off: the hour from second 0 is Friday's;
// the next one starts at that interval's end, so on Saturday at 6:00, and after its half hour
// goes on on Tuesday at 10:00, after Sunday and the day off. The time between is shaded.
TEST(Diagram, NaKalendariCasOsyDnyAKusy) {
    const calendar::PracovniCas kalendar(
        calendar::ctiKalendar("začátek 8.1.2027 10:00\npo-pá 10:00-11:00\nso 6:00-6:30\nvolno 11.1.2027\n"));
    compute::VysledekVypoctu obsah = znamyRozvrh();
    obsah.rozvrh = {{{1, 2, 3600, 1, 0, 3600, 7200, 0}, {2, 3, 3600, 2, 3600, 7200, 7200, 0}}};
    const QSize velikost(1200, 300);
    const RozlozeniDiagramu r = gantt::rozlozeni(obsah, QSizeF(velikost), 0, std::nullopt, &kalendar);
    constexpr std::int64_t hodina = 3600, den = 24 * hodina;
    const std::int64_t sobota6 = 20 * hodina, utery10 = 4 * den;
    EXPECT_EQ(r.konec, utery10 + hodina / 2);
    ASSERT_EQ(r.pruhy.size(), 3u);
    const std::pair<std::int64_t, std::int64_t> kusy[] = {
        {0, hodina}, {sobota6, sobota6 + hodina / 2}, {utery10, utery10 + hodina / 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.pruhy[i].pozice, i == 0 ? 0u : 1u);
        EXPECT_EQ(r.pruhy[i].obdelnik.left(), std::round(r.x(kusy[i].first))) << i;
        EXPECT_EQ(r.pruhy[i].obdelnik.right(), std::round(r.x(kusy[i].second))) << i;
    }
    ASSERT_EQ(r.mimoPracovniDobu.size(), 2u);
    EXPECT_EQ(r.mimoPracovniDobu[0].od, hodina);
    EXPECT_EQ(r.mimoPracovniDobu[0].po, sobota6);
    EXPECT_EQ(r.mimoPracovniDobu[1].od, sobota6 + hodina / 2);
    EXPECT_EQ(r.mimoPracovniDobu[1].po, utery10);

    // A label for each day, a tick on each round step with its clock time or date.
    QStringList dny;
    for (const gantt::DenOsy& d : r.dny) dny << d.text;
    EXPECT_EQ(dny,
              (QStringList{"pá 8.1.2027", "so 9.1.2027", "ne 10.1.2027", "po 11.1.2027", "út 12.1.2027"}));
    EXPECT_EQ(r.dny.front().usek.od, 0);
    EXPECT_EQ(r.dny[1].usek.od, 14 * hodina);
    ASSERT_GE(r.znacky.size(), 2u);
    const std::int64_t krok = r.znacky[1].cas - r.znacky[0].cas;
    EXPECT_EQ(den % krok, 0) << krok;
    for (const gantt::ZnackaOsy& z : r.znacky) {
        const QDateTime kdy = QDateTime(QDate(2027, 1, 8), QTime(10, 0), Qt::UTC).addSecs(z.cas);
        EXPECT_EQ(z.text,
                  QStringLiteral("%1:%2").arg(kdy.time().hour()).arg(kdy.time().minute(), 2, 10, QChar('0')));
        EXPECT_EQ(kdy.time().msecsSinceStartOfDay() / 1000 % krok, 0) << z.text.toStdString();
    }

    // Drawn: Sunday morning is shaded on the row, between the ticks; the bars are coloured; the
    // axis has a second line.
    QImage obrazek(velikost, QImage::Format_RGB32);
    QPainter malir(&obrazek);
    gantt::nakresli(malir, obsah, r);
    malir.end();
    const int y = radekPruhu(r, 0);
    EXPECT_EQ(obrazek.pixel(static_cast<int>(r.x(sobota6 + 27 * hodina + hodina / 2)), y),
              qRgb(0xDC, 0xDC, 0xDC));
    EXPECT_TRUE(jeBarevny(obrazek.pixel(static_cast<int>(r.x(utery10 + hodina / 4)), y)));
    EXPECT_GT(gantt::vyskaProSirku(obsah, 1200, &kalendar), gantt::vyskaProSirku(obsah, 1200))
        << "no line for the days under the ticks";
}

// The pieces of an operation are bars of their own where the break between them shows, and
// one bar where it would be narrower than two pixels: a half-hour break on a chart of a day,
// and on a chart of a year.
TEST(Diagram, NaKalendariKusyBlizkeSobeJsouJedenPruh) {
    const calendar::PracovniCas kalendar(
        calendar::ctiKalendar("začátek 4.1.2027 6:00\npo-ne 6:00-14:00 14:30-22:00\n"));
    compute::VysledekVypoctu obsah = znamyRozvrh();
    const TZaznamOperace pres = {1, 2, 32400, 1, 0, 32400, 32400, 0};  // 6:00-14:00, 14:30-15:30
    const auto pruhuPrvnihoStroje = [&](std::int32_t konecDruheho) {
        obsah.rozvrh = {{pres}, {{2, 3, konecDruheho, 1, 0, konecDruheho, konecDruheho, 0}}};
        std::size_t pocet = 0;
        for (const gantt::PruhDiagramu& pruh :
             gantt::rozlozeni(obsah, QSizeF(1200, 300), 0, std::nullopt, &kalendar).pruhy)
            pocet += pruh.stroj == 0;
        return pocet;
    };
    EXPECT_EQ(pruhuPrvnihoStroje(32400), 2u);
    EXPECT_EQ(pruhuPrvnihoStroje(365 * 55800), 1u);
}
