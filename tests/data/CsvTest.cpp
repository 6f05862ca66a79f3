// Sheets as CSV text: the bytes written, and what is read from what spreadsheet programs save.
#include "data/Csv.h"

#include "base/Chyba.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

namespace {

using Radky = QList<QStringList>;

QByteArray windows1250(const char* utf8) {
    QStringEncoder kodovani("windows-1250");
    return kodovani.encode(QString::fromUtf8(utf8));
}

QByteArray utf16(const QString& text, bool bigEndian) {
    QStringEncoder kodovani(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
    return kodovani.encode(text);
}

TEST(ZapisCsv, Utf8SeZnackouStrednikyACrLfAUvozovkyJenKdeJsouTreba) {
    const Radky radky{{QStringLiteral("Výrobek"), QStringLiteral("Počet kusů")},
                      {QStringLiteral("a;b"), QStringLiteral("řekl \"ne\"")},
                      {QStringLiteral("dva\r\nřádky"), QString()},
                      {QStringLiteral(" mezery "), QStringLiteral("1,5"), QStringLiteral("a\tb")}};
    const QByteArray ocekavane =
        "\xEF\xBB\xBF"
        "V\xC3\xBDrobek;Po\xC4\x8D"
        "et kus\xC5\xAF\r\n"
        "\"a;b\";\"\xC5\x99"
        "ekl \"\"ne\"\"\"\r\n"
        "\"dva\r\n\xC5\x99\xC3\xA1"
        "dky\";\r\n"
        " mezery ;\"1,5\";\"a\tb\"\r\n";
    EXPECT_EQ(data::zapisCsv(radky), ocekavane);
    EXPECT_EQ(data::zapisCsv({}), QByteArray("\xEF\xBB\xBF"));
}

TEST(ZapisCsv, PrectenyZpetDavaTataPole) {
    const Radky radky{{QStringLiteral("\""), QStringLiteral(";"), QStringLiteral("\"\"x")},
                      {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("Žluťoučký kůň")},
                      {QString(), QString(), QString()}};
    EXPECT_EQ(data::prectiCsv(data::zapisCsv(radky)).radky, radky);
}

// A first record that looks like a separator line is written below one, and reads back as
// itself; one that only starts like it is written as it stands.
TEST(ZapisCsv, PrvniZaznamJakoRadekOddelovaceSeNeztrati) {
    struct Pripad {
        Radky radky;
        QByteArray bajty;
    };
    const Pripad pripady[] = {
        {{{"sep=", ""}, {"a", "b"}}, "\xEF\xBB\xBFsep=;\r\nsep=;\r\na;b\r\n"},
        {{{"sep=,"}}, "\xEF\xBB\xBFsep=;\r\n\"sep=,\"\r\n"},
        {{{"sep=\t"}}, "\xEF\xBB\xBFsep=;\r\n\"sep=\t\"\r\n"},
        {{{"sep=", "x"}}, "\xEF\xBB\xBFsep=;x\r\n"},
        {{{"a"}, {"sep=", ""}},
         "\xEF\xBB\xBF"
         "a\r\nsep=;\r\n"},
    };
    for (const Pripad& pripad : pripady) {
        EXPECT_EQ(data::zapisCsv(pripad.radky), pripad.bajty);
        EXPECT_EQ(data::prectiCsv(pripad.bajty).radky, pripad.radky);
    }
}

TEST(PrectiCsv, OddelovaceKodovaniUvozovkyAKonceRadku) {
    const QStringList hlava{QStringLiteral("Stroj"), QStringLiteral("Čas")};
    const QStringList radek{QStringLiteral("Fréza, velká"), QStringLiteral("1 200")};
    struct Pripad {
        const char* nazev;
        QByteArray bajty;
        Radky radky;
        int vynechaneRadky = 0;
    };
    const Pripad pripady[] = {
        {"utf-8 se znackou a strednikem",
         "\xEF\xBB\xBFStroj;\xC4\x8C"
         "as\r\nFr\xC3\xA9za, velk\xC3\xA1;1 200\r\n",
         {hlava, radek}},
        {"utf-8 bez znacky",
         "Stroj;\xC4\x8C"
         "as\nFr\xC3\xA9za, velk\xC3\xA1;1 200\n",
         {hlava, radek}},
        {"windows-1250 a strednik", windows1250("Stroj;Čas\r\nFréza, velká;1 200\r\n"), {hlava, radek}},
        {"carka a uvozovky", windows1250("Stroj,Čas\r\n\"Fréza, velká\",1 200"), {hlava, radek}},
        {"tabulator a samotne CR", windows1250("Stroj\tČas\rFréza, velká\t1 200\r"), {hlava, radek}},
        {"utf-16 little endian se znackou a tabulatorem (unicode text tabulkoveho kalkulatoru)",
         utf16(QStringLiteral("\uFEFFStroj\tČas\r\nFréza, velká\t1 200\r\n"), false),
         {hlava, radek}},
        {"utf-16 big endian se znackou",
         utf16(QStringLiteral("\uFEFFStroj;Čas\nFréza, velká;1 200\n"), true),
         {hlava, radek}},
        {"prazdne radky zustavaji na svem miste",
         "a;b\r\n\r\n;\r\nc;d\r\n",
         {{"a", "b"}, {}, {"", ""}, {"c", "d"}}},
        {"uvozovky se zdvojenou uvozovkou, oddelovacem a koncem radku",
         "a;b\r\n\"x\"\"y\";\"1;\r\n2\"\r\n",
         {{"a", "b"}, {"x\"y", "1;\r\n2"}}},
        {"uvozovka uprostred pole a text za uzavrenou uvozovkou zustanou",
         "a;b\nx\"y;\"z\"w\n",
         {{"a", "b"}, {"x\"y", "zw"}}},
        {"oddelovac v uvozovkach hlavicky se nepocita", "\"a,b,c\";d\n", {{"a,b,c", "d"}}},
        {"prazdny soubor", "", {}},
        {"jen znacka", "\xEF\xBB\xBF", {}},
        {"druha znacka patri prvnimu poli",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a;b\n",
         {{QStringLiteral("\uFEFFa"), "b"}}},
        {"radek sep= urcuje oddelovac a vynecha se", "sep=;\r\na,b,c;d\r\n", {{"a,b,c", "d"}}, 1},
        {"radek sep= v uvozovkach za znackou", "\xEF\xBB\xBF\"sep=,\"\na;b;c,d\n", {{"a;b;c", "d"}}, 1},
        {"radek sep= s tabulatorem a samotnym CR", "sep=\t\ra;b\tc\r", {{"a;b", "c"}}, 1},
        {"jen radek sep=", "sep=;", {}, 1},
        {"sep= s dalsim textem je zaznam", "sep=;x\nsep=;\n", {{"sep=", "x"}, {"sep=", ""}}},
        {"sep= s jinym znakem je zaznam", "sep=|\n", {{"sep=|"}}},
        {"sep= az na druhem radku je zaznam", "a;b\nsep=,\n", {{"a", "b"}, {"sep=,"}}},
    };
    for (const Pripad& pripad : pripady) {
        const data::ZaznamyCsv zaznamy = data::prectiCsv(pripad.bajty);
        EXPECT_EQ(zaznamy.radky, pripad.radky) << pripad.nazev;
        EXPECT_EQ(zaznamy.vynechaneRadky, pripad.vynechaneRadky) << pripad.nazev;
    }
}

TEST(PrectiCsv, NeuzavreneUvozovkyJmenujiRadekASloupecKdeZacaly) {
    const struct {
        QByteArray bajty;
        const char* zprava;
    } pripady[] = {
        {"a;b\r\nc;\"d\r\ne;f\r\n", "Řádek 2, sloupec B: uvozovky na začátku pole nejsou uzavřeny"},
        {"sep=;\r\na;b\r\n\"c;d\r\n", "Řádek 3, sloupec A: uvozovky na začátku pole nejsou uzavřeny"},
    };
    for (const auto& pripad : pripady) {
        try {
            data::prectiCsv(pripad.bajty);
            ADD_FAILURE() << "an unclosed quote was accepted: " << pripad.zprava;
        } catch (const Chyba& chyba) {
            EXPECT_STREQ(chyba.what(), pripad.zprava);
        }
    }
}

// Characters the file's encoding does not allow are a fault of the row they stand in, also
// far below a first row that was valid; only a file whose first line that is not plain ASCII
// is no UTF-8 is read as Windows-1250.
TEST(PrectiCsv, ZnakyNeplatneVKodovaniJsouChybouSvehoRadku) {
    QByteArray radky;
    for (int i = 1; i <= 6; ++i) radky += "V\xC3\xBDrobek " + QByteArray::number(i) + ";1\r\n";
    const QByteArray lichaNaKonci = utf16(QStringLiteral("\uFEFFa;b\r\nc;d"), false) + 'x';
    const struct {
        const char* nazev;
        QByteArray bajty;
        const char* zprava;
    } pripady[] = {
        {"utf-8, row 7", radky + "Fr\xE9za;2\r\n", "Řádek 7: znaky nejsou platné v kódování UTF-8"},
        {"utf-8 with its mark, row 1", "\xEF\xBB\xBF\xE9;1\r\n",
         "Řádek 1: znaky nejsou platné v kódování UTF-8"},
        {"utf-8, a character cut at the end", radky + "\xC3",
         "Řádek 7: znaky nejsou platné v kódování UTF-8"},
        {"utf-8, an encoded surrogate in a field over two lines",
         "V\xC3\xBDrobek;b\n\"x\ny\xED\xA0\x80\";z\nc;d\n", "Řádek 2: znaky nejsou platné v kódování UTF-8"},
        {"utf-8 below a separator line", "sep=;\n\xC4\x8C;1\n\xFF;2\n",
         "Řádek 3: znaky nejsou platné v kódování UTF-8"},
        {"utf-16, a lone high surrogate",
         utf16(QStringLiteral("\uFEFFa;b\r\n") + QChar(0xD800) + QStringLiteral("x;y\r\n"), false),
         "Řádek 2: znaky nejsou platné v kódování UTF-16"},
        {"utf-16 big endian, a lone low surrogate",
         utf16(QStringLiteral("\uFEFFa;b\nc;d\n") + QChar(0xDC00) + QStringLiteral("\n"), true),
         "Řádek 3: znaky nejsou platné v kódování UTF-16"},
        {"utf-16, an odd last byte", lichaNaKonci, "Řádek 2: znaky nejsou platné v kódování UTF-16"},
        {"utf-16, an odd byte after the last line break", utf16(QStringLiteral("\uFEFFa;b\r\n"), false) + 'x',
         "Řádek 2: znaky nejsou platné v kódování UTF-16"},
    };
    for (const auto& pripad : pripady) {
        try {
            data::prectiCsv(pripad.bajty);
            ADD_FAILURE() << pripad.nazev << ": accepted";
        } catch (const Chyba& chyba) {
            EXPECT_STREQ(chyba.what(), pripad.zprava) << pripad.nazev;
        }
    }
    // The rows above the fault are read as they stand, one by one.
    data::CteniCsv cteni(radky + "x;\xFF\r\n");
    QStringList pole;
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(cteni.dalsi(pole));
        EXPECT_EQ(pole, (QStringList{QStringLiteral("Výrobek %1").arg(i), "1"}));
    }
    EXPECT_THROW(cteni.dalsi(pole), Chyba);

    // A pair of surrogates is one character, and Windows-1250 from the first line on stays.
    EXPECT_EQ(data::prectiCsv(utf16(QStringLiteral("\uFEFFa\U0001F600;b"), false)).radky,
              (Radky{{QStringLiteral("a\U0001F600"), "b"}}));
    EXPECT_EQ(data::prectiCsv(windows1250("sep=;\nVýrobek;Čas\nFréza;1\n")).radky,
              (Radky{{QStringLiteral("Výrobek"), QStringLiteral("Čas")}, {QStringLiteral("Fréza"), "1"}}));
}

// A field a spreadsheet would run as a formula is written behind an apostrophe and reads
// back as it was; the schedule's and the input's sheets are written so alike.
TEST(ZapisCsv, VzorecSeZapiseJakoTextAPrectenyZpetJeTentyz) {
    const struct {
        QString pole;
        QByteArray zapsane;
    } pripady[] = {
        {"=1+1", "'=1+1"},   {"@SUM(1)", "'@SUM(1)"},
        {"+420", "'+420"},   {"-Frézování", "'-Fr\xC3\xA9zov\xC3\xA1n\xC3\xAD"},
        {"\tx", "\"'\tx\""}, {"\rx", "\"'\rx\""},
        {"'=x", "''=x"},     {"'text", "'text"},
        {"a=b", "a=b"},      {"'", "'"},
    };
    for (const auto& pripad : pripady) {
        const QByteArray bajty = data::zapisCsv({{pripad.pole, QStringLiteral("1")}});
        EXPECT_EQ(bajty, "\xEF\xBB\xBF" + pripad.zapsane + ";1\r\n") << pripad.pole.toStdString();
        EXPECT_EQ(data::prectiCsv(bajty).radky, (Radky{{pripad.pole, "1"}})) << pripad.pole.toStdString();
    }
    // What a spreadsheet saves of such a cell, quoted or not, reads as the text it shows.
    EXPECT_EQ(data::prectiCsv("'=A1;\"'@x\"\n").radky, (Radky{{"=A1", "@x"}}));
}

}  // namespace
