// A sheet read from a CSV file and made the current input: what spreadsheet programs save,
// every rule the editors keep, the refusal that leaves the current input as it was, and the
// round trip through export and import.
#include "Zadani.h"
#include "base/Chyba.h"
#include "data/Disk.h"
#include "data/ListZadani.h"
#include "saved/NahradaZadani.h"

#include <QStringEncoder>

#include <cerrno>

namespace {

const QByteArray znacka("\xEF\xBB\xBF");

QByteArray utf8(const QString& text) { return text.toUtf8(); }
QByteArray windows1250(const QString& text) {
    QStringEncoder kodovani("windows-1250");
    return kodovani.encode(text);
}

const QString hlavicka =
    QStringLiteral("Výrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n");

// The three tables as obsahZadani shows them.
QStringList tabulky(const QStringList& stroje, const QStringList& vyrobky, const QStringList& operace) {
    return QStringList{"mashiny.dbf:"} + stroje + QStringList{"vyrobky.dbf:"} + vyrobky +
           QStringList{"operace.dbf:"} + operace;
}

// Machines 1 Soustruh, 2 Fréza; products 1 Hřídel, 2 Příruba; operations of the two
// products interleaved in row order.
const QStringList dvaVyrobky =
    tabulky({"1;Soustruh;60", "2;Fréza;30"}, {"1;Hřídel;10", "2;Příruba;4"},
            {"1;1;1;120;Soustružení;1", "2;2;2;45;Frézování;1", "3;2;1;30;Drážka;2"});

struct Pripad {
    const char* nazev;
    QByteArray soubor;
    QStringList tabulky;  // the three tables after the import; empty when it is refused
    QString zprava;       // the refusal
};

class ImportCsv : public ZadaniTest {
protected:
    ImportCsv() { zadejVzor(uloziste); }

    // Imports the file as the window does; the refusal's text, or the empty text.
    QString importuj(const QByteArray& soubor) {
        try {
            saved::nahradZadani(uloziste, data::nactiCsv(soubor));
        } catch (const Chyba& chyba) {
            return QString::fromStdString(chyba.what());
        }
        return {};
    }
};

TEST_F(ImportCsv, SouboryTabulkovychProgramu) {
    const QString radky = QStringLiteral(
        "Hřídel;10;1;Soustružení;Soustruh;60;120\r\n"
        "Příruba;4;1;Frézování;Fréza;30;45\r\n"
        "Hřídel;10;2;Drážka;Fréza;30;30\r\n");
    QString carkou = hlavicka + radky;
    carkou.replace(QLatin1Char(';'), QLatin1Char(','));
    QString tabulatorem = hlavicka + radky;
    tabulatorem.replace(QLatin1Char(';'), QLatin1Char('\t'))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const Pripad pripady[] = {
        {"utf-8 se znackou a strednikem", znacka + utf8(hlavicka + radky), dvaVyrobky, {}},
        {"windows-1250 a carka", windows1250(carkou), dvaVyrobky, {}},
        {"utf-8 bez znacky a tabulator", utf8(tabulatorem), dvaVyrobky, {}},
        {"radek sep=; nad zahlavim", znacka + utf8("sep=;\r\n" + hlavicka + radky), dvaVyrobky, {}},
        {"radek \"sep=,\" v uvozovkach, windows-1250", windows1250("\"sep=,\"\r\n" + carkou), dvaVyrobky, {}},
        {"pocty jen na jednom radku, prazdne radky a sloupce navic, tisice s mezerou",
         utf8(QStringLiteral("Výrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus;;\r\n"
                             ";;;;;;\r\n"
                             " Hřídel ;10;;Soustružení;Soustruh; 60 ;120;;\r\n"
                             "\r\n"
                             "Příruba;4;;Frézování;Fréza;30;45\r\n"
                             "Hřídel;;;Drážka;Fréza;;30\r\n")),
         dvaVyrobky,
         {}},
        {"poradi urcuje poradi operaci vyrobku",
         utf8(hlavicka + QStringLiteral("Hřídel;10;2;Drážka;Soustruh;60;30\r\n"
                                        "Hřídel;10;1;Soustružení;Fréza;30;1 200\r\n")),
         tabulky({"1;Soustruh;60", "2;Fréza;30"}, {"1;Hřídel;10"},
                 {"1;2;1;1200;Soustružení;1", "2;1;1;30;Drážka;2"}),
         {}},
        {"uvozovky s oddelovacem a uvozovkou, nezlomitelna mezera v tisicich",
         utf8(hlavicka + QStringLiteral("\"Hřídel; 40\";\"1\u00A0000\";1;\"Řez \"\"A\"\"\";Pila;0;9999\r\n")),
         tabulky({"1;Pila;0"}, {"1;Hřídel; 40;1000"}, {"1;1;1;9999;Řez \"A\";1"}),
         {}},
        {"vyrobek bez operaci a stroj bez operaci",
         utf8(hlavicka + QStringLiteral("Hřídel;10;;;;;\r\n;;;;Lis;5;\r\n")),
         tabulky({"1;Lis;5"}, {"1;Hřídel;10"}, {}),
         {}},
        {"jen zahlavi je prazdne zadani", znacka + utf8(hlavicka), tabulky({}, {}, {}), {}},
    };
    for (const Pripad& pripad : pripady) {
        EXPECT_EQ(importuj(pripad.soubor), QString()) << pripad.nazev;
        EXPECT_EQ(obsahZadani(uloziste), pripad.tabulky) << pripad.nazev;
    }
}

TEST_F(ImportCsv, SouborPorusujiciPravidloSeOdmitneASoucasneZadaniZustane) {
    auto list = [](const QString& radky) { return utf8(hlavicka + radky); };
    const Pripad pripady[] = {
        {"prazdny soubor", {}, {}, "Soubor je prázdný."},
        {"jen prazdne radky", "\r\n;;\r\n", {}, "Soubor je prázdný."},
        {"binarni soubor",
         QByteArray("\x00\x01\xFF\xFE\x89PNG\r\n\x1A\n\x00\x00", 14),
         {},
         "Řádek 1: záhlaví má být „Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas; Čas na "
         "kus“."},
        {"jine zahlavi",
         "Stroj;Čas\r\nLis;5\r\n",
         {},
         "Řádek 1: záhlaví má být „Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas; Čas na "
         "kus“."},
        {"radek sep= a jine zahlavi",
         "sep=;\r\nStroj;Čas\r\nLis;5\r\n",
         {},
         "Řádek 2: záhlaví má být „Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas; Čas na "
         "kus“."},
        {"radek sep= posune cisla radku v chybach",
         utf8("sep=,\r\n" + QString(hlavicka).replace(';', ',') +
              "Hřídel,10,,Řez,Lis,5,7\r\n\"Hří\r\ndel\",,,Ohyb,Lis,6,7 s\r\n"),
         {},
         "Řádek 4, sloupec A (Výrobek): jméno obsahuje řídicí znak (například konec řádku)\n"
         "Řádek 4, sloupec F (Seřizovací čas): stroj „Lis“ má na řádku 3 seřizovací čas 5\n"
         "Řádek 4, sloupec G (Čas na kus): není celé číslo"},
        {"neuzavrene uvozovky za radkem sep=",
         utf8("sep=;\r\n" + hlavicka + "Hřídel;10;1;\"Řez;Lis;5;7\r\n"),
         {},
         "Řádek 3: uvozovky na začátku pole nejsou uzavřeny."},
        {"neuzavrene uvozovky",
         list("Hřídel;10;1;\"Řez;Lis;5;7\r\n"),
         {},
         "Řádek 2: uvozovky na začátku pole nejsou uzavřeny."},
        {"prazdne jmeno operace",
         list("Hřídel;10;1;;Lis;5;7\r\n"),
         {},
         "Řádek 2, sloupec D (Operace): jméno je prázdné"},
        {"operace bez stroje",
         list("Hřídel;10;1;Řez;;;7\r\n"),
         {},
         "Řádek 2, sloupec E (Stroj): jméno je prázdné"},
        {"jmeno delsi nez pole",
         list("Hřídel;10;1;Řez;" + QString(41, QLatin1Char('L')) + ";5;7\r\n"),
         {},
         "Řádek 2, sloupec E (Stroj): jméno je delší než 40 znaků"},
        {"znak mimo znakovou sadu",
         list("Hřídel ☺;10;;;;;\r\n"),
         {},
         "Řádek 2, sloupec A (Výrobek): jméno má znaky mimo středoevropskou znakovou sadu"},
        {"konec radku ve jmene",
         list("\"Hří\r\ndel\";10;;;;;\r\n"),
         {},
         "Řádek 2, sloupec A (Výrobek): jméno obsahuje řídicí znak (například konec řádku)"},
        {"dve operace vyrobku stejneho jmena",
         list("Hřídel;10;;Řez;Lis;5;7\r\nHřídel;;;Řez;Pila;1;2\r\n"),
         {},
         "Řádek 3, sloupec D (Operace): výrobek má už operaci téhož jména na řádku 2"},
        {"cislo neni cislo",
         list("Hřídel;10;;Řez;Lis;5;7 s\r\n"),
         {},
         "Řádek 2, sloupec G (Čas na kus): není celé číslo"},
        {"chybejici cas",
         list("Hřídel;10;;Řez;Lis;5;\r\n"),
         {},
         "Řádek 2, sloupec G (Čas na kus): číslo chybí"},
        {"nula kusu", list("Hřídel;0;;;;;\r\n"), {}, "Řádek 2, sloupec B (Počet kusů): číslo je menší než 1"},
        {"zaporny serizovaci cas",
         list(";;;;Lis;-1;\r\n"),
         {},
         "Řádek 2, sloupec F (Seřizovací čas): číslo je menší než 0"},
        {"cas nad 9999",
         list("Hřídel;10;;Řez;Lis;5;10 000\r\n"),
         {},
         "Řádek 2, sloupec G (Čas na kus): číslo je větší než 9999"},
        {"pocet kusu nikde",
         list("Hřídel;;;Řez;Lis;5;7\r\n"),
         {},
         "Řádek 2, sloupec B (Počet kusů): počet kusů výrobku „Hřídel“ není uveden na žádném řádku"},
        {"stroj se dvema serizovacimi casy",
         list("Hřídel;10;;Řez;Lis;5;7\r\nHřídel;10;;Ohyb;Lis;6;7\r\n"),
         {},
         "Řádek 3, sloupec F (Seřizovací čas): stroj „Lis“ má na řádku 2 seřizovací čas 5"},
        {"vyrobek se dvema pocty kusu",
         list("Hřídel;10;;;;;\r\nHřídel;11;;;;;\r\n"),
         {},
         "Řádek 3, sloupec B (Počet kusů): výrobek „Hřídel“ má na řádku 2 počet kusů 10"},
        {"poradi jen u nekterych operaci",
         list("Hřídel;10;1;Řez;Lis;5;7\r\nHřídel;;;Ohyb;Lis;;7\r\n"),
         {},
         "Řádek 3, sloupec C (Pořadí): pořadí chybí, jiné operace výrobku ho mají"},
        {"stejne poradi dvakrat",
         list("Hřídel;10;1;Řez;Lis;5;7\r\nHřídel;;1;Ohyb;Lis;;7\r\n"),
         {},
         "Řádek 3, sloupec C (Pořadí): stejné pořadí má operace výrobku na řádku 2"},
        {"neco za poslednim sloupcem",
         list("Hřídel;10;;;;;;x\r\n"),
         {},
         "Řádek 2, sloupec H (navíc): za sloupcem „Čas na kus“ nemá nic být"},
    };
    const QStringList puvodni = obsahZadani(uloziste);
    const std::vector<QByteArray> soubory = souboryZadani(slozka.cesta());
    for (const Pripad& pripad : pripady) {
        EXPECT_EQ(importuj(pripad.soubor), pripad.zprava) << pripad.nazev;
        EXPECT_EQ(obsahZadani(uloziste), puvodni) << pripad.nazev;
        EXPECT_EQ(souboryZadani(slozka.cesta()), soubory) << pripad.nazev;
    }
}

// A full disk while the new tables are written: the message says that the current input
// stays, and it does, table files and all.
TEST_F(ImportCsv, PlnyDiskPriZapisuNechaSoucasneZadani) {
    const QStringList puvodni = obsahZadani(uloziste);
    const auto soubory = souboryZadani(slozka.cesta());
    data::nastavHlidaceZapisu(
        [](const char* bod) { return std::string(bod) == "zápis tabulky" ? ENOSPC : 0; });
    const QString zprava =
        importuj(znacka + utf8(hlavicka + QStringLiteral("Kolo;1;1;Vrtání;Vrtačka;0;5\r\n")));
    data::nastavHlidaceZapisu({});
    EXPECT_TRUE(
        zprava.startsWith(QStringLiteral("Zadání nelze načíst, současné zadání zůstává beze změny:\n")))
        << zprava.toStdString();
    EXPECT_EQ(obsahZadani(uloziste), puvodni);
    EXPECT_EQ(souboryZadani(slozka.cesta()), soubory);
}

TEST_F(ImportCsv, ZpravaUvadiPrvnich20ChybAPocetDalsich) {
    QString radky;
    for (int i = 0; i < 25; ++i) radky += QStringLiteral("Hřídel %1;0;;;;;\r\n").arg(i);
    const QStringList zprava = importuj(utf8(hlavicka + radky)).split(QLatin1Char('\n'));
    ASSERT_EQ(zprava.size(), 21);
    EXPECT_EQ(zprava[0], QStringLiteral("Řádek 2, sloupec B (Počet kusů): číslo je menší než 1"));
    EXPECT_EQ(zprava[19], QStringLiteral("Řádek 21, sloupec B (Počet kusů): číslo je menší než 1"));
    EXPECT_EQ(zprava[20], QStringLiteral("A dalších chyb: 5."));
}

// Tables entered through the editors, machines in the order the operations first name them,
// come back from their own export as the same files.
TEST_F(ImportCsv, ExportZadanehoAZnovuImportDajiTyteSoubory) {
    const std::vector<QByteArray> zadane = souboryZadani(slozka.cesta());
    ASSERT_EQ(importuj(data::csvZadani(data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3))),
              QString());
    EXPECT_EQ(souboryZadani(slozka.cesta()), zadane);
}

TEST_F(ImportCsv, ExportAZnovuImportDajiTyteTabulkyBajtProBajt) {
    // Products in table order with their operations in order, then the machine without one.
    ASSERT_EQ(importuj(znacka +
                       utf8(hlavicka + QStringLiteral("Hřídel;10;1;Soustružení;Soustruh;60;120\r\n"
                                                      "Příruba;4;1;Frézování;Fréza;30;45\r\n"
                                                      "Příruba;4;2;\"Drážka; \"\"T\"\"\";Soustruh;60;30\r\n"
                                                      "Kryt;1;;;;;\r\n"
                                                      ";;;;Lis;0;\r\n"))),
              QString());
    const std::vector<QByteArray> prvni = souboryZadani(slozka.cesta());
    const QByteArray export1 =
        data::csvZadani(data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3));
    EXPECT_EQ(QString::fromUtf8(export1),
              QString::fromUtf8(znacka) + hlavicka +
                  QStringLiteral("Hřídel;10;1;Soustružení;Soustruh;60;120\r\n"
                                 "Příruba;4;1;Frézování;Fréza;30;45\r\n"
                                 "Příruba;4;2;\"Drážka; \"\"T\"\"\";Soustruh;60;30\r\n"
                                 "Kryt;1;;;;;\r\n"
                                 ";;;;Lis;0;\r\n"));
    ASSERT_EQ(importuj(export1), QString());
    EXPECT_EQ(souboryZadani(slozka.cesta()), prvni);
}

}  // namespace
