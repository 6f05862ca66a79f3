// Work lists per machine and the schedule's spreadsheet rows against the report of the same
// schedule; the printed pages read back from a PDF file.
#include "compute/PracovniListy.h"
#include "tests/compute/SpusteniVypoctu.h"
#include "tests/support/TextPdf.h"
#include "compute/Sestava.h"
#include "compute/StrankyListu.h"
#include "tests/compute/TestoveZadani.h"
#include "compute/Vypocet.h"
#include "data/Csv.h"
#include "data/soubory/Disk.h"
#include "base/Chyba.h"
#include "engine/Hodiny.h"
#include "engine/Hodnoceni.h"
#include "engine/Naplneni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

QString hms(std::int32_t sekundy) { return QString::fromStdString(casHms(sekundy)); }

// The times of the operation lines of a report, machine by machine.
struct CasyZeSestavy {
    QString stroj;
    std::vector<std::array<QString, 4>> operace;  // product name, operation name, start, end
};

std::vector<CasyZeSestavy> casyZeSestavy(const QStringList& sestava) {
    static const QRegularExpression stroj(QStringLiteral("^       Jméno stroje : (.*)$"));
    static const QRegularExpression operace(
        QStringLiteral("^            Výrobek č\\.\\d+ : (.*)   -   Operace č\\.\\d+ : (.*)   -   čas : \\d+  "
                       "-  začne (\\d+)s a skončí (\\d+)s$"));
    std::vector<CasyZeSestavy> casy;
    for (const QString& radek : sestava) {
        if (const auto m = stroj.match(radek); m.hasMatch())
            casy.push_back({m.captured(1), {}});
        else if (const auto o = operace.match(radek); o.hasMatch())
            casy.back().operace.push_back({o.captured(1), o.captured(2), o.captured(3), o.captured(4)});
    }
    return casy;
}

}  // namespace

// Three machines, the middle one without operations; a product whose name holds the CSV's
// separator and quotes; 1000 pieces of 90 s, so that times pass a day.
class PracovniListy : public testing::Test {
protected:
    PracovniListy() {
        zadani.stroj(1, QStringLiteral("Soustruh"), 30);
        zadani.stroj(2, QStringLiteral("Lis bez práce"), 10);
        zadani.stroj(3, QStringLiteral("Žíhací pec"), 0);
        zadani.vyrobek(1, QStringLiteral("Víko \"A\"; velké"), 2);
        zadani.vyrobek(2, QStringLiteral("Hřídel"), 1000);
        zadani.operace(1, 1, 1, 5, QStringLiteral("Soustružení"), 1);
        zadani.operace(2, 3, 1, 100, QStringLiteral("Žíhání"), 2);
        zadani.operace(3, 3, 2, 90, QStringLiteral("Kalení"), 1);
        zadani.operace(4, 1, 2, 1, QStringLiteral("Zarovnání, čel"), 2);
        vstup = compute::nactiVstup(zadani.uloziste);
        rozvrh = Naplneni_Zaklad(vstup);
        Hodnotitel hodnotitel;
        hodnota = hodnotitel.Cas(rozvrh, KriteriumVypoctu::CasVyroby);
        vysledek.rozvrh = rozvrh;
        vysledek.jmena = compute::JmenaVypoctu(vstup);
        vysledek.parametry.Kriterium = KriteriumVypoctu::CasVyroby;
        vysledek.metoda = QStringLiteral("Standartní Tabu Search metoda");
        vysledek.datum = QStringLiteral("22.12.2026");
        vysledek.hodnota = hodnota;
        listy = compute::pracovniListy(vysledek);
    }

    QStringList sestava() { return compute::radkySestavy(vysledek); }

    TestoveZadani zadani;
    VstupniTabulky vstup;
    Rozvrh rozvrh;
    std::int32_t hodnota = 0;
    compute::VysledekVypoctu vysledek;
    compute::PracovniListy listy;
};

TEST_F(PracovniListy, StrojeSOperacemiSCasyAJmenyJakoSestava) {
    ASSERT_GT(hodnota, 86400) << "the fixture must pass a day";
    const std::vector<CasyZeSestavy> zeSestavy = casyZeSestavy(sestava());
    ASSERT_EQ(zeSestavy.size(), 3u);
    ASSERT_EQ(listy.listy.size(), 2u) << "the machine without operations has no list";
    const std::size_t stroje[] = {0, 2};
    for (std::size_t i = 0; i < listy.listy.size(); ++i) {
        const compute::ListStroje& list = listy.listy[i];
        const CasyZeSestavy& ocekavany = zeSestavy[stroje[i]];
        EXPECT_EQ(list.stroj, ocekavany.stroj);
        ASSERT_EQ(list.polozky.size(), ocekavany.operace.size()) << list.stroj.toStdString();
        for (std::size_t p = 0; p < list.polozky.size(); ++p) {
            const compute::PolozkaListu& polozka = list.polozky[p];
            EXPECT_EQ(polozka.pozice, static_cast<int>(p + 1));
            EXPECT_EQ(polozka.vyrobek, ocekavany.operace[p][0]);
            EXPECT_EQ(polozka.operace, ocekavany.operace[p][1]);
            EXPECT_EQ(QString::number(polozka.zacatek), ocekavany.operace[p][2]);
            EXPECT_EQ(QString::number(polozka.konec), ocekavany.operace[p][3]);
        }
        EXPECT_EQ(list.celkovyCas, rozvrh[stroje[i]].front().CasStroje);
        EXPECT_EQ(list.prostoje, rozvrh[stroje[i]].front().ProstojStroje);
    }
    // Setup times and piece counts from the tables.
    EXPECT_EQ(listy.listy[0].serizovaciCas, 30);
    EXPECT_EQ(listy.listy[1].polozky[1].kusy, 1000);
    EXPECT_EQ(listy.listy[1].polozky[1].trvani, 90000);
}

TEST_F(PracovniListy, RadkyRozvrhuMajiZahlaviAJednuOperaciNaRadek) {
    const QList<QStringList> radky = compute::radkyRozvrhu(listy);
    ASSERT_EQ(radky.size(), 5);
    EXPECT_EQ(radky[0].join(QLatin1Char('|')),
              QStringLiteral("Stroj|Pořadí na stroji|Číslo výrobku|Výrobek|Číslo operace|Operace|Kusy|"
                             "Začátek (s)|Konec (s)|Začátek|Konec|Doba zpracování (s)"));
    // Hardening in the oven waits for annealing, which waits for turning (0 to 40 s).
    EXPECT_EQ(radky[4].join(QLatin1Char('|')),
              QStringLiteral("Žíhací pec|2|2|Hřídel|3|Kalení|1000|240|90240|0:04:00|1 1:04:00|90000"));
    EXPECT_EQ(radky[1].join(QLatin1Char('|')),
              QStringLiteral("Soustruh|1|1|Víko \"A\"; velké|1|Soustružení|2|0|40|0:00:00|0:00:40|40"));
    for (const QStringList& radek : radky) EXPECT_EQ(radek.size(), radky[0].size());
}

// Python's csv module reads the file as a spreadsheet program would, each row back as JSON.
TEST_F(PracovniListy, CsvPrectenyNezavislouCteckouDaStejneBunky) {
    const QString csv = zadani.soubor(QStringLiteral("rozvrh.csv"));
    compute::ulozRozvrhCsv(listy, csv);
    const QByteArray bajty = obsahSouboru(csv);
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBFStroj;")) << "byte-order mark, then the header";
    EXPECT_TRUE(bajty.contains("\"Víko \"\"A\"\"; velké\"")) << "the product's name quoted";
    EXPECT_EQ(bajty.count("\r\n"), 5);
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"),
                  csv});
    ASSERT_TRUE(python.waitForFinished(10000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray precteno = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    const QList<QStringList> radky = compute::radkyRozvrhu(listy);
    ASSERT_EQ(precteno.size(), radky.size());
    for (qsizetype r = 0; r < radky.size(); ++r) {
        QStringList bunky;
        for (const QJsonValue& bunka : precteno[r].toArray()) bunky << bunka.toString();
        EXPECT_EQ(bunky.join(QLatin1Char('|')), radky[r].join(QLatin1Char('|'))) << "row " << r;
    }
}

// Names a spreadsheet would run as formulas are written as text, behind an apostrophe, and
// read back as they are.
TEST_F(PracovniListy, CsvVzorecZapiseJakoText) {
    listy.listy[0].stroj = QStringLiteral("-Soustruh");
    listy.listy[0].polozky[0].vyrobek = QStringLiteral("=1+1");
    listy.listy[0].polozky[0].operace = QStringLiteral("@SUM(1)");
    const QString csv = zadani.soubor(QStringLiteral("rozvrh.csv"));
    compute::ulozRozvrhCsv(listy, csv);
    const QByteArray bajty = obsahSouboru(csv);
    EXPECT_TRUE(bajty.contains("\r\n'-Soustruh;1;1;'=1+1;1;'@SUM(1);")) << bajty.toStdString();
    EXPECT_EQ(data::prectiCsv(bajty).radky, compute::radkyRozvrhu(listy));
}

// A disk that fills up while the file is written: the message names the file and the reason,
// and the file written before stays whole.
TEST_F(PracovniListy, ZaplnenyDiskNechaPredchoziSouborCely) {
    const std::pair<QString, std::function<void(const QString&)>> vystupy[] = {
        {QStringLiteral("rozvrh.csv"), [&](const QString& cesta) { compute::ulozRozvrhCsv(listy, cesta); }},
        {QStringLiteral("listy.pdf"), [&](const QString& cesta) { compute::ulozListyPdf(listy, cesta); }},
    };
    for (const auto& [jmeno, uloz] : vystupy) {
        SCOPED_TRACE(jmeno.toStdString());
        const QString cesta = zadani.soubor(jmeno);
        uloz(cesta);
        const QByteArray cely = obsahSouboru(cesta);
        listy.listy.pop_back();
        data::nastavHlidaceZapisu([](const char* bod) { return std::string(bod) == "zápis" ? ENOSPC : 0; });
        try {
            uloz(cesta);
            ADD_FAILURE() << "no Chyba";
        } catch (const Chyba& chyba) {
            EXPECT_EQ(QString::fromUtf8(chyba.what()),
                      QStringLiteral("Soubor „%1“ nelze zapsat: disk je plný.").arg(jmeno));
        }
        data::nastavHlidaceZapisu({});
        EXPECT_EQ(obsahSouboru(cesta), cely);
        listy = compute::pracovniListy(vysledek);
    }
}

TEST_F(PracovniListy, PdfMaStranuNaStrojSHlavickouACasy) {
    const QString pdf = zadani.soubor(QStringLiteral("listy.pdf"));
    compute::ulozListyPdf(listy, pdf);
    const QStringList stranky = strankyPdf(pdf);
    ASSERT_EQ(stranky.size(), 2);
    for (qsizetype i = 0; i < stranky.size(); ++i) {
        const QString& strana = stranky[i];
        const compute::ListStroje& list = listy.listy[std::size_t(i)];
        EXPECT_TRUE(strana.contains(QStringLiteral("Pracovní list : ") + list.stroj)) << strana.toStdString();
        for (const QString& hlavicka :
             {QStringLiteral("22.12.2026"), QStringLiteral("Standartní Tabu Search metoda"),
              QStringLiteral("Celkový čas výroby : ") + hms(hodnota)})
            EXPECT_TRUE(strana.contains(hlavicka)) << hlavicka.toStdString();
        EXPECT_TRUE(strana.contains(QStringLiteral("Strana %1 z 2").arg(i + 1)));
        EXPECT_FALSE(strana.contains(QStringLiteral("Lis bez práce")));
        // The operations in their order, each with its product and its times.
        qsizetype odkud = 0;
        for (const compute::PolozkaListu& p : list.polozky) {
            const QRegularExpression radek(
                QStringLiteral("%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+\\(%6 s\\)\\s+%7\\s+\\(%8 s\\)")
                    .arg(p.pozice)
                    .arg(QRegularExpression::escape(p.vyrobek), QRegularExpression::escape(p.operace))
                    .arg(p.kusy)
                    .arg(hms(p.zacatek))
                    .arg(p.zacatek)
                    .arg(hms(p.konec))
                    .arg(p.konec));
            const auto m = radek.match(strana, odkud);
            ASSERT_TRUE(m.hasMatch()) << radek.pattern().toStdString() << "\n" << strana.toStdString();
            odkud = m.capturedEnd();
        }
        EXPECT_TRUE(strana.contains(QStringLiteral("Celkové prostoje stroje : ") + hms(list.prostoje)));
    }
}

TEST_F(PracovniListy, StrojSMnohaOperacemiPokracujeNaDalsichStrankach) {
    compute::ListStroje dlouhy = listy.listy[0];
    dlouhy.stroj = QStringLiteral("Dlouhý stroj");
    dlouhy.polozky.clear();
    for (int i = 1; i <= 90; ++i)
        dlouhy.polozky.push_back(
            {i, 1, QStringLiteral("Výrobek %1").arg(i), i, QStringLiteral("Op"), 1, i * 10, i * 10 + 10, 10});
    listy.listy.push_back(dlouhy);
    const QString pdf = zadani.soubor(QStringLiteral("dlouhe.pdf"));
    compute::ulozListyPdf(listy, pdf);
    const QStringList stranky = strankyPdf(pdf);
    ASSERT_GE(stranky.size(), 4) << "90 operations fit on one page";
    const qsizetype celkem = stranky.size();
    QString dlouhe;
    for (qsizetype i = 2; i < celkem; ++i) {
        EXPECT_TRUE(stranky[i].contains(QStringLiteral("Pracovní list : Dlouhý stroj")));
        EXPECT_EQ(stranky[i].contains(QStringLiteral("(pokračování)")), i > 2);
        EXPECT_TRUE(stranky[i].contains(QStringLiteral("Strana %1 z %2").arg(i + 1).arg(celkem)));
        EXPECT_EQ(stranky[i].contains(QStringLiteral("Celkový čas stroje")), i + 1 == celkem);
        dlouhe += stranky[i];
    }
    // Every operation once, in order.
    qsizetype odkud = 0;
    for (int i = 1; i <= 90; ++i) {
        const qsizetype kde = dlouhe.indexOf(QStringLiteral("Výrobek %1 ").arg(i), odkud);
        ASSERT_GE(kde, 0) << "operation " << i;
        odkud = kde;
        EXPECT_EQ(dlouhe.count(QRegularExpression(QStringLiteral("Výrobek %1\\s").arg(i))), 1) << i;
    }
}
