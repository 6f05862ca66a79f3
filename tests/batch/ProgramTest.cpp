// The real program on table files written by the tests: the report and log bytes, the exit
// statuses, the messages about bad input.
#include "tests/batch/Program.h"
#include "tests/support/TextPdf.h"

#include "compute/TextovySoubor.h"
#include "compute/Sestava.h"
#include "compute/Vypocet.h"
#include "data/Csv.h"
#include "data/Uloziste.h"
#include "engine/TextyVypoctu.h"
#include "tests/engine/podpora/Ulohy.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Two machines (numbered 1 and 3) and two products with two operations each. In table order
// machine 3 makes the second operation of "Hřídel" before the first of "Kolo": 21 s, idle 12 s.
// Swapping machine 3's queue gives the unique best schedule, 13 s without any idle time;
// swapping machine 1's queue deadlocks.
VstupniTabulky dvaStroje() {
    VstupniTabulky z;
    z.stroje = {{1, "Soustruh", 1}, {3, "Fréza", 2}};
    z.vyrobky = {{1, "Hřídel", 1}, {2, "Kolo", 2}};
    z.operace = {{1, 1, 1, 3, "Řezání", 1},
                 {2, 3, 1, 2, "Broušení", 2},
                 {3, 3, 2, 1, "Vrtání", 1},
                 {4, 1, 2, 4, "Frézování", 2}};
    return z;
}

const QString sedm(7, QLatin1Char(' '));
const QString dvanact(12, QLatin1Char(' '));

QStringList blokyNejlepsiho() {
    return {
        sedm + "Jméno stroje : Soustruh",
        sedm + "Seřizovací čas stroje : 1",
        dvanact + "Výrobek č.1 : Hřídel   -   Operace č.1 : Řezání   -   čas : 4  -  začne 0s a skončí 4s",
        dvanact + "Výrobek č.2 : Kolo   -   Operace č.4 : Frézování   -   čas : 9  -  začne 4s a skončí 13s",
        sedm + "Celkový čas stroje : 13",
        sedm + "Celkové prostoje stroje : 0",
        "",
        sedm + "Jméno stroje : Fréza",
        sedm + "Seřizovací čas stroje : 2",
        dvanact + "Výrobek č.2 : Kolo   -   Operace č.3 : Vrtání   -   čas : 4  -  začne 0s a skončí 4s",
        dvanact + "Výrobek č.1 : Hřídel   -   Operace č.2 : Broušení   -   čas : 4  -  začne 4s a skončí 8s",
        sedm + "Celkový čas stroje : 8",
        sedm + "Celkové prostoje stroje : 0",
        "",
    };
}

// The report of the best schedule after a run with the given method lines (A4, or A4 to A4b).
QByteArray sestavaNejlepsiho(const QStringList& metoda, bool prostoje, int nejlepsi, const RadekVysledku& r,
                             const QString& datum) {
    QStringList radky{"",
                      QString(42, QLatin1Char(' ')) + "Výsledek hledání " +
                          (prostoje ? "nejmenších prostujů" : "nejkratšího výrobního času"),
                      ""};
    radky << metoda;
    radky << sedm + "Datum výpočtu : " + datum << sedm + "Čas výpočtu : " + r.trvani
          << sedm + "Počet kroků : " + QString::number(r.kroky)
          << sedm + "Dosažený čas : " + QString::number(nejlepsi) << "";
    radky << blokyNejlepsiho();
    return radkyWindows1250(radky);
}

const QString metodaTabu = sedm + "Použitá metoda : Standartní Tabu Search metoda";

QString dnes() { return compute::kratkeDatum(QDate::currentDate()); }

bool existuje(const SlozkaVypoctu& s, const char* jmeno) { return QFile::exists(s.soubor(jmeno)); }

}  // namespace

// Each method's report: the heading by objective, the method text (with the temperature and
// iterations as typed for annealing), the run's figures, and the best schedule's blocks.
TEST(Program, SestavaVysledkuPoKazdeMetode) {
    struct Pripad {
        QStringList argumenty;
        QStringList metoda;  // lines A4 (with A4a, A4b)
        bool prostoje;
        int nejlepsi;
    };
    const Pripad pripady[] = {
        {{"--metoda", "vsechno"}, {sedm + "Použitá metoda : Řešení se procházela postupně"}, false, 13},
        {{"--metoda", "lokalni"}, {sedm + "Použitá metoda : Lokální minimum nejstrmějšího spádu"}, false, 13},
        {{"--metoda", "lokalni", "--spad", "nahodny", "--seed", "4", "--kroky", "300"},
         {sedm + "Použitá metoda : Lokální minimum náhodného spádu"},
         false,
         13},
        {{"--metoda", "zihani", "--teplota", "0100", "--iterace", " 5", "--seed", "7", "--kroky", "300"},
         {sedm + "Použitá metoda :  Simulované žíhání", "         Teplota : 0100",
          "         Počet interací :  5"},
         false,
         13},
        {{"--metoda", "tabu", "--kroky", "40", "--sousedstvi", "shift"}, {metodaTabu}, false, 13},
        {{"--metoda", "tabu", "--kroky", "40", "--kriterium", "prostoje"}, {metodaTabu}, true, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        SlozkaVypoctu s;
        s.zapis(dvaStroje());
        const QString datum = dnes();
        const KonecProgramu k = s.spust(p.argumenty);
        ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
        const RadekVysledku r = prectiRadekVysledku(k.vystup);
        EXPECT_EQ(r.nejlepsi, p.nejlepsi) << k.vystup.toStdString();
        EXPECT_GT(r.kroky, 0);

        EXPECT_EQ(obsah(s.soubor("vysledek.txt")),
                  sestavaNejlepsiho(p.metoda, p.prostoje, p.nejlepsi, r, datum));
        EXPECT_EQ(obsah(s.soubor("Prubeh.txt")), QByteArray()) << "the log is emptied, not written";
    }
}

// The report's date: the Czech short date where the system has no locale of its own (C,
// POSIX), the short date of a locale that is set otherwise.
TEST(Program, DatumVypoctuPodleMistnihoNastaveni) {
    struct VratLcAll {
        QByteArray puvodni = qgetenv("LC_ALL");
        ~VratLcAll() { puvodni.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", puvodni); }
    } vrat;
    const QDate den = QDate::currentDate();
    const std::pair<const char*, QString> pripady[] = {
        {"C", den.toString(QStringLiteral("dd.MM.yyyy"))},
        {"POSIX", den.toString(QStringLiteral("dd.MM.yyyy"))},
        {"en_US.UTF-8", den.toString(QStringLiteral("M/d/yy"))},
    };
    for (const auto& [mistni, datum] : pripady) {
        SCOPED_TRACE(mistni);
        qputenv("LC_ALL", mistni);
        SlozkaVypoctu s;
        s.zapis(dvaStroje());
        ASSERT_EQ(s.spust({}).kod, 0);
        const QByteArray radek = radkyWindows1250({sedm + "Datum výpočtu : " + datum});
        EXPECT_TRUE(obsah(s.soubor("vysledek.txt")).contains(radek))
            << obsah(s.soubor("vysledek.txt")).toStdString();
    }
}

// Eleven machines, each with one operation of a product of its own (9999 pieces x 9999 s,
// setup 9999 s): the sum of all times fits in 32 bits and no machine waits for another, so
// both objectives are computed.
TEST(Program, VelkeNezavisleOperacePodObemaKriterii) {
    VstupniTabulky z;
    for (int i = 1; i <= 11; ++i) {
        z.stroje.push_back({i, "m" + std::to_string(i), 9999});
        z.vyrobky.push_back({i, "v" + std::to_string(i), 9999});
        z.operace.push_back({i, i, i, 9999, "o" + std::to_string(i), 1});
    }
    const std::pair<QStringList, int> pripady[] = {{{}, 99'990'000}, {{"--kriterium", "prostoje"}, 0}};
    for (const auto& [argumenty, nejlepsi] : pripady) {
        SCOPED_TRACE(argumenty.join(' ').toStdString());
        SlozkaVypoctu s;
        s.zapis(z);
        const KonecProgramu k = s.spust(argumenty);
        ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
        EXPECT_EQ(prectiRadekVysledku(k.vystup).nejlepsi, nejlepsi) << k.vystup.toStdString();
    }
}

// Tables copied from another system may have names in other cases.
TEST(Program, TabulkySeNajdouBezOhleduNaVelikostPismen) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    for (const char* jmeno : {"mashiny.dbf", "vyrobky.dbf", "operace.dbf"})
        ASSERT_TRUE(QFile::rename(s.soubor(jmeno), s.soubor(QString::fromLatin1(jmeno).toUpper())));
    const KonecProgramu k = s.spust({"--metoda", "vsechno"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(prectiRadekVysledku(k.vystup).nejlepsi, 13);
}

TEST(Program, SestavaJeVeWindows1250) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    ASSERT_EQ(s.spust({}).kod, 0);
    const QByteArray bajty = obsah(s.soubor("vysledek.txt"));
    EXPECT_TRUE(bajty.contains("V\xFDsledek hled\xE1n\xED "));  // "Výsledek hledání "
    EXPECT_TRUE(bajty.contains("Fr\xE9za\r\n"));                // "Fréza"
    EXPECT_TRUE(
        bajty.contains("H\xF8\xED"
                       "del   -   Operace"));  // "Hřídel"
    EXPECT_FALSE(bajty.contains('\xC3')) << "no UTF-8 in the report";
}

// The tables are only read: a saved-input folder stays as it was, and the files go to --vystup.
TEST(Program, SlozkaSeZadanimZustaneBezeZmeny) {
    SlozkaVypoctu s;
    ASSERT_TRUE(QDir(s.cesta()).mkpath("ZADANI_2"));
    ASSERT_TRUE(QDir(s.cesta()).mkpath("ven"));
    zapisZadani(s.soubor("ZADANI_2"), dvaStroje());
    QDir zadani(s.soubor("ZADANI_2"));
    std::map<QString, QByteArray> pred;
    for (const QString& soubor : zadani.entryList(QDir::Files)) pred[soubor] = obsah(zadani.filePath(soubor));
    ASSERT_EQ(pred.size(), 3u);

    const KonecProgramu k = s.spust({"ZADANI_2", "--vystup", "ven", "--zapisovat"});
    EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
    std::map<QString, QByteArray> po;
    for (const QString& soubor : zadani.entryList(QDir::Files)) po[soubor] = obsah(zadani.filePath(soubor));
    EXPECT_EQ(po, pred);
    EXPECT_TRUE(QFile::exists(s.soubor("ven/vysledek.txt")));
    EXPECT_TRUE(QFile::exists(s.soubor("ven/Prubeh.txt")));
    EXPECT_FALSE(existuje(s, "vysledek.txt"));
}

// A product whose second operation stands ahead of its first on the same machine can never be
// timed: the run finds nothing, the report stays the input report, and the status is 1.
TEST(Program, BezReseniZustaneSestavaZadani) {
    VstupniTabulky z;
    z.stroje = {{1, "Lis", 5}};
    z.vyrobky = {{1, "Víko", 3}};
    z.operace = {{1, 1, 1, 2, "Lisování", 2}, {2, 1, 1, 4, "Stříhání", 1}};
    SlozkaVypoctu s;
    s.zapis(z);
    const KonecProgramu k = s.spust({"--metoda", "tabu", "--kroky", "10"});
    EXPECT_EQ(k.kod, 1);
    EXPECT_EQ(prectiRadekVysledku(k.vystup).nejlepsi, -1) << k.vystup.toStdString();
    EXPECT_TRUE(k.chyby.endsWith("Nepodařilo se najit žádné řešení !!!\n")) << k.chyby.toStdString();
    EXPECT_EQ(
        obsah(s.soubor("vysledek.txt")),
        radkyWindows1250({"", sedm + "Jméno stroje : Lis", sedm + "Seřizovací čas stroje : 5",
                          dvanact + "Výrobek č.1 : Víko   -   Operace č.1 : Lisování   -   čas : 11",
                          dvanact + "Výrobek č.1 : Víko   -   Operace č.2 : Stříhání   -   čas : 17", ""}));
}

TEST(Program, NadZadanymCasemUpozorni) {
    for (const auto& [cil, upozorneni] : {std::pair{"12", true}, std::pair{"13", false}}) {
        SCOPED_TRACE(cil);
        SlozkaVypoctu s;
        s.zapis(dvaStroje());
        const KonecProgramu k = s.spust({"--metoda", "lokalni", "--hledany-cas", cil});
        EXPECT_EQ(k.kod, 0);
        EXPECT_EQ(k.chyby.contains("Řešení bylo nalezeno, bohužel je větší než zadaný čas !!!"), upozorneni)
            << k.chyby.toStdString();
    }
}

// Bad usage and bad input: status 2, one message naming the option, the file or the record,
// nothing written.
TEST(Program, ChybnyVstupNeboVolby) {
    struct Pripad {
        const char* nazev;
        std::function<void(const SlozkaVypoctu&)> priprav;
        QStringList argumenty;
        QString zprava;
    };
    const auto zadani = [](VstupniTabulky z) { return [z](const SlozkaVypoctu& s) { s.zapis(z); }; };
    VstupniTabulky ciziVyrobek = dvaStroje();
    ciziVyrobek.operace[2].IDV = 9;
    VstupniTabulky mezera = dvaStroje();
    mezera.operace[3].IDO_Z_IDV = 3;
    VstupniTabulky bezOperaci = dvaStroje();
    bezOperaci.operace.clear();
    const auto poskod = [](const char* soubor, QByteArray bajty) {
        return [soubor, bajty](const SlozkaVypoctu& s) {
            s.zapis(dvaStroje());
            QFile f(s.soubor(soubor));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bajty);
        };
    };

    const Pripad pripady[] = {
        {"number",
         zadani(dvaStroje()),
         {"--kroky", "0"},
         "Volba --kroky: \"0\" není celé číslo od 1 do 2147483647."},
        {"too large",
         zadani(dvaStroje()),
         {"--doba", "2147483648"},
         "Volba --doba: \"2147483648\" není celé číslo od 1 do 2147483647."},
        {"option",
         zadani(dvaStroje()),
         {"--metoda", "genetika"},
         "Volba --metoda: neznámá hodnota \"genetika\" (možné: vsechno, lokalni, zihani, tabu, vse)."},
        {"folder", zadani(dvaStroje()), {"neni"}, "Složka se zadáním „neni“ neexistuje."},
        {"output folder", zadani(dvaStroje()), {"--vystup", "neni"}, "Výstupní složka „neni“ neexistuje."},
        {"missing table",
         [](const SlozkaVypoctu& s) {
             s.zapis(dvaStroje());
             QFile::remove(s.soubor("operace.dbf"));
         },
         {},
         "operace.dbf“ neexistuje."},
        {"damaged table", poskod("vyrobky.dbf", "toto není tabulka"), {}, "vyrobky.dbf"},
        {"short table", poskod("mashiny.dbf", QByteArray("\x03\x7c\x01\x01", 4)), {}, "mashiny.dbf"},
        {"missing product",
         zadani(ciziVyrobek),
         {},
         "Operace č. 3 „Vrtání“ patří k výrobku č. 9, který v tabulce výrobků není. Výpočet nelze provést."},
        {"order gap",
         zadani(mezera),
         {},
         "Operace č. 4 „Frézování“ má pořadí 3, ale výrobek č. 2 nemá operaci s pořadím 2. Výpočet nelze "
         "provést."},
        {"no operations", zadani(bezOperaci), {}, "Neexistují žádné operace, není co počítat !!"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SlozkaVypoctu s;
        p.priprav(s);
        const KonecProgramu k = s.spust(p.argumenty);
        EXPECT_EQ(k.kod, 2);
        EXPECT_EQ(k.vystup, "");
        EXPECT_TRUE(k.chyby.startsWith("koldrava-vypocet: ")) << k.chyby.toStdString();
        EXPECT_TRUE(k.chyby.contains(p.zprava)) << k.chyby.toStdString();
        EXPECT_EQ(k.chyby.count('\n'), 1) << k.chyby.toStdString();
        EXPECT_FALSE(existuje(s, "vysledek.txt"));
        EXPECT_FALSE(existuje(s, "Prubeh.txt"));
    }
}

// The input of dvaStroje as a sheet: the machines and the products on rows of their own in
// their order, then the operations in theirs.
QByteArray listDvouStroju() {
    return QStringLiteral(
               "\uFEFFVýrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n"
               ";;;;Soustruh;1;\r\n"
               ";;;;Fréza;2;\r\n"
               "Hřídel;1;;;;;\r\n"
               "Kolo;2;;;;;\r\n"
               "Hřídel;1;1;Řezání;Soustruh;1;3\r\n"
               "Hřídel;1;2;Broušení;Fréza;2;2\r\n"
               "Kolo;2;1;Vrtání;Fréza;2;1\r\n"
               "Kolo;2;2;Frézování;Soustruh;1;4\r\n")
        .toUtf8();
}

std::map<QString, QByteArray> souborySlozky(const QString& cesta) {
    std::map<QString, QByteArray> soubory;
    const QDir slozka(cesta);
    for (const QString& soubor : slozka.entryList(QDir::Files))
        soubory[soubor] = obsah(slozka.filePath(soubor));
    return soubory;
}

// The tables written out as a sheet, the sheet written as tables and computed on: the same
// tables either way, the same report as on the folder, and nothing computed while writing.
TEST(Program, ZadaniJakoListATabulky) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    KonecProgramu k = s.spust({"--zapsat-csv", "list.csv", "--zapsat-tabulky", "ze_slozky"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(k.vystup, "");
    EXPECT_EQ(obsah(s.soubor("list.csv")), listDvouStroju());
    EXPECT_FALSE(existuje(s, "vysledek.txt"));
    EXPECT_FALSE(existuje(s, "Prubeh.txt"));

    k = s.spust({"--csv", "list.csv", "--zapsat-tabulky", "z_listu", "--zapsat-csv", "znovu.csv"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    const std::map<QString, QByteArray> tabulky = souborySlozky(s.soubor("ze_slozky"));
    EXPECT_EQ(tabulky.size(), 3u);
    EXPECT_EQ(souborySlozky(s.soubor("z_listu")), tabulky);
    EXPECT_EQ(obsah(s.soubor("znovu.csv")), listDvouStroju());

    SlozkaVypoctu jen;
    QFile list(jen.soubor("list.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(listDvouStroju());
    list.close();
    const QString datum = dnes();
    k = jen.spust({"--csv", "list.csv", "--metoda", "tabu", "--kroky", "40"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    const RadekVysledku r = prectiRadekVysledku(k.vystup);
    EXPECT_EQ(obsah(jen.soubor("vysledek.txt")), sestavaNejlepsiho({metodaTabu}, false, 13, r, datum));
    EXPECT_EQ(souborySlozky(jen.cesta()).size(), 3u) << "list.csv, vysledek.txt, Prubeh.txt";
}

// A job-shop file computed on with the critical-block search reaches the optimum of this
// small instance; written as tables, it gives the same report computed on from the folder.
TEST(Program, ZadaniJobShop) {
    SlozkaVypoctu s;
    QFile f(s.soubor("ft06.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "# ft06\n6 6\n2 1 0 3 1 6 3 7 5 3 4 6\n1 8 2 5 4 10 5 10 0 10 3 4\n2 5 3 4 5 8 0 9 1 1 4 7\n"
        "1 5 0 5 2 5 3 3 4 8 5 9\n2 9 1 3 4 5 5 4 0 3 3 1\n1 3 3 3 5 9 0 10 4 4 2 1\n");
    f.close();
    const QStringList volby{"--metoda",      "tabu", "--sousedstvi", "kriticke",
                            "--hledany-cas", "55",   "--seed",       "5"};
    KonecProgramu k = s.spust(QStringList{"--jssp", "ft06.txt"} + volby);
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    const RadekVysledku r = prectiRadekVysledku(k.vystup);
    EXPECT_EQ(r.nejlepsi, 55);
    const QByteArray sestava = obsah(s.soubor("vysledek.txt"));
    EXPECT_TRUE(sestava.contains("Stroj 5")) << "machines named by their numbers in the file";
    EXPECT_TRUE(
        sestava.contains(radkyWindows1250({QStringLiteral("Použitá metoda : Tabu search – kritické bloky")})))
        << "the report names the neighbourhood of this method";

    k = s.spust({"--jssp", "ft06.txt", "--zapsat-tabulky", "ft06"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(k.vystup, "");
    k = s.spust(QStringList{"ft06"} + volby);
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(prectiRadekVysledku(k.vystup).kroky, r.kroky) << "the same run on the same input";
    // Apart from the date and the duration ("výpočtu" in Windows-1250).
    const auto bezCasu = [](const QByteArray& text) {
        QList<QByteArray> radky = text.split('\n');
        radky.removeIf([](const QByteArray& radek) { return radek.contains("\xFDpo\xE8tu"); });
        return radky;
    };
    EXPECT_EQ(bezCasu(obsah(s.soubor("vysledek.txt"))), bezCasu(sestava));
    EXPECT_EQ(bezCasu(sestava).size(), sestava.split('\n').size() - 2);
}

// The critical blocks on the idle time: a schedule at the lower bound ends the run as optimal,
// which the line, the message and the log record say.
TEST(Program, KritickeBlokyProstojuKonciOptimem) {
    SlozkaVypoctu s;
    QFile f(s.soubor("dve.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2 2\n0 5 1 5\n0 5 1 5\n");
    f.close();
    const KonecProgramu k = s.spust({"--jssp", "dve.txt", "--metoda", "tabu", "--sousedstvi", "kriticke",
                                     "--kriterium", "prostoje", "--kroky", "100000", "--zapisovat"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    const RadekVysledku r = prectiRadekVysledku(k.vystup);
    EXPECT_EQ(r.nejlepsi, 5);
    EXPECT_TRUE(r.optimum) << k.vystup.toStdString();
    EXPECT_LT(r.kroky, 100000);
    EXPECT_TRUE(k.chyby.contains(QString::fromUtf8(TextOptima))) << k.chyby.toStdString();
    EXPECT_TRUE(obsah(s.soubor("Prubeh.txt")).endsWith(" 5 OPTIMUM"));
}

// A sheet or tables the editors could not have made: status 2, the faults named, nothing written.
TEST(Program, ChybnyListNeboZadaniKZapsani) {
    const auto jobShop = [](const char* text) {
        return [text](const SlozkaVypoctu& s) {
            QFile f(s.soubor("uloha.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
    };
    const auto list = [](const char* radky) {
        return [radky](const SlozkaVypoctu& s) {
            QFile f(s.soubor("list.csv"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("V\xC3\xBDrobek;Po\xC4\x8D"
                               "et kus\xC5\xAF;Po\xC5\x99"
                               "ad\xC3\xAD;Operace;"
                               "Stroj;Se\xC5\x99izovac\xC3\xAD \xC4\x8D"
                               "as;\xC4\x8C"
                               "as na kus\n") +
                    radky);
        };
    };
    VstupniTabulky dvaLisy = dvaStroje();
    dvaLisy.stroje[1].JMENO = "Soustruh";
    const struct {
        const char* nazev;
        std::function<void(const SlozkaVypoctu&)> priprav;
        QStringList argumenty;
        QString zprava;
    } pripady[] = {
        {"fault in the sheet",
         list("Kolo;2;1;Vrtání;Fréza;2;1 s\n"),
         {"--csv", "list.csv"},
         "Soubor „list.csv“ nelze načíst:\nŘádek 2, sloupec G (Čas na kus): není celé číslo\n"},
        {"fault in the sheet, writing",
         list("Kolo;0;;;;;\n"),
         {"--csv", "list.csv", "--zapsat-csv", "z.csv"},
         "Soubor „list.csv“ nelze načíst:\nŘádek 2, sloupec B (Počet kusů): číslo je menší než 1\n"},
        {"missing sheet",
         [](const SlozkaVypoctu&) {},
         {"--csv", "neni.csv"},
         "Soubor „neni.csv“ nelze přečíst: soubor nebo adresář neexistuje.\n"},
        {"fault in a job-shop file",
         jobShop("2 2\n0 1 1 2\n# two\n0 3 1\n"),
         {"--jssp", "uloha.txt"},
         "Soubor „uloha.txt“ nelze načíst:\nŘádek 4: má obsahovat dvojice stroj a doba, počet čísel je "
         "lichý.\n"},
        {"fault in a job-shop file, writing",
         jobShop("1 2\n0 1 2 5\n"),
         {"--jssp", "uloha.txt", "--zapsat-tabulky", "t"},
         "Soubor „uloha.txt“ nelze načíst:\nŘádek 2: stroj 2 neexistuje, stroje jsou 0 až 1.\n"},
        {"tables against the editors' rules",
         [&](const SlozkaVypoctu& s) { s.zapis(dvaLisy); },
         {"--zapsat-csv", "z.csv", "--zapsat-tabulky", "t"},
         "Zadání nelze zapsat, porušuje pravidla editorů:\n"},
        {"job-shop file against the editors' rules, writing",
         jobShop("1 1\n0 10000\n"),
         {"--jssp", "uloha.txt", "--zapsat-tabulky", "t"},
         "Zadání nelze zapsat, porušuje pravidla editorů:\nOperace 1 „Operace 1.1“: číslo je větší než "
         "9999\n"},
        {"job-shop file against the editors' rules, computing",
         jobShop("1 1\n0 10000\n"),
         {"--jssp", "uloha.txt"},
         "Zadání nelze použít, porušuje pravidla editorů:\nOperace 1 „Operace 1.1“: číslo je větší než "
         "9999\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SlozkaVypoctu s;
        p.priprav(s);
        const std::map<QString, QByteArray> pred = souborySlozky(s.cesta());
        const KonecProgramu k = s.spust(p.argumenty);
        EXPECT_EQ(k.kod, 2);
        EXPECT_EQ(k.vystup, "");
        EXPECT_TRUE(k.chyby.startsWith("koldrava-vypocet: " + p.zprava)) << k.chyby.toStdString();
        EXPECT_EQ(souborySlozky(s.cesta()), pred);
        EXPECT_FALSE(existuje(s, "t"));
    }
}

// The folder a running copy of the program works in keeps its tables: writing tables into
// it is refused as computing on it is, and works once the copy has ended.
TEST(Program, TabulkyNeprepisiSlozkuSpusteneKopie) {
    SlozkaVypoctu pracovni;
    pracovni.zapis(dvaStroje());
    SlozkaVypoctu s;
    QFile list(s.soubor("list.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(listDvouStroju().replace("Soustruh", "Lis"));
    list.close();
    const std::map<QString, QByteArray> pred = souborySlozky(pracovni.cesta());
    const QStringList argumenty{"--csv", "list.csv", "--zapsat-tabulky", pracovni.cesta()};
    {
        data::Uloziste spustena;
        spustena.zamkniSlozku(pracovni.cesta(), data::Rezim::Exkluzivni);
        const KonecProgramu k = s.spust(argumenty);
        EXPECT_EQ(k.kod, 2);
        EXPECT_TRUE(k.chyby.contains("právě pracuje jiná spuštěná kopie programu")) << k.chyby.toStdString();
        EXPECT_EQ(souborySlozky(pracovni.cesta()), pred);
    }
    const KonecProgramu k = s.spust(argumenty);
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_NE(souborySlozky(pracovni.cesta()), pred);
}

TEST(Program, NapovedaNaStandardniVystup) {
    SlozkaVypoctu s;
    const KonecProgramu k = s.spust({"--help"});
    EXPECT_EQ(k.kod, 0);
    EXPECT_TRUE(
        k.vystup.startsWith("Použití: koldrava-vypocet [volby] [SLOŽKA | --csv SOUBOR | --jssp SOUBOR]\n"));
    EXPECT_TRUE(k.vystup.contains("--metoda M"));
    EXPECT_EQ(k.chyby, "");
}

// The progress log: the best value at step 1 and after every 500 steps, one record per run.
TEST(Program, PrubehPoPetiStechKrocich) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    const KonecProgramu k = s.spust({"--metoda", "zihani", "--seed", "7", "--kroky", "1234", "--zapisovat"});
    EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(obsah(s.soubor("Prubeh.txt")), QByteArray("\r\n\r\n SIMUL  V 21 13 13 "));
}

// The eight runs in their fixed order, each from the table order; the report is that of the
// last one (tabu search).
TEST(Program, VsechnyMetodyZapisouOsmZaznamu) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    const QString datum = dnes();
    const KonecProgramu k = s.spust({"--metoda", "vse", "--seed", "3"});
    EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
    const QByteArray pet = "13 13 13 13 13 13 13 13 13 13 ";  // steps 500 to 5000
    EXPECT_EQ(obsah(s.soubor("Prubeh.txt")),
              "\r\n\r\n LOK_S  V 21 \r\n\r\n LOK_S  S 21 "
              "\r\n\r\n LOK_N  V 21 " +
                  pet + "\r\n\r\n LOK_N  S 21 " + pet + "\r\n\r\n SIMUL  V 21 " + pet +
                  "\r\n\r\n SIMUL  S 21 " + pet + "\r\n\r\n TABU  V 21 " + pet + "\r\n\r\n TABU  S 21 " +
                  pet);
    const RadekVysledku r = prectiRadekVysledku(k.vystup);
    EXPECT_EQ(r.kroky, 5000);
    EXPECT_EQ(obsah(s.soubor("vysledek.txt")), sestavaNejlepsiho({metodaTabu}, false, 13, r, datum));
    // The local minimum ends the steepest descents without its message, as in the sequence.
    EXPECT_EQ(k.chyby, "");
}

// The measurements compare the program with the engine benchmark on the same work: the square
// problem written as tables must come back from them as exactly the benchmark's problem.
TEST(Program, CtvercoveZadaniJeUlohaBenchmarku) {
    SlozkaVypoctu s;
    s.zapis(ctvercoveZadani(20, 20, 42));
    data::Uloziste uloziste;
    uloziste.PracovniAdresar = s.cesta();
    for (data::Tabulka* t : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        t->otevri(uloziste.cestaSouboru(*t), data::Rezim::JenCteni);
    const Rozvrh zTabulek = Naplneni_Zaklad(compute::nactiVstup(uloziste));
    const Rozvrh uloha = ctvercovaUloha(20, 20, 42);
    ASSERT_EQ(zTabulek.size(), uloha.size());
    for (std::size_t q = 0; q < uloha.size(); ++q) {
        ASSERT_EQ(zTabulek[q].size(), uloha[q].size()) << "machine " << q;
        for (std::size_t i = 0; i < uloha[q].size(); ++i) {
            const TZaznamOperace &a = zTabulek[q][i], &b = uloha[q][i];
            EXPECT_EQ(std::tie(a.IDO, a.IDV, a.Trvani, a.Poradi), std::tie(b.IDO, b.IDV, b.Trvani, b.Poradi))
                << "machine " << q << ", position " << i;
        }
    }
}

// --pracovni-listy and --rozvrh-csv write the best schedule's work lists, a page per machine,
// and its rows with the report's times; only when a solution was found; a file that cannot be
// written is named.
TEST(Program, PracovniListyARozvrhCsv) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    const KonecProgramu k = s.spust(
        {"--metoda", "tabu", "--kroky", "40", "--pracovni-listy", "listy.pdf", "--rozvrh-csv", "rozvrh.csv"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    const QStringList stranky = strankyPdf(s.soubor("listy.pdf"));
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_TRUE(stranky[0].contains("Pracovní list : Soustruh"));
    EXPECT_TRUE(stranky[1].contains("Pracovní list : Fréza"));
    EXPECT_TRUE(stranky[0].contains("Standartní Tabu Search metoda"));

    const QString sestava = compute::zWindows1250(obsah(s.soubor("vysledek.txt")));
    const QList<QStringList> radky = data::prectiCsv(obsah(s.soubor("rozvrh.csv"))).radky;
    ASSERT_EQ(radky.size(), 5);
    EXPECT_EQ(radky[0].value(0), "Stroj");
    for (qsizetype r = 1; r < radky.size(); ++r) {
        // Product, operation, start and end seconds as the report's operation line has them.
        const QString radek = radky[r][3] + "   -   Operace č." + radky[r][4] + " : " + radky[r][5] +
                              "   -   čas : " + radky[r][11] + "  -  začne " + radky[r][7] + "s a skončí " +
                              radky[r][8] + "s\r\n";
        EXPECT_TRUE(sestava.contains(radek)) << radek.toStdString();
    }

    const KonecProgramu spatne = s.spust({"--rozvrh-csv", s.soubor("neni/rozvrh.csv")});
    EXPECT_EQ(spatne.kod, 2);
    EXPECT_TRUE(spatne.chyby.contains("rozvrh.csv")) << spatne.chyby.toStdString();
}

// --gantt writes the chart of the best schedule as a PNG of twice the chart's default size,
// or as a PDF document by the name's ending, only when a solution was found; a file that
// cannot be written is named.
TEST(Program, GanttovDiagramDoPngNeboPdf) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    const KonecProgramu k = s.spust({"--metoda", "tabu", "--kroky", "40", "--gantt", "rozvrh.png"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    QImage obrazek(s.soubor("rozvrh.png"), "PNG");
    ASSERT_FALSE(obrazek.isNull());
    EXPECT_EQ(obrazek.width(), 2400);
    EXPECT_GE(obrazek.height(), 1200);

    ASSERT_EQ(s.spust({"--metoda", "tabu", "--kroky", "40", "--gantt", "rozvrh.PDF"}).kod, 0);
    const QStringList stranky = strankyPdf(s.soubor("rozvrh.PDF"));
    ASSERT_EQ(stranky.size(), 1);
    for (const char* text : {"Celkový čas výroby", "Standartní Tabu Search metoda", "Soustruh", "Fréza"})
        EXPECT_TRUE(stranky[0].contains(QString::fromUtf8(text))) << text << "\n" << stranky[0].toStdString();

    const KonecProgramu spatne = s.spust({"--gantt", s.soubor("neni/rozvrh.png")});
    EXPECT_EQ(spatne.kod, 2);
    EXPECT_TRUE(spatne.chyby.contains("neni/rozvrh.png")) << spatne.chyby.toStdString();

    // A name that is neither .png nor .pdf is refused before anything is computed.
    const KonecProgramu jpg = s.spust({"--metoda", "tabu", "--kroky", "40", "--gantt", "rozvrh.jpg"});
    EXPECT_EQ(jpg.kod, 2);
    EXPECT_TRUE(jpg.chyby.contains("musí končit na .png nebo .pdf")) << jpg.chyby.toStdString();
    EXPECT_FALSE(QFile::exists(s.soubor("rozvrh.jpg")));

    VstupniTabulky uvazne;
    uvazne.stroje = {{1, "Lis", 5}};
    uvazne.vyrobky = {{1, "Víko", 3}};
    uvazne.operace = {{1, 1, 1, 2, "Lisování", 2}, {2, 1, 1, 4, "Stříhání", 1}};
    SlozkaVypoctu bezReseni;
    bezReseni.zapis(uvazne);
    EXPECT_EQ(bezReseni
                  .spust({"--metoda", "tabu", "--kroky", "10", "--gantt", "rozvrh.png", "--pracovni-listy",
                          "listy.pdf", "--rozvrh-csv", "rozvrh.csv"})
                  .kod,
              1);
    for (const char* soubor : {"rozvrh.png", "listy.pdf", "rozvrh.csv"})
        EXPECT_FALSE(QFile::exists(bezReseni.soubor(soubor))) << soubor;
}

// The report and the log are never written through a link: a log linked to the machines
// table and a report linked to a file elsewhere leave both targets as they were.
TEST(Program, VystupyNepisiPresOdkaz) {
    SlozkaVypoctu s;
    s.zapis(dvaStroje());
    ASSERT_TRUE(QDir(s.cesta()).mkpath("jinde"));
    const QByteArray stroje = obsah(s.soubor("mashiny.dbf"));
    QFile jiny(s.soubor("jinde/dulezity.txt"));
    ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
    jiny.write("důležitý");
    jiny.close();
    for (const auto& [odkaz, cil] :
         {std::pair{"Prubeh.txt", "mashiny.dbf"}, std::pair{"vysledek.txt", "jinde/dulezity.txt"}}) {
        SCOPED_TRACE(odkaz);
        QFile::remove(s.soubor(odkaz));  // the report of the run before
        ASSERT_TRUE(QFile::link(s.soubor(cil), s.soubor(odkaz)));
        const KonecProgramu k = s.spust({"--metoda", "tabu", "--kroky", "40", "--zapisovat"});
        EXPECT_EQ(k.kod, 2);
        EXPECT_TRUE(k.chyby.contains(
            QStringLiteral("Soubor „%1“ nelze vytvořit: je to symbolický odkaz.").arg(odkaz)))
            << k.chyby.toStdString();
        EXPECT_EQ(obsah(s.soubor("mashiny.dbf")), stroje);
        EXPECT_EQ(obsah(s.soubor("jinde/dulezity.txt")), QByteArray("důležitý"));
        EXPECT_TRUE(QFileInfo(s.soubor(odkaz)).isSymLink());
        ASSERT_TRUE(QFile::remove(s.soubor(odkaz)));
    }
}
