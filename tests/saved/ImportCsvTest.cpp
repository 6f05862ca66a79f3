// A sheet read from a CSV file and made the current input: what spreadsheet programs save,
// every rule the editors keep, the refusal that leaves the current input as it was, and the
// round trip through export and import.
#include "base/Chyba.h"
#include "data/ListZadani.h"
#include "data/soubory/Disk.h"
#include "saved/NahradaZadani.h"
#include "tests/saved/Zadani.h"

#include <QStringEncoder>

#include <cerrno>

namespace {

const QByteArray znacka("\xEF\xBB\xBF");

QByteArray utf8(const QString& text) { return text.toUtf8(); }
// UTF-16 little endian, code unit by code unit, as it stands (a lone surrogate too).
QByteArray utf16(const QString& text) {
    QByteArray bajty;
    for (const QChar znak : text) bajty.append(char(znak.unicode() & 0xFF)).append(char(znak.unicode() >> 8));
    return bajty;
}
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
        {"sloupce v jinem poradi, jinak velkymi pismeny a s mezerami, sloupec poznamek navic",
         utf8(QStringLiteral(
             " čas NA kus ;Poznámka;STROJ;seřizovací čas;operace;Výrobek ;pořadí;počet kusů\r\n"
             "120;první;Soustruh;60;Soustružení;Hřídel;1;10\r\n"
             "45;;Fréza;30;Frézování;Příruba;1;4\r\n"
             "30;poslední;Fréza;30;Drážka;Hřídel;2;10\r\n")),
         dvaVyrobky,
         {}},
        {"jmena bez mezer kolem, i nezlomitelnych",
         utf8(hlavicka + QStringLiteral("Hřídel ;10;;Soustružení;Soustruh;60;120\r\n"
                                        "\u00A0Příruba;4;;Frézování; Fréza ;30;45\r\n"
                                        "Hřídel;10;;Drážka;Fréza\t;30;30\r\n")),
         dvaVyrobky,
         {}},
        {"vzorec zapsany jako text",
         utf8(hlavicka + QStringLiteral("'=1+1;1;;'@SUM(1);'-Lis;0;5\r\n")),
         tabulky({"1;-Lis;0"}, {"1;=1+1;1"}, {"1;1;1;5;@SUM(1);1"}),
         {}},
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
         "Řádek 1: v záhlaví chybí sloupce „Výrobek“, „Počet kusů“, „Pořadí“, „Operace“, „Stroj“, "
         "„Seřizovací čas“, „Čas na kus“"},
        {"jine zahlavi",
         "Stroj;Čas\r\nLis;5\r\n",
         {},
         "Řádek 1: v záhlaví chybí sloupce „Výrobek“, „Počet kusů“, „Pořadí“, „Operace“, „Seřizovací čas“, "
         "„Čas na kus“"},
        {"radek sep= a jine zahlavi",
         "sep=;\r\nStroj;Čas\r\nLis;5\r\n",
         {},
         "Řádek 2: v záhlaví chybí sloupce „Výrobek“, „Počet kusů“, „Pořadí“, „Operace“, „Seřizovací čas“, "
         "„Čas na kus“"},
        {"prazdny prvni radek misto zahlavi",
         utf8("\r\n" + hlavicka),
         {},
         "Řádek 1: v záhlaví chybí sloupce „Výrobek“, „Počet kusů“, „Pořadí“, „Operace“, „Stroj“, "
         "„Seřizovací čas“, „Čas na kus“"},
        {"chybi jeden sloupec",
         utf8(QStringLiteral(
             "Výrobek;Počet kusů;Operace;Stroj;Seřizovací čas;Čas na kus\r\nHřídel;1;Řez;Lis;5;7\r\n")),
         {},
         "Řádek 1: v záhlaví chybí sloupec „Pořadí“"},
        {"sloupec dvakrat",
         utf8(QString(hlavicka).replace("\r\n", ";stroj\r\n") + "Hřídel;1;;Řez;Lis;5;7;Pila\r\n"),
         {},
         "Řádek 1: sloupec „Stroj“ je v záhlaví dvakrát (sloupce E a H)"},
        {"neplatny znak utf-8 na radku 7",
         utf8(hlavicka + QStringLiteral("Hřídel;1;;;;;\r\n").repeated(5)) + "Fr\xE9za;1;;;;;\r\n",
         {},
         "Řádek 7: znaky nejsou platné v kódování UTF-8"},
        {"utf-16 s osamelou nahradni polovinou",
         utf16(QChar(0xFEFF) + hlavicka + QStringLiteral("Hřídel") + QChar(0xD800) +
               QStringLiteral(";1;;;;;\r\n")),
         {},
         "Řádek 2: znaky nejsou platné v kódování UTF-16"},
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
         "Řádek 3, sloupec D: uvozovky na začátku pole nejsou uzavřeny"},
        {"neuzavrene uvozovky",
         list("Hřídel;10;1;\"Řez;Lis;5;7\r\n"),
         {},
         "Řádek 2, sloupec D: uvozovky na začátku pole nejsou uzavřeny"},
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
        {"stroj jen jinak velkymi pismeny",
         list("Hřídel;10;;Řez;Soustruh;5;7\r\nHřídel;;;Ohyb;soustruh;5;7\r\n"),
         {},
         "Řádek 3, sloupec E (Stroj): jméno se liší jen velikostí písmen od jména „Soustruh“ na řádku 2"},
        {"vyrobek jen jinak velkymi pismeny",
         list("Hřídel;10;;;;;\r\nHŘÍDEL;10;;;;;\r\n"),
         {},
         "Řádek 3, sloupec A (Výrobek): jméno se liší jen velikostí písmen od jména „Hřídel“ na řádku 2"},
        {"operace vyrobku jen jinak velkymi pismeny",
         list("Hřídel;10;;Řez;Lis;5;7\r\nHřídel;;;řez;Lis;;7\r\n"),
         {},
         "Řádek 3, sloupec D (Operace): jméno se liší jen velikostí písmen od operace výrobku „Řez“ na řádku "
         "2"},
        {"sestnactkove cislo",
         list("Hřídel;10;;Řez;Lis;5;$10\r\n"),
         {},
         "Řádek 2, sloupec G (Čas na kus): není celé číslo"},
        {"cisla, ktera cislem nejsou",
         list("Hřídel;+10;;Řez;Lis;1,5;1 20\r\nKolo;1 0000;;Vrtání;Pila;5e2;12  000\r\n"),
         {},
         "Řádek 2, sloupec B (Počet kusů): není celé číslo\n"
         "Řádek 2, sloupec F (Seřizovací čas): není celé číslo\n"
         "Řádek 2, sloupec G (Čas na kus): není celé číslo\n"
         "Řádek 3, sloupec B (Počet kusů): není celé číslo\n"
         "Řádek 3, sloupec F (Seřizovací čas): není celé číslo\n"
         "Řádek 3, sloupec G (Čas na kus): není celé číslo"},
        {"cislo nad mez, at ma cislic kolik chce",
         list("Hřídel;2147483647;;Řez;Lis;2147483648;1 000 000 000 000 000 000 000 000 000\r\n"
              "Kolo;-99999999999999999999;;Vrtání;Lis;;123456789012345678901234567890\r\n"),
         {},
         "Řádek 2, sloupec B (Počet kusů): číslo je větší než 9999\n"
         "Řádek 2, sloupec F (Seřizovací čas): číslo je větší než 9999\n"
         "Řádek 2, sloupec G (Čas na kus): číslo je větší než 9999\n"
         "Řádek 3, sloupec B (Počet kusů): číslo je menší než 1\n"
         "Řádek 3, sloupec G (Čas na kus): číslo je větší než 9999"},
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

// Tables entered through the editors come back from their own export as the same files:
// machines in their order, not in the order the operations first name them, the machine and
// the product without operations included, and the operations of two products interleaved.
TEST_F(ImportCsv, ExportZadanehoAZnovuImportDajiTyteSoubory) {
    for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        tabulka->vyprazdni();
    pridejZaznam(uloziste.Table1, {1, QStringLiteral("Lis"), 5});
    pridejZaznam(uloziste.Table1, {2, QStringLiteral("Soustruh"), 60});
    pridejZaznam(uloziste.Table1, {3, QStringLiteral("Fréza"), 30});
    pridejZaznam(uloziste.Table2, {1, QStringLiteral("Hřídel"), 10});
    pridejZaznam(uloziste.Table2, {2, QStringLiteral("Kryt"), 1});
    pridejZaznam(uloziste.Table2, {3, QStringLiteral("Příruba"), 4});
    pridejZaznam(uloziste.Table3, {1, 3, 3, 45, QStringLiteral("Frézování"), 1});
    pridejZaznam(uloziste.Table3, {2, 2, 1, 120, QStringLiteral("Soustružení"), 1});
    pridejZaznam(uloziste.Table3, {3, 2, 3, 30, QStringLiteral("Drážka; \"T\""), 2});
    pridejZaznam(uloziste.Table3, {4, 3, 1, 20, QStringLiteral("=Srážení"), 2});
    const std::vector<QByteArray> zadane = souboryZadani(slozka.cesta());
    const QByteArray list =
        data::csvZadani(data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3));
    EXPECT_EQ(QString::fromUtf8(list),
              QString::fromUtf8(znacka) + hlavicka +
                  QStringLiteral(";;;;Lis;5;\r\n"
                                 ";;;;Soustruh;60;\r\n"
                                 ";;;;Fréza;30;\r\n"
                                 "Hřídel;10;;;;;\r\n"
                                 "Kryt;1;;;;;\r\n"
                                 "Příruba;4;;;;;\r\n"
                                 "Příruba;4;1;Frézování;Fréza;30;45\r\n"
                                 "Hřídel;10;1;Soustružení;Soustruh;60;120\r\n"
                                 "Příruba;4;2;\"Drážka; \"\"T\"\"\";Soustruh;60;30\r\n"
                                 "Hřídel;10;2;'=Srážení;Fréza;30;20\r\n"));
    ASSERT_EQ(importuj(list), QString());
    EXPECT_EQ(souboryZadani(slozka.cesta()), zadane);
}

}  // namespace
