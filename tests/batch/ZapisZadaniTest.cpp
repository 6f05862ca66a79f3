// What the batch program writes besides a computation's results, and where: folders reached
// through a link, the folder lock against a running copy of the program, tables and saved
// inputs of an input without operations, and --ulozit-zadani, which saves the input as the
// windows' "Záloha zadání" does.
#include "tests/batch/Program.h"

#include "data/ListZadani.h"
#include "data/Uloziste.h"
#include "data/ZadaniJobShop.h"
#include "saved/NahradaZadani.h"
#include "saved/SpravaZaloh.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>

namespace {

const QByteArray list = QStringLiteral(
                            "\uFEFFVýrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n"
                            ";;;;Lis;5;\r\n"
                            "Hřídel;2;1;Řezání;Soustruh;1;3\r\n"
                            "Hřídel;2;2;Broušení;Fréza;2;2\r\n"
                            "Kolo;1;1;Vrtání;Fréza;2;1\r\n")
                            .toUtf8();

void zapisSoubor(const QString& cesta, const QByteArray& bajty) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
}

// Every file under a folder, with its bytes.
std::map<QString, QByteArray> strom(const QString& slozka) {
    std::map<QString, QByteArray> soubory;
    QDirIterator i(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString cesta = i.next();
        soubory[QDir(slozka).relativeFilePath(cesta)] = obsah(cesta);
    }
    return soubory;
}

// The empty table templates a working folder of the windowed program needs.
void sablony(const QString& slozka) {
    ASSERT_TRUE(QDir(slozka).mkpath("zaloha"));
    for (const data::DefiniceTabulky* t :
         {&data::tabulkaAdresare(), &data::tabulkaStroju(), &data::tabulkaVyrobku(), &data::tabulkaOperaci()})
        data::vytvorPrazdnou(*t, QDir(slozka).filePath("zaloha/" + t->soubor));
}

const auto neopakovat = [](const QString&) { return false; };

// Results and tables go into folders reached through a link; only a final name is never
// followed (VystupyNepisiPresOdkaz).
TEST(ZapisZadani, SlozkyZaOdkazemFunguji) {
    SlozkaVypoctu s;
    zapisSoubor(s.soubor("list.csv"), list);
    ASSERT_TRUE(QDir(s.cesta()).mkdir("skutecna"));
    ASSERT_TRUE(QFile::link(s.soubor("skutecna"), s.soubor("odkaz")));
    KonecProgramu k =
        s.spust({"--csv", "list.csv", "--zapsat-tabulky", "odkaz", "--zapsat-csv", "odkaz/z.csv"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    k = s.spust({"odkaz", "--kroky", "20", "--vystup", "odkaz", "--rozvrh-csv", "odkaz/rozvrh.csv"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_FALSE(k.chyby.contains("adresář")) << k.chyby.toStdString();
    EXPECT_TRUE(QFileInfo(s.soubor("odkaz")).isSymLink());
    EXPECT_EQ(QDir(s.soubor("skutecna")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Prubeh.txt", "mashiny.dbf", "operace.dbf", "rozvrh.csv", "vyrobky.dbf",
                           "vysledek.txt", "z.csv"}));
}

// A folder a running copy of the program works in is written by no option, its saved inputs
// neither; each works once the copy has ended.
TEST(ZapisZadani, SlozkuBeziciKopieNezmeniZadnyZapis) {
    SlozkaVypoctu s;
    zapisSoubor(s.soubor("list.csv"), list);
    const QString pracovni = s.soubor("pracovni");
    ASSERT_TRUE(QDir().mkdir(pracovni));
    sablony(pracovni);
    ASSERT_EQ(s.spust({"--csv", "list.csv", "--zapsat-tabulky", "pracovni/ZADANI_1"}).kod, 0);
    ASSERT_TRUE(QDir().mkdir(s.soubor("jine")));
    ASSERT_EQ(s.spust({"--csv", "list.csv", "--zapsat-tabulky", "jine"}).kod, 0);
    const struct {
        const char* nazev;
        QStringList argumenty;
    } pripady[] = {
        {"report", {"jine", "--kroky", "20", "--vystup", "pracovni"}},
        {"schedule sheet", {"jine", "--kroky", "20", "--rozvrh-csv", "pracovni/rozvrh.csv"}},
        {"tables of a saved input", {"--csv", "list.csv", "--zapsat-tabulky", "pracovni/ZADANI_1"}},
        {"tables of the folder", {"--csv", "list.csv", "--zapsat-tabulky", "pracovni"}},
        {"sheet", {"--csv", "list.csv", "--zapsat-csv", "pracovni/z.csv"}},
        {"saved input", {"--csv", "list.csv", "--ulozit-zadani", "Vzor", "--vystup", "pracovni"}},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        {
            data::Uloziste bezici;
            bezici.spust(pracovni, neopakovat);
            const auto spusteno = strom(pracovni);
            const KonecProgramu k = s.spust(pripad.argumenty);
            EXPECT_EQ(k.kod, 2);
            EXPECT_TRUE(k.chyby.contains(
                QStringLiteral("V adresáři „%1“ právě pracuje jiná spuštěná kopie programu.").arg(pracovni)))
                << k.chyby.toStdString();
            EXPECT_EQ(strom(pracovni), spusteno);
        }
        const KonecProgramu k = s.spust(pripad.argumenty);
        EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
    }
}

// An input without any operation never replaces tables or makes a saved input.
TEST(ZapisZadani, ZadaniBezOperaciSeNezapiseNiNeulozi) {
    SlozkaVypoctu s;
    zapisSoubor(s.soubor("list.csv"), list);
    zapisSoubor(s.soubor("prazdny.csv"), list.left(list.indexOf('\n') + 1));
    zapisSoubor(s.soubor("stroje.csv"), list.left(list.indexOf("Hřídel")));
    ASSERT_EQ(s.spust({"--csv", "list.csv", "--zapsat-tabulky", "."}).kod, 0);
    const auto pred = strom(s.cesta());
    for (const char* soubor : {"prazdny.csv", "stroje.csv"}) {
        SCOPED_TRACE(soubor);
        KonecProgramu k = s.spust({"--csv", soubor, "--zapsat-tabulky", "."});
        EXPECT_EQ(k.kod, 2);
        EXPECT_EQ(k.chyby, "koldrava-vypocet: Zadání nemá žádnou operaci, tabulky se nezapíší.\n");
        k = s.spust({"--csv", soubor, "--ulozit-zadani", "Nic"});
        EXPECT_EQ(k.kod, 2);
        EXPECT_EQ(k.chyby, "koldrava-vypocet: Zadání nemá žádnou operaci, neuloží se.\n");
        EXPECT_EQ(strom(s.cesta()), pred);
    }
}

// The input of a sheet and of a job-shop file saved by the batch program: the next numbers
// of the working folder, the same files as the windows' save of that input makes, and a
// restore in the windows gives the input back.
TEST(ZapisZadani, UlozeneZadaniJakoZalohaZadani) {
    SlozkaVypoctu s;
    zapisSoubor(s.soubor("list.csv"), list);
    zapisSoubor(s.soubor("uloha.txt"), "2 2\n0 3 1 2\n1 4 0 1\n");
    const QString pracovni = s.soubor("pracovni");
    ASSERT_TRUE(QDir().mkdir(pracovni));
    KonecProgramu k = s.spust({"--csv", "list.csv", "--ulozit-zadani", "Ze sheetu", "--vystup", "pracovni"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(k.vystup, "");
    k = s.spust({"--jssp", "uloha.txt", "--ulozit-zadani", "Job-shop", "--vystup", "pracovni"});
    ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(QDir(pracovni).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"ZADANI_1", "ZADANI_2", "adresar.dbf"}));

    const VstupniTabulky zListu = data::nactiSouborCsv(s.soubor("list.csv"));
    {
        // The windows' "Záloha zadání" of the same input, after an import of the sheet.
        const QString okna = s.soubor("okna");
        ASSERT_TRUE(QDir().mkdir(okna));
        sablony(okna);
        data::Uloziste uloziste;
        uloziste.spust(okna, neopakovat);
        saved::nahradZadani(uloziste, zListu);
        saved::SpravaZaloh(uloziste, QLatin1Char('\\')).uloz(QStringLiteral("Ze sheetu"));
        EXPECT_EQ(strom(QDir(okna).filePath("ZADANI_1")), strom(QDir(pracovni).filePath("ZADANI_1")));
    }

    sablony(pracovni);
    data::Uloziste uloziste;
    uloziste.spust(pracovni, neopakovat);
    saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
    const std::pair<const char*, VstupniTabulky> ulozena[] = {
        {"Ze sheetu", zListu}, {"Job-shop", data::nactiSouborJobShop(s.soubor("uloha.txt"))}};
    uloziste.Table5.prvni();
    for (const auto& [jmeno, vstup] : ulozena) {
        SCOPED_TRACE(jmeno);
        EXPECT_EQ(uloziste.Table5.text(1), QString::fromUtf8(jmeno));
        EXPECT_EQ(sprava.obnov().zpravy, QStringList{QStringLiteral("Zaloha %1 byla nahrána.").arg(jmeno)});
        EXPECT_EQ(data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3), vstup);
        uloziste.Table5.dalsi();
    }
}

}  // namespace
