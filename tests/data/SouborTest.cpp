// The table files: standard dBASE III read by an independent reader, exclusive and shared
// use, read-only opening, and damaged or foreign files refused with a message naming them.
#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QJsonArray>

using data::Rezim;
using data::Tabulka;

namespace {

const std::vector<QVariantList> stroje = {
    {1, QStringLiteral("Fréza čtyřvřetenová"), 120},
    {2, QStringLiteral("Žlutý soustruh"), 0},
    {3, QStringLiteral("Ďábelská bruska ÓÚŮ"), 9999},
};

QJsonArray ocekavanaPole(const data::DefiniceTabulky& definice) {
    QJsonArray pole;
    for (const data::DefinicePole& p : definice.pole)
        pole.append(QJsonArray{p.jmeno, p.cislo ? QStringLiteral("N") : QStringLiteral("C"), p.sirka, 0});
    return pole;
}

TEST(Soubor, SablonyJsouPrazdneTabulkyWindows1250SPoliVPoradi) {
    for (const data::DefiniceTabulky* definice : {&data::tabulkaStroju(), &data::tabulkaVyrobku(),
                                                  &data::tabulkaOperaci(), &data::tabulkaAdresare()}) {
        SCOPED_TRACE(definice->soubor.toStdString());
        const QJsonObject obsah =
            prectiJinymCtenarem(QDir(QStringLiteral(KOLDRAVA_ZALOHA)).filePath(definice->soubor));
        EXPECT_EQ(obsah[QStringLiteral("kodovaStranka")].toString(), QStringLiteral("cp1250"));
        EXPECT_EQ(obsah[QStringLiteral("pole")].toArray(), ocekavanaPole(*definice));
        EXPECT_TRUE(obsah[QStringLiteral("zaznamy")].toArray().isEmpty());
    }
}

TEST(Soubor, JinaCteckaPrecteStejneZaznamyACeskyText) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    zapisTabulku(data::tabulkaStroju(), cesta, stroje);
    {
        Tabulka tabulka(data::tabulkaStroju());
        tabulka.otevri(cesta, Rezim::Exkluzivni);
        tabulka.najdi(QStringLiteral("IDM"), 2);
        tabulka.smaz();
        pridejZaznam(tabulka, {4, QStringLiteral("Lis -2147483648"), -2147483647 - 1});
    }
    const QJsonObject obsah = prectiJinymCtenarem(cesta);
    EXPECT_EQ(obsah[QStringLiteral("pole")].toArray(), ocekavanaPole(data::tabulkaStroju()));
    const QJsonArray zaznamy = obsah[QStringLiteral("zaznamy")].toArray();
    const struct {
        bool smazany;
        QJsonArray hodnoty;
    } ocekavane[] = {
        {false, {1, QStringLiteral("Fréza čtyřvřetenová"), 120}},
        {true, {2, QStringLiteral("Žlutý soustruh"), 0}},
        {false, {3, QStringLiteral("Ďábelská bruska ÓÚŮ"), 9999}},
        {false, {4, QStringLiteral("Lis -2147483648"), -2147483647 - 1}},
    };
    ASSERT_EQ(zaznamy.size(), std::size(ocekavane));
    for (int i = 0; i < zaznamy.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zaznamy[i][QStringLiteral("smazany")].toBool(), ocekavane[i].smazany);
        EXPECT_EQ(zaznamy[i][QStringLiteral("hodnoty")].toArray(), ocekavane[i].hodnoty);
    }
}

TEST(Soubor, OtevreniJednohoSouboruSeVylucujiPodleRezimu) {
    const struct {
        Rezim prvni, druhe;
        bool druheProjde;
    } pripady[] = {
        {Rezim::Exkluzivni, Rezim::Exkluzivni, false}, {Rezim::Exkluzivni, Rezim::Sdilene, false},
        {Rezim::Exkluzivni, Rezim::JenCteni, false},   {Rezim::Sdilene, Rezim::Exkluzivni, false},
        {Rezim::JenCteni, Rezim::Exkluzivni, false},   {Rezim::Sdilene, Rezim::Sdilene, true},
        {Rezim::Sdilene, Rezim::JenCteni, true},
    };
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    zapisTabulku(data::tabulkaStroju(), cesta, stroje);
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(int(pripad.prvni) * 10 + int(pripad.druhe));
        Tabulka prvni(data::tabulkaStroju());
        Tabulka druha(data::tabulkaStroju());
        prvni.otevri(cesta, pripad.prvni);
        if (pripad.druheProjde) {
            druha.otevri(cesta, pripad.druhe);
            EXPECT_EQ(druha.pocetZaznamu(), 3);
            continue;
        }
        const QString text = textChyby([&] { druha.otevri(cesta, pripad.druhe); });
        EXPECT_TRUE(text.contains(cesta) && text.contains(QStringLiteral("používá jiný program")))
            << text.toStdString();
        EXPECT_FALSE(druha.jeOtevrena());
        prvni.zavri();
        druha.otevri(cesta, pripad.druhe);
        EXPECT_TRUE(druha.jeOtevrena());
    }
}

TEST(Soubor, VyprazdneniZachovaVyhradniPouziti) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    zapisTabulku(data::tabulkaStroju(), cesta, stroje);
    Tabulka drzitel(data::tabulkaStroju());
    drzitel.otevri(cesta, Rezim::Exkluzivni);
    drzitel.vyprazdni();
    Tabulka dalsi(data::tabulkaStroju());
    EXPECT_FALSE(textChyby([&] { dalsi.otevri(cesta, Rezim::Sdilene); }).isEmpty());
}

TEST(Soubor, OtevreniJenProCteniNikdyNezapisuje) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    zapisTabulku(data::tabulkaStroju(), cesta, stroje);
    const QByteArray predtim = obsahSouboru(cesta);
    {
        Tabulka tabulka(data::tabulkaStroju());
        tabulka.otevri(cesta, Rezim::JenCteni);
        EXPECT_EQ(tabulka.text(2), QStringLiteral("Fréza čtyřvřetenová"));
        EXPECT_FALSE(textChyby([&] { tabulka.pridej(); }).isEmpty());
        EXPECT_FALSE(textChyby([&] { tabulka.uprav(); }).isEmpty());
        EXPECT_FALSE(textChyby([&] { tabulka.smaz(); }).isEmpty());
        EXPECT_FALSE(textChyby([&] { tabulka.vyprazdni(); }).isEmpty());
        EXPECT_EQ(tabulka.pocetZaznamu(), 3);
    }
    EXPECT_EQ(obsahSouboru(cesta), predtim);
}

// The three machines written as a table at `cesta`, and the file's bytes.
QByteArray dobreStroje(const QString& cesta) {
    zapisTabulku(data::tabulkaStroju(), cesta, stroje);
    return obsahSouboru(cesta);
}

int delkaHlavickyZ(const QByteArray& tabulka) {
    return static_cast<unsigned char>(tabulka[8]) | static_cast<unsigned char>(tabulka[9]) << 8;
}

// Each case spoils a good three-record machines file in its own way.
TEST(Soubor, PoskozenyNeboCiziSouborSeOdmitneSeJmenem) {
    QTemporaryDir slozka;
    const QByteArray puvodni = dobreStroje(slozka.filePath(QStringLiteral("dobry.dbf")));
    const int delkaHlavicky = delkaHlavickyZ(puvodni);
    auto jinaPole = [](std::vector<data::DefinicePole> pole) {
        return [pole](const QString& cesta) {
            data::vytvorPrazdnou({QStringLiteral("mashiny.dbf"), pole}, cesta);
        };
    };
    auto bajty = [&](std::function<void(QByteArray&)> zmena) {
        return [&puvodni, zmena](const QString& cesta) {
            QByteArray obsah = puvodni;
            zmena(obsah);
            zapisSoubor(cesta, obsah);
        };
    };
    const data::DefinicePole idm{QStringLiteral("IDM"), true, 11};
    const data::DefinicePole jmeno{QStringLiteral("JMENO"), false, 40};
    const data::DefinicePole serCas{QStringLiteral("SER_CAS"), true, 11};
    const struct {
        const char* nazev;
        std::function<void(const QString&)> priprav;
        const char* zprava;
    } pripady[] = {
        {"missing", [](const QString&) {}, "neexistuje"},
        {"a folder", [](const QString& cesta) { QDir().mkpath(cesta); }, "je to adresář"},
        {"empty", bajty([](QByteArray& b) { b.clear(); }), "není tabulka dBASE"},
        {"plain text", bajty([](QByteArray& b) { b = QByteArray(400, 'x'); }), "není tabulka dBASE"},
        {"wrong level", bajty([](QByteArray& b) { b[0] = 0x30; }), "není tabulka dBASE"},
        {"truncated", bajty([](QByteArray& b) { b.chop(30); }), "je kratší, než uvádí"},
        {"header cut", bajty([](QByteArray& b) { b.truncate(40); }), "poškozenou hlavičku"},
        {"record count too high", bajty([](QByteArray& b) { b[4] = 9; }), "je kratší, než uvádí"},
        {"header length too small", bajty([](QByteArray& b) {
             b[8] = 20;
             b[9] = 0;
         }),
         "poškozenou hlavičku"},
        {"record length wrong", bajty([](QByteArray& b) { b[10] = char(b[10] - 1); }), "poškozenou hlavičku"},
        {"header length short of the field terminator", bajty([](QByteArray& b) { b[8] = char(b[8] - 1); }),
         "poškozenou hlavičku"},
        {"no field terminator", bajty([&](QByteArray& b) { b[32 + 3 * 32] = 'X'; }), "poškozenou hlavičku"},
        {"missing field", jinaPole({idm, jmeno}), "očekávají se pole IDM, JMENO, SER_CAS"},
        {"extra field", jinaPole({idm, jmeno, serCas, {QStringLiteral("X"), true, 3}}), "soubor jich má 4"},
        {"misnamed field", jinaPole({idm, {QStringLiteral("NAZEV"), false, 40}, serCas}),
         "2. pole se má jmenovat JMENO, jmenuje se však NAZEV"},
        {"fields swapped", jinaPole({jmeno, idm, serCas}), "se má jmenovat IDM"},
        {"text for number", jinaPole({idm, jmeno, {QStringLiteral("SER_CAS"), false, 11}}),
         "pole SER_CAS má být celé číslo"},
        {"number for text", jinaPole({idm, {QStringLiteral("JMENO"), true, 11}, serCas}),
         "pole JMENO má být text"},
        {"letters in a number", bajty([&](QByteArray& b) {
             b.replace(delkaHlavicky + 63 + 1 + 11 + 40, 11, "      12a  ");  // SER_CAS, record 2
         }),
         "v záznamu 2 není v poli SER_CAS celé číslo (12a)"},
        {"number beyond 32 bits",
         bajty([&](QByteArray& b) { b.replace(delkaHlavicky + 1, 11, "99999999999"); }),
         "v záznamu 1 není v poli IDM celé číslo"},
        {"record count too low", bajty([](QByteArray& b) { b[4] = 1; }),
         "počet záznamů v hlavičce je 1, v souboru jich je však 3"},
        {"a deleted record past the count and one not", bajty([&](QByteArray& b) {
             b[4] = 1;
             b[delkaHlavicky + 63] = '*';
         }),
         "počet záznamů v hlavičce je 1, v souboru jich je však 3"},
        {"another code page", bajty([](QByteArray& b) { b[29] = 0x64; }),
         "jiné znakové sadě než ve středoevropské Windows-1250 (značka znakové sady v hlavičce: "
         "0x64)"},
        {"unknown deletion flag", bajty([&](QByteArray& b) { b[delkaHlavicky + 63] = 'X'; }),
         "záznam 2 je poškozený"},
        {"line break in a name", bajty([&](QByteArray& b) { b[delkaHlavicky + 1 + 11 + 3] = '\n'; }),
         "v záznamu 1 obsahuje pole JMENO znak, který není textem ve znakové sadě Windows-1250 "
         "(bajt 0x0A)"},
        {"byte Windows-1250 lacks",
         bajty([&](QByteArray& b) { b[delkaHlavicky + 63 + 1 + 11] = char(0x98); }),
         "v záznamu 2 obsahuje pole JMENO znak, který není textem ve znakové sadě Windows-1250 "
         "(bajt 0x98)"},
    };
    int cislo = 0;
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const QString cesta = slozka.filePath(QStringLiteral("pripad%1/mashiny.dbf").arg(++cislo));
        QDir().mkpath(QFileInfo(cesta).path());
        pripad.priprav(cesta);
        for (Rezim rezim : {Rezim::Exkluzivni, Rezim::JenCteni}) {
            if (rezim == Rezim::JenCteni && QFileInfo(cesta).isDir())
                continue;  // a folder can be opened for reading; that case is covered above
            Tabulka tabulka(data::tabulkaStroju());
            const QString text = textChyby([&] { tabulka.otevri(cesta, rezim); });
            EXPECT_TRUE(text.contains(QStringLiteral("„") + cesta + QStringLiteral("“")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(pripad.zprava))) << text.toStdString();
            EXPECT_FALSE(tabulka.jeOtevrena());
            EXPECT_TRUE(tabulka.zadnyZaznam());
        }
    }
}

// A program ended in the middle of an append (the record written, the count not yet) or of
// an emptying (every record marked deleted, the count 0, the file not yet cut) leaves a file
// that opens: read only as the count says, written with the change completed.
TEST(Soubor, PrerusenePridaniNeboVyprazdneniSeOtevreCele) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    const QByteArray puvodni = dobreStroje(cesta);
    const int delkaHlavicky = delkaHlavickyZ(puvodni);
    const struct {
        const char* nazev;
        std::function<void(QByteArray&)> zmena;
        int jenCteni;  // records seen read only
        int zapis;     // records seen when opened for writing, and at every opening after
    } pripady[] = {
        {"append cut short", [](QByteArray& b) { b[4] = 2; }, 2, 3},
        {"emptying cut short",
         [&](QByteArray& b) {
             b[4] = 0;
             for (int i = 0; i < 3; ++i) b[delkaHlavicky + 63 * i] = '*';
         },
         0, 0},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        QByteArray obsah = puvodni;
        pripad.zmena(obsah);
        zapisSoubor(cesta, obsah);
        for (auto [rezim, pocet] :
             {std::pair{Rezim::JenCteni, pripad.jenCteni}, std::pair{Rezim::Exkluzivni, pripad.zapis},
              std::pair{Rezim::JenCteni, pripad.zapis}}) {
            Tabulka tabulka(data::tabulkaStroju());
            tabulka.otevri(cesta, rezim);
            EXPECT_EQ(tabulka.pocetZaznamu(), pocet);
        }
        Tabulka tabulka(data::tabulkaStroju());
        tabulka.otevri(cesta, Rezim::Exkluzivni);
        pridejZaznam(tabulka, {4, QStringLiteral("Lis"), 5});
        EXPECT_EQ(tabulka.pocetZaznamu(), pripad.zapis + 1);
    }
}

}  // namespace
