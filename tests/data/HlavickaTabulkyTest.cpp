// The checks of a table file's header, on byte arrays: the first 32 bytes against the file's
// length, and the field descriptors against the machines table's fields.
#include "base/Chyba.h"
#include "data/HlavickaTabulky.h"
#include "data/SouborTabulky.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString soubor = QStringLiteral("„t.dbf“");

struct Popis {
    QByteArray jmeno;  // up to 11 bytes; the rest is NULs
    char typ;
    int sirka;
    int desetinna = 0;
};

// The machines table's fields as the store writes them.
const std::vector<Popis> polaStroju = {{"IDM", 'N', 11}, {"JMENO", 'C', 40}, {"SER_CAS", 'N', 11}};

void nastavSlovo(QByteArray& b, int i, int hodnota) {
    b[i] = char(hodnota & 0xFF);
    b[i + 1] = char(hodnota >> 8 & 0xFF);
}

// A header with these descriptors, the terminator after them and `pocet` records counted.
QByteArray hlavicka(const std::vector<Popis>& popisy = polaStroju, int pocet = 3) {
    QByteArray b(32, '\0');
    b[0] = 0x03;
    nastavSlovo(b, 4, pocet);
    int delkaZaznamu = 1;
    for (const Popis& p : popisy) {
        QByteArray popis(32, '\0');
        popis.replace(0, p.jmeno.size(), p.jmeno);
        popis[11] = p.typ;
        popis[16] = char(p.sirka);
        popis[17] = char(p.desetinna);
        b += popis;
        delkaZaznamu += p.sirka;
    }
    b += '\r';
    nastavSlovo(b, 8, int(b.size()));
    nastavSlovo(b, 10, delkaZaznamu);
    b[29] = char(0xC8);
    return b;
}

int delkaHlavicky(const QByteArray& b) { return uchar(b[8]) | uchar(b[9]) << 8; }
int delkaZaznamu(const QByteArray& b) { return uchar(b[10]) | uchar(b[11]) << 8; }

// The length of a file with the header, `zaznamu` records and the end-of-file mark.
qint64 delkaSouboru(const QByteArray& b, int zaznamu) {
    return delkaHlavicky(b) + qint64(zaznamu) * delkaZaznamu(b) + 1;
}

// The refusal's text, or the empty text when the check passed.
std::string odmitnuti(const std::function<void()>& kontrola) {
    try {
        kontrola();
    } catch (const Chyba& chyba) {
        return chyba.what();
    }
    return {};
}

// The fixture stands for a real file: the store's own empty machines table has this header,
// apart from the date of the last change.
TEST(HlavickaTabulky, PripravkaJeHlavickouKterouUlozisteZapise) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    data::vytvorPrazdnou(data::tabulkaStroju(), cesta);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray zapsana = f.read(delkaHlavicky(hlavicka(polaStroju, 0)));
    zapsana.replace(1, 3, QByteArray(3, '\0'));
    EXPECT_EQ(zapsana.toHex(' '), hlavicka(polaStroju, 0).toHex(' '));
}

TEST(HlavickaTabulky, ZacatekSeKontrolujeProtiDelceSouboru) {
    const QByteArray dobra = hlavicka();
    const qint64 delka = delkaSouboru(dobra, 3);
    auto zmenena = [&](const std::function<void(QByteArray&)>& zmena) {
        QByteArray b = dobra;
        zmena(b);
        return b;
    };
    const QString neniDbase = QStringLiteral("Soubor „t.dbf“ není tabulka dBASE.");
    const QString poskozena = QStringLiteral("Soubor tabulky „t.dbf“ má poškozenou hlavičku.");
    const QString kratsi =
        QStringLiteral("Soubor tabulky „t.dbf“ je poškozený: je kratší, než uvádí jeho hlavička.");
    const struct {
        const char* nazev;
        QByteArray bajty;
        qint64 delka;
        QString zprava;  // empty: accepted
    } pripady[] = {
        {"good", dobra, delka, {}},
        {"dBASE IV", zmenena([](QByteArray& b) { b[0] = 0x04; }), delka, {}},
        {"dBASE III with memo", zmenena([](QByteArray& b) { b[0] = char(0x83); }), delka, {}},
        {"dBASE IV with memo", zmenena([](QByteArray& b) { b[0] = char(0x8B); }), delka, {}},
        {"no end-of-file mark", dobra, delka - 1, {}},
        {"part of a record past the count", dobra, delka + 61, {}},
        {"no code page mark", zmenena([](QByteArray& b) { b[29] = 0; }), delka, {}},
        {"Windows default code page", zmenena([](QByteArray& b) { b[29] = 0x57; }), delka, {}},
        {"nothing read", QByteArray(), delka, neniDbase},
        {"31 bytes read", dobra.first(31), delka, neniDbase},
        {"file of 31 bytes", dobra.first(31), 31, neniDbase},
        {"another level", zmenena([](QByteArray& b) { b[0] = 0x30; }), delka, neniDbase},
        {"header without room for a field", zmenena([](QByteArray& b) { nastavSlovo(b, 8, 64); }), delka,
         poskozena},
        {"smallest header, no records",
         zmenena([](QByteArray& b) {
             nastavSlovo(b, 8, 65);
             nastavSlovo(b, 4, 0);
         }),
         66,
         {}},
        {"header past the file", dobra, delkaHlavicky(dobra) - 1, poskozena},
        {"record of one byte", zmenena([](QByteArray& b) { nastavSlovo(b, 10, 1); }), delka, poskozena},
        {"last record cut", dobra, delka - 2, kratsi},
        {"count in the high bytes", zmenena([](QByteArray& b) { b[7] = 1; }), delka, kratsi},
        {"a whole record past the count", dobra, delka + 63,
         QStringLiteral("Soubor tabulky „t.dbf“ je poškozený: počet záznamů v hlavičce je 3, v "
                        "souboru jich je však 4.")},
        {"another code page", zmenena([](QByteArray& b) { b[29] = 0x64; }), delka,
         QStringLiteral("Tabulka „t.dbf“ je zapsána v jiné znakové sadě než ve středoevropské "
                        "Windows-1250 (značka znakové sady v hlavičce: 0x64).")},
        // The record count speaks before the code page.
        {"both", zmenena([](QByteArray& b) {
             b[29] = 0x64;
             b[4] = 2;
         }),
         delka,
         QStringLiteral("Soubor tabulky „t.dbf“ je poškozený: počet záznamů v hlavičce je 2, v "
                        "souboru jich je však 3.")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(odmitnuti([&] { data::zkontrolujHlavicku(p.bajty, p.delka, soubor); }),
                  p.zprava.toStdString());
    }
    const data::Hlavicka h = data::zkontrolujHlavicku(dobra, delka, soubor);
    EXPECT_EQ(h.verze, 0x03);
    EXPECT_EQ(h.pocetZaznamu, 3);
    EXPECT_EQ(h.delkaHlavicky, 32 + 3 * 32 + 1);
    EXPECT_EQ(h.delkaZaznamu, 1 + 11 + 40 + 11);
    EXPECT_EQ(h.znackaZnakoveSady, 0xC8);
}

TEST(HlavickaTabulky, PopisyPoliSeKontrolujiProtiTabulce) {
    const QString poskozena = QStringLiteral("Soubor tabulky „t.dbf“ má poškozenou hlavičku.");
    const QString tri = QStringLiteral(
        "Tabulka „t.dbf“ nemá správná pole: očekávají se pole IDM, JMENO, SER_CAS (celkem 3), "
        "soubor jich má %1.");
    auto jinak = [](int k, const Popis& popis) {
        std::vector<Popis> popisy = polaStroju;
        popisy[std::size_t(k)] = popis;
        return hlavicka(popisy);
    };
    auto zmenena = [](const std::function<void(QByteArray&)>& zmena) {
        QByteArray b = hlavicka();
        zmena(b);
        return b;
    };
    const struct {
        const char* nazev;
        QByteArray bajty;
        QString zprava;  // empty: accepted
    } pripady[] = {
        {"good", hlavicka(), {}},
        {"names in lower case", jinak(1, {"jmeno", 'C', 40}), {}},
        {"a name filling 11 bytes loses its trailing blanks", jinak(0, {"IDM        ", 'N', 11}), {}},
        {"a name ending at a NUL keeps them", jinak(0, {"IDM  ", 'N', 11}),
         QStringLiteral("Tabulka „t.dbf“: 1. pole se má jmenovat IDM, jmenuje se však IDM  .")},
        {"another width", jinak(1, {"JMENO", 'C', 30}), {}},
        {"room for a descriptor after the terminator",
         zmenena([](QByteArray& b) {
             b += QByteArray(32, '\0');
             nastavSlovo(b, 8, int(b.size()));
         }),
         {}},
        {"a field missing", hlavicka({polaStroju[0], polaStroju[1]}), tri.arg(2)},
        {"a field more", hlavicka({polaStroju[0], polaStroju[1], polaStroju[2], {"X", 'N', 3}}), tri.arg(4)},
        // shapelib stops at a terminator even where the header length leaves more room.
        {"terminator in place of the third descriptor", zmenena([](QByteArray& b) { b[32 + 2 * 32] = '\r'; }),
         tri.arg(2)},
        {"misnamed", jinak(1, {"NAZEV", 'C', 40}),
         QStringLiteral("Tabulka „t.dbf“: 2. pole se má jmenovat JMENO, jmenuje se však NAZEV.")},
        {"text for a number", jinak(2, {"SER_CAS", 'C', 11}),
         QStringLiteral("Tabulka „t.dbf“: pole SER_CAS má být celé číslo (typ N bez desetinných "
                        "míst).")},
        {"decimals", jinak(2, {"SER_CAS", 'N', 11, 2}),
         QStringLiteral("Tabulka „t.dbf“: pole SER_CAS má být celé číslo (typ N bez desetinných "
                        "míst).")},
        {"floating point", jinak(0, {"IDM", 'F', 11}),
         QStringLiteral("Tabulka „t.dbf“: pole IDM má být celé číslo (typ N bez desetinných míst).")},
        // Only a number field's decimals count; a text field's byte 17 is the width's high byte.
        {"text with a high width byte", jinak(1, {"JMENO", 'C', 40, 1}), {}},
        {"number for text", jinak(1, {"JMENO", 'N', 40}),
         QStringLiteral("Tabulka „t.dbf“: pole JMENO má být text (typ C).")},
        {"record length short of the fields", zmenena([](QByteArray& b) { b[10] = char(62); }), poskozena},
        {"record length past the fields", zmenena([](QByteArray& b) { b[10] = char(64); }), poskozena},
        {"no terminator", zmenena([](QByteArray& b) { b[32 + 3 * 32] = 'X'; }), poskozena},
        {"header length short of the terminator",
         zmenena([](QByteArray& b) { nastavSlovo(b, 8, 32 + 3 * 32); }), poskozena},
        {"fewer bytes than the header length", hlavicka().chopped(1), poskozena},
        {"nothing", QByteArray(), poskozena},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(odmitnuti([&] { data::zkontrolujPole(p.bajty, data::tabulkaStroju(), soubor); }),
                  p.zprava.toStdString());
    }
    const data::DefiniceTabulky vSouboru =
        data::zkontrolujPole(jinak(1, {"JMENO", 'C', 30}), data::tabulkaStroju(), soubor);
    ASSERT_EQ(vSouboru.pole.size(), 3u);
    EXPECT_EQ(vSouboru.pole[0].sirka, 11);
    EXPECT_EQ(vSouboru.pole[1].sirka, 30);
    EXPECT_EQ(vSouboru.pole[1].jmeno, QStringLiteral("JMENO"));
    EXPECT_EQ(vSouboru.soubor, data::tabulkaStroju().soubor);
}

}  // namespace
