// The chart on paper: one page when it reads well on one, pages across for a long schedule,
// pages down for many machines, each read back from a PDF file; a PDF written whole or not.
#include "base/Chyba.h"
#include "data/soubory/Disk.h"
#include "gantt/StrankyDiagramu.h"
#include "tests/gantt/Priklady.h"
#include "tests/support/TextPdf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// The shape of an A4 landscape page inside margins of 10 mm, at the width pages are drawn.
const QSizeF stranaA4(gantt::sirkaStrany, gantt::sirkaStrany * 190.0 / 277.0);

// One machine with `pocet` operations of `delka` seconds, one after another.
compute::VysledekVypoctu dlouhyRozvrh(int pocet, std::int32_t delka) {
    compute::VysledekVypoctu obsah = znamyRozvrh();
    FrontaStroje fronta;
    for (int i = 0; i < pocet; ++i)
        fronta.push_back({i + 1, 2, delka, 1, i * delka, (i + 1) * delka, (i + 1) * delka, 0});
    obsah.rozvrh = {fronta};
    obsah.hodnota = pocet * delka;
    return obsah;
}

QStringList stranky(const compute::VysledekVypoctu& obsah) {
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("rozvrh.pdf"));
    gantt::ulozPdf(obsah, pdf);
    return strankyPdf(pdf);
}

}  // namespace

// A machine's few bars spread over a long, mostly idle time: no pages of empty rows.
TEST(StrankyDiagramu, ObcasnePruhyNaJedneStrane) {
    compute::VysledekVypoctu obsah = dlouhyRozvrh(10, 5);
    for (std::size_t i = 0; i < obsah.rozvrh[0].size(); ++i) {
        obsah.rozvrh[0][i].ZacatekOp = static_cast<std::int32_t>(i) * 1000;
        obsah.rozvrh[0][i].KonecOp = static_cast<std::int32_t>(i) * 1000 + 5;
    }
    EXPECT_EQ(gantt::rozdeleniNaStranky(obsah, stranaA4).pocet(), 1u);
}

TEST(StrankyDiagramu, KratkyRozvrhNaJedneStrane) {
    const gantt::RozdeleniNaStranky d = gantt::rozdeleniNaStranky(znamyRozvrh(), stranaA4);
    ASSERT_EQ(d.useky.size(), 1u);
    EXPECT_EQ(d.useky[0].od, 0);
    EXPECT_EQ(d.useky[0].po, 17);
    EXPECT_EQ(d.stranDolu, 1u);
    const QStringList text = stranky(znamyRozvrh());
    ASSERT_EQ(text.size(), 1);
    EXPECT_FALSE(text[0].contains(QStringLiteral("strana")));
}

// 400 operations of 30 s: on one page a bar would be 2 or 3 pixels wide. The pages split the
// time between them without a gap, each repeats title, legend and names, and its axis
// carries only the times of its own stretch.
TEST(StrankyDiagramu, DlouhyRozvrhNaStrankachVedleSebe) {
    const compute::VysledekVypoctu obsah = dlouhyRozvrh(400, 30);
    const gantt::RozdeleniNaStranky d = gantt::rozdeleniNaStranky(obsah, stranaA4);
    ASSERT_GT(d.useky.size(), 5u);
    ASSERT_LE(d.useky.size(), 20u);
    EXPECT_EQ(d.useky.front().od, 0);
    EXPECT_EQ(d.useky.back().po, 12000);
    for (std::size_t i = 1; i < d.useky.size(); ++i) EXPECT_EQ(d.useky[i].od, d.useky[i - 1].po);
    for (const gantt::UsekCasu& usek : d.useky) {
        const gantt::RozlozeniDiagramu r = gantt::rozlozeni(obsah, stranaA4, 0, usek);
        double nejsirsi = 0;
        for (const gantt::PruhDiagramu& pruh : r.pruhy) {
            nejsirsi = std::max(nejsirsi, pruh.obdelnik.width());
            EXPECT_GE(pruh.obdelnik.left(), r.plocha.left() - 0.5);
            EXPECT_LE(pruh.obdelnik.right(), r.plocha.right() + 0.5);
        }
        EXPECT_GE(nejsirsi, 40 - 1) << "the bars still too thin";
    }

    const QStringList text = stranky(obsah);
    ASSERT_EQ(static_cast<std::size_t>(text.size()), d.pocet());
    // The axis's labels; the title's value stands in brackets.
    const QRegularExpression cas(QStringLiteral("(?<!\\()\\b(\\d+):(\\d\\d):(\\d\\d)\\b"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(text[i].contains(QStringLiteral("strana %1 z %2").arg(i + 1).arg(text.size())));
        EXPECT_TRUE(text[i].contains(QStringLiteral("Bruska")));
        EXPECT_TRUE(text[i].contains(QStringLiteral("Šroub M8")));
        EXPECT_TRUE(text[i].contains(QStringLiteral("Čas (h:mm:ss)")));
        const gantt::UsekCasu& usek = d.useky[static_cast<std::size_t>(i)];
        int znacek = 0;
        for (auto m = cas.globalMatch(text[i]); m.hasNext();) {
            const auto z = m.next();
            const int s = z.captured(1).toInt() * 3600 + z.captured(2).toInt() * 60 + z.captured(3).toInt();
            EXPECT_GE(s, usek.od) << z.captured(0).toStdString();
            EXPECT_LE(s, usek.po) << z.captured(0).toStdString();
            ++znacek;
        }
        EXPECT_GE(znacek, 2) << text[i].toStdString();
    }
}

// 30 machines do not fit one page at their least row height: each page down takes whole
// rows, and every machine's name is printed once.
TEST(StrankyDiagramu, MnohoStrojuNaStrankachPodSebou) {
    const compute::VysledekVypoctu obsah = dilna(30, 10);
    const gantt::RozdeleniNaStranky d = gantt::rozdeleniNaStranky(obsah, stranaA4);
    ASSERT_EQ(d.useky.size(), 1u);
    ASSERT_GE(d.stranDolu, 2u);
    EXPECT_GE(d.radkuNaStranu * d.stranDolu, 30u);
    EXPECT_LT(d.radkuNaStranu * (d.stranDolu - 1), 30u);

    const QString vse = stranky(obsah).join(QLatin1Char('\n'));
    for (int m = 6; m <= 30; ++m)
        EXPECT_EQ(vse.count(QRegularExpression(QStringLiteral("\\bStroj %1\\b").arg(m))), 1) << m;
    for (const char* jmeno : {"Soustruh", "Frézka", "Vrtačka", "Lis"})
        EXPECT_EQ(vse.count(QString::fromUtf8(jmeno)), 1) << jmeno;
}

// A PDF that cannot be written whole leaves the previous file and names the file and why.
TEST(StrankyDiagramu, NezapsanePdfNechaPredchoziSouborCely) {
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("rozvrh.pdf"));
    gantt::ulozPdf(znamyRozvrh(), pdf);
    QFile predchozi(pdf);
    ASSERT_TRUE(predchozi.open(QIODevice::ReadOnly));
    const QByteArray cely = predchozi.readAll();
    predchozi.close();
    data::nastavHlidaceZapisu([](const char* bod) { return std::string(bod) == "zápis" ? ENOSPC : 0; });
    QString chyba;
    try {
        gantt::ulozPdf(dilna(30, 10), pdf);
    } catch (const Chyba& c) {
        chyba = QString::fromUtf8(c.what());
    }
    data::nastavHlidaceZapisu({});
    EXPECT_EQ(chyba, QStringLiteral("Soubor „rozvrh.pdf“ nelze zapsat: disk je plný."));
    ASSERT_TRUE(predchozi.open(QIODevice::ReadOnly));
    EXPECT_EQ(predchozi.readAll(), cely);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("rozvrh.pdf")});
}
