// The chart drawn into an image: bars on their seconds, rows, legend, title, end line,
// axis, scaling and scrolling heights, labels and tooltips, its PNG file, and the chart on a
// calendar.
#include "Priklady.h"
#include "base/Chyba.h"
#include "calendar/PracovniCas.h"
#include "calendar/TextKalendare.h"
#include "engine/Hodiny.h"
#include "gantt/Diagram.h"
#include "gantt/ObrazekDiagramu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <csignal>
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
    gantt::ObsahDiagramu obsah;
    RozlozeniDiagramu r;
    QImage obrazek;
};

Kresba nakresli(gantt::ObsahDiagramu obsah, QSize velikost) {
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
        gantt::ObsahDiagramu obsah = znamyRozvrh();
        obsah.kriterium = p.kriterium;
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
    gantt::ObsahDiagramu obsah = znamyRozvrh();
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
        gantt::ObsahDiagramu obsah = znamyRozvrh();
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
    const gantt::ObsahDiagramu male = znamyRozvrh();
    const RozlozeniDiagramu nizke = gantt::rozlozeni(male, QSizeF(900, 500));
    const RozlozeniDiagramu vysoke = gantt::rozlozeni(male, QSizeF(900, 800));
    EXPECT_GT(vysoke.radky[0].height(), nizke.radky[0].height()) << "rows do not grow with the surface";
    EXPECT_EQ(nizke.presah, 0);
    EXPECT_LT(gantt::vyskaProSirku(male, 900), 500);

    const gantt::ObsahDiagramu velke = dilna(30, 10);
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
    const gantt::ObsahDiagramu obsah = dilna(30, 10);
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
            const QString jmeno =
                std::find_if(k.obsah.jmena.vyrobky.begin(), k.obsah.jmena.vyrobky.end(), [&](const auto& v) {
                    return v.IDV == idv;
                })->jmeno;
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
    const gantt::ObsahDiagramu obsah = znamyRozvrh();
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

// The PNG file of a chart with its full title, byte for byte as the program has drawn it, on
// either objective.
TEST(Obrazek, PngBajtZaBajtemNaObaKriteria) {
    QTemporaryDir slozka;
    for (const auto& [kriterium, hodnota, jmeno] :
         {std::tuple{KriteriumVypoctu::CasVyroby, 17, "gantt_cas.png"},
          std::tuple{KriteriumVypoctu::Prostoje, 7, "gantt_prostoje.png"}}) {
        SCOPED_TRACE(jmeno);
        gantt::ObsahDiagramu obsah = znamyRozvrh();
        obsah.kriterium = kriterium;
        obsah.hodnota = hodnota;
        obsah.metoda = QStringLiteral("Standartní Tabu Search metoda");
        obsah.datum = QStringLiteral("22.12.2026");
        const QString cesta = slozka.filePath(QString::fromLatin1(jmeno));
        gantt::ulozPng(obsah, cesta);
        QFile nakresleny(cesta),
            ocekavany(QStringLiteral(KOLDRAVA_OCEKAVANE "/") + QString::fromLatin1(jmeno));
        ASSERT_TRUE(nakresleny.open(QIODevice::ReadOnly));
        ASSERT_TRUE(ocekavany.open(QIODevice::ReadOnly));
        EXPECT_TRUE(nakresleny.readAll() == ocekavany.readAll())
            << "the picture differs from the expected one";
    }
}

TEST(Obrazek, PngMaObsahDiagramuIBezPriponyAChybaJmenujeSoubor) {
    QTemporaryDir slozka;
    const gantt::ObsahDiagramu obsah = dilna(30, 10);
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
    gantt::ObsahDiagramu obsah = znamyRozvrh();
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
    gantt::ObsahDiagramu obsah = znamyRozvrh();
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
