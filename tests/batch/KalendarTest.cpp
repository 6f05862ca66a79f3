// The batch program's outputs on the workshop's calendar: the schedule sheet's dates and times
// checked against a walk of the calendar's rules written here, the folder's kalendar.txt as
// the default, --kalendar before it, no default for a sheet, malformed calendars refused by
// their lines, and the report unchanged by any calendar.
#include "tests/batch/Program.h"
#include "tests/support/TextPdf.h"

#include "data/Csv.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

// The calendar of the tests, as its file says it ...
const QByteArray dilna(
    "# Pracovní doba dílny\n"
    "začátek 8.1.2027 10:00\n"
    "po-pá 6:00-14:00 14:30-22:00\n"
    "so 6:00-12:00\n"
    "volno 11.1.2027\n");

// ... and as the rules read it: the plan starts on Friday 8 January 2027 at 10:00; Monday to
// Friday work 6:00-14:00 and 14:30-22:00, Saturday 6:00-12:00, Sunday not at all; Monday
// 11 January is a day off.
class ChuzeKalendare {
public:
    ChuzeKalendare() {
        const QDateTime zacatek(QDate(2027, 1, 8), QTime(10, 0), Qt::UTC);
        const std::vector<std::pair<QTime, QTime>> vsedni{{QTime(6, 0), QTime(14, 0)},
                                                          {QTime(14, 30), QTime(22, 0)}};
        const std::vector<std::pair<QTime, QTime>> sobota{{QTime(6, 0), QTime(12, 0)}};
        for (QDate den = zacatek.date(); den < QDate(2027, 3, 1); den = den.addDays(1)) {
            if (den == QDate(2027, 1, 11) || den.dayOfWeek() == 7)
                continue;
            for (const auto& [od, do_] : den.dayOfWeek() == 6 ? sobota : vsedni) {
                const QDateTime konec(den, do_, Qt::UTC);
                if (konec > zacatek)
                    useky_.push_back({std::max(QDateTime(den, od, Qt::UTC), zacatek), konec});
            }
        }
    }

    // The earliest moment at which t working seconds have passed since the start.
    QDateTime konec(qint64 t) const {
        qint64 odpracovano = 0;
        for (const auto& [od, do_] : useky_) {
            const qint64 delka = od.secsTo(do_);
            if (odpracovano + delka >= t)
                return od.addSecs(t - odpracovano);
            odpracovano += delka;
        }
        return {};
    }

    // The earliest moment inside a working interval at which t working seconds have passed:
    // at an interval's end, the start of the next one.
    QDateTime zacatek(qint64 t) const {
        qint64 odpracovano = 0;
        for (const auto& [od, do_] : useky_) {
            const qint64 delka = od.secsTo(do_);
            if (odpracovano + delka > t)
                return od.addSecs(t - odpracovano);
            odpracovano += delka;
        }
        return {};
    }

private:
    std::vector<std::pair<QDateTime, QDateTime>> useky_;
};

QString proTabulku(const QDateTime& okamzik) {
    return okamzik.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Ten pieces of one product through four machines, each with its one operation: every method
// times it the same, 0 to 99000 s. Turning ends at Friday's 14:00 and milling starts at the shift's end;
// grinding ends with Saturday's half day, and packing begins after Sunday and the day off.
VstupniTabulky retez() {
    VstupniTabulky z;
    z.stroje = {{1, "Soustruh", 0}, {2, "Fréza", 0}, {3, "Bruska", 0}, {4, "Balírna", 0}};
    z.vyrobky = {{1, "Hřídel", 10}};
    z.operace = {{1, 1, 1, 1440, "Soustružení", 1},
                 {2, 2, 1, 3420, "Frézování", 2},
                 {3, 3, 1, 1440, "Broušení", 3},
                 {4, 4, 1, 3600, "Balení", 4}};
    return z;
}

void zapisSoubor(const QString& cesta, const QByteArray& bajty) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
}

QList<QStringList> radkyCsv(const QString& cesta) { return data::prectiCsv(obsah(cesta)).radky; }

// The report with the run's duration blanked, so that two runs compare by their schedules.
QByteArray sestavaBezDoby(const QString& cesta) {
    QByteArray bajty = obsah(cesta);
    const qsizetype kde = bajty.indexOf("Čas výpočtu : ");
    return kde < 0 ? bajty : bajty.remove(kde, bajty.indexOf("\r\n", kde) - kde);
}

const QStringList vystupy{"--metoda",     "tabu",       "--kroky", "20",        "--zapisovat",
                          "--rozvrh-csv", "rozvrh.csv", "--gantt", "gantt.png", "--pracovni-listy",
                          "listy.pdf"};

}  // namespace

// The folder's kalendar.txt puts the sheet, the work lists and the chart on the calendar; the
// report stays as a run without a calendar writes it.
TEST(KalendarDavky, RozvrhCsvPodleKalendareSlozky) {
    SlozkaVypoctu s;
    s.zapis(retez());
    zapisSoubor(s.soubor("kalendar.txt"), dilna);
    const KonecProgramu k = s.spust(vystupy);
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();

    const QList<QStringList> radky = radkyCsv(s.soubor("rozvrh.csv"));
    ASSERT_EQ(radky.size(), 5);
    EXPECT_EQ(radky[0].mid(12),
              (QStringList{QStringLiteral("Začátek (datum a čas)"), QStringLiteral("Konec (datum a čas)")}));
    const ChuzeKalendare chuze;
    for (qsizetype r = 1; r < radky.size(); ++r) {
        ASSERT_EQ(radky[r].size(), 14);
        EXPECT_EQ(radky[r][12], proTabulku(chuze.zacatek(radky[r][7].toLongLong()))) << "row " << r;
        EXPECT_EQ(radky[r][13], proTabulku(chuze.konec(radky[r][8].toLongLong()))) << "row " << r;
    }
    // The same by hand, for the cases that matter.
    const std::array<std::array<const char*, 4>, 4> ocekavane{{
        {"0", "14400", "2027-01-08 10:00:00", "2027-01-08 14:00:00"},      // ends at the shift's end
        {"14400", "48600", "2027-01-08 14:30:00", "2027-01-09 08:00:00"},  // starts after the break
        {"48600", "63000", "2027-01-09 08:00:00", "2027-01-09 12:00:00"},  // Saturday's half day
        {"63000", "99000", "2027-01-12 06:00:00", "2027-01-12 16:30:00"},  // after Sunday and the day off
    }};
    constexpr std::array<qsizetype, 4> sloupce{7, 8, 12, 13};
    for (std::size_t i = 0; i < ocekavane.size(); ++i)
        for (std::size_t j = 0; j < sloupce.size(); ++j)
            EXPECT_EQ(radky[qsizetype(i) + 1][sloupce[j]], QString::fromUtf8(ocekavane[i][j]))
                << "row " << i + 1;

    const QStringList stranky = strankyPdf(s.soubor("listy.pdf"));
    ASSERT_EQ(stranky.size(), 4);
    EXPECT_TRUE(stranky[3].contains("út 12.1.2027 6:00")) << stranky[3].toStdString();
    EXPECT_TRUE(stranky[3].contains("Začátek plánu : pá 8.1.2027 10:00")) << stranky[3].toStdString();
    EXPECT_FALSE(QImage(s.soubor("gantt.png"), "PNG").isNull());

    SlozkaVypoctu bez;
    bez.zapis(retez());
    ASSERT_EQ(bez.spust(vystupy).kod, 0);
    EXPECT_EQ(sestavaBezDoby(s.soubor("vysledek.txt")), sestavaBezDoby(bez.soubor("vysledek.txt")));
    EXPECT_EQ(obsah(s.soubor("Prubeh.txt")), obsah(bez.soubor("Prubeh.txt")));
    // Without a calendar the sheet is byte for byte what it was before calendars.
    EXPECT_EQ(
        obsah(bez.soubor("rozvrh.csv")),
        QByteArray("\xEF\xBB\xBFStroj;Pořadí na stroji;Číslo výrobku;Výrobek;Číslo operace;Operace;Kusy;"
                   "Začátek (s);Konec (s);Začátek;Konec;Doba zpracování (s)\r\n"
                   "Soustruh;1;1;Hřídel;1;Soustružení;10;0;14400;0:00:00;4:00:00;14400\r\n"
                   "Fréza;1;1;Hřídel;2;Frézování;10;14400;48600;4:00:00;13:30:00;34200\r\n"
                   "Bruska;1;1;Hřídel;3;Broušení;10;48600;63000;13:30:00;17:30:00;14400\r\n"
                   "Balírna;1;1;Hřídel;4;Balení;10;63000;99000;17:30:00;1 3:30:00;36000\r\n"));
}

// --kalendar names the calendar over the folder's; a sheet has no folder of its own, so only
// --kalendar puts it on a calendar.
TEST(KalendarDavky, VolbaKalendarAListBezVychozihoKalendare) {
    SlozkaVypoctu s;
    s.zapis(retez());
    zapisSoubor(s.soubor("kalendar.txt"), dilna);
    zapisSoubor(s.soubor("jiny.txt"), "začátek 4.1.2027 0:00\npo-ne 0:00-24:00\n");
    ASSERT_EQ(s.spust(QStringList(vystupy) << "--kalendar"
                                           << "jiny.txt")
                  .kod,
              0);
    EXPECT_EQ(radkyCsv(s.soubor("rozvrh.csv")).value(4).value(13), "2027-01-05 03:30:00");

    const KonecProgramu zapis = s.spust({"--zapsat-csv", "zadani.csv"});
    ASSERT_EQ(zapis.kod, 0) << zapis.chyby.toStdString();
    ASSERT_EQ(s.spust(QStringList(vystupy) << "--csv"
                                           << "zadani.csv")
                  .kod,
              0);
    EXPECT_EQ(radkyCsv(s.soubor("rozvrh.csv")).value(1).size(), 12) << "the sheet took the folder's calendar";
    ASSERT_EQ(s.spust(QStringList(vystupy) << "--csv"
                                           << "zadani.csv"
                                           << "--kalendar=kalendar.txt")
                  .kod,
              0);
    EXPECT_EQ(radkyCsv(s.soubor("rozvrh.csv")).value(4).value(12), "2027-01-12 06:00:00");
}

// A calendar that cannot be read is refused naming the file and the line, before anything is
// written (status 2).
TEST(KalendarDavky, ChybnyKalendarOdmitneSRadkem) {
    struct Pripad {
        const char* nazev;
        QByteArray obsah;  // of the folder's kalendar.txt; empty: none
        QStringList argumenty;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"folder's",
         "začátek 8.1.2027 10:00\npo-pá 6:00-14:00\nso 6:00-12:60\n",
         {},
         "kalendar.txt“ nelze načíst: Řádek 3: čas 12:60 má minuty větší než 59."},
        {"named", "", {"--kalendar", "kalendar.txt"}, "„kalendar.txt“ nelze přečíst"},
        {"named over a good one",
         dilna,
         {"--kalendar", "spatny.txt"},
         "Řádek 2: datum 30.2.2027 neexistuje."},
        {"without hours", "# nic\nzačátek 8.1.2027 10:00\n", {}, "Kalendář nemá žádnou pracovní dobu."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SlozkaVypoctu s;
        s.zapis(retez());
        if (!p.obsah.isEmpty())
            zapisSoubor(s.soubor("kalendar.txt"), p.obsah);
        zapisSoubor(s.soubor("spatny.txt"), "začátek 8.1.2027 10:00\nvolno 30.2.2027\n");
        const KonecProgramu k = s.spust(QStringList(vystupy) << p.argumenty);
        EXPECT_EQ(k.kod, 2);
        EXPECT_TRUE(k.chyby.contains("koldrava-vypocet: ")) << k.chyby.toStdString();
        EXPECT_TRUE(QString(k.chyby).replace('\n', ' ').contains(p.zprava)) << k.chyby.toStdString();
        for (const char* soubor : {"vysledek.txt", "Prubeh.txt", "rozvrh.csv", "listy.pdf", "gantt.png"})
            EXPECT_FALSE(QFile::exists(s.soubor(soubor))) << soubor;
    }
}
