// The number rule, the preparation of names and the editors' messages, without windows.
#include "data/KontrolaVstupu.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(PravidloCisla, CteCelyTextJako32BitoveCislo) {
    struct Pripad {
        const char* text;
        std::optional<int> cislo;
    };
    const Pripad pripady[] = {
        {"12", 12},
        {"   12", 12},  // leading blanks
        {"+12", 12},
        {"-12", -12},
        {"0012", 12},
        {"$1F", 31},
        {"$1f", 31},
        {"  $7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},  // one beyond 32 bits
        {"-2147483649", std::nullopt},
        {"12345678901", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"$80000000", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"12 ", std::nullopt},  // trailing blank
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"- 5", std::nullopt},
        {"-$1F", std::nullopt},  // '$' stands in place of the sign, not after it
        {"$-1", std::nullopt},
        {"$G", std::nullopt},
        {"1F", std::nullopt},
        {"0x1F", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"\t12", std::nullopt},  // only blanks may lead
        {"１２", std::nullopt},  // full-width digits are not decimal digits here
        {"1 2", std::nullopt},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(data::prectiCislo(QString::fromUtf8(p.text)), p.cislo) << '"' << p.text << '"';
}

TEST(PravidloCisla, MezeRozlisujiNeplatneAVysoke) {
    struct Pripad {
        const char* text;
        int nejmensi;
        data::Cislo druh;
    };
    const Pripad pripady[] = {
        {"0", 0, data::Cislo::Platne},
        {"0", 1, data::Cislo::Neplatne},
        {"1", 1, data::Cislo::Platne},
        {"-1", 0, data::Cislo::Neplatne},
        {"9999", 1, data::Cislo::Platne},
        {"10000", 1, data::Cislo::PrilisVysoke},
        {"$2710", 0, data::Cislo::PrilisVysoke},
        {"abc", 0, data::Cislo::Neplatne},
        {"12345678901", 0, data::Cislo::Neplatne},
    };
    for (const Pripad& p : pripady) {
        const data::PosudekCisla posudek =
            data::posudCislo(QString::fromUtf8(p.text), p.nejmensi, data::nejvyssiCislo);
        EXPECT_EQ(posudek.druh, p.druh) << p.text << " od " << p.nejmensi;
        if (p.druh != data::Cislo::Neplatne) {
            EXPECT_EQ(posudek.hodnota, *data::prectiCislo(QString::fromUtf8(p.text)));
        }
    }
}

TEST(PripravaJmena, OriznutiMezeryAZnaky) {
    const QString ctyricet = QString(40, QLatin1Char('x'));
    struct Pripad {
        QString zadane;
        data::Jmeno druh;
        QString ulozene;
    };
    const Pripad pripady[] = {
        {QStringLiteral("Fréza 2"), data::Jmeno::Platne, QStringLiteral("Fréza 2")},
        {QStringLiteral("  Fréza  2 "), data::Jmeno::Platne, QStringLiteral("Fréza  2")},
        {ctyricet + QStringLiteral("yz"), data::Jmeno::Platne, ctyricet},
        // A blank that the cut brings to the end is dropped like any other trailing blank.
        {QString(39, QLatin1Char('x')) + QStringLiteral(" y"), data::Jmeno::Platne,
         QString(39, QLatin1Char('x'))},
        // A letter typed as a base letter and a combining accent counts as one character.
        {QString(39, QLatin1Char('x')) + QStringLiteral("e\u0301"), data::Jmeno::Platne,
         QString(39, QLatin1Char('x')) + QStringLiteral("é")},
        {QString(), data::Jmeno::Prazdne, QString()},
        {QStringLiteral("   "), data::Jmeno::Prazdne, QString()},
        {QStringLiteral("Fréza ✓"), data::Jmeno::Nezakodovatelne, QStringLiteral("Fréza ✓")},
        {QStringLiteral("Řezání € ß"), data::Jmeno::Platne, QStringLiteral("Řezání € ß")},
        // What the cut removes cannot make a name unstorable.
        {ctyricet + QStringLiteral("✓"), data::Jmeno::Platne, ctyricet},
    };
    for (const Pripad& p : pripady) {
        const data::PosudekJmena posudek = data::posudJmeno(p.zadane, 40);
        EXPECT_EQ(posudek.druh, p.druh) << p.zadane.toStdString();
        EXPECT_EQ(posudek.jmeno, p.ulozene) << p.zadane.toStdString();
    }
}

// The messages of a new record: which checks speak, and in what order.
TEST(ZpravyEditoru, NovyZaznamHlasiJmenoICisloVysokeCisloJenPoDobremJmenu) {
    const data::ZpravyCisla cisla{QStringLiteral("neplatné"), QStringLiteral("vysoké")};
    const QString jmeno = QStringLiteral("jméno");
    struct Pripad {
        QString zpravaJmena;
        data::Cislo cislo;
        QStringList zpravy;
    };
    const Pripad pripady[] = {
        {QString(), data::Cislo::Platne, {}},
        {QString(), data::Cislo::Neplatne, {QStringLiteral("neplatné")}},
        {QString(), data::Cislo::PrilisVysoke, {QStringLiteral("vysoké")}},
        {jmeno, data::Cislo::Platne, {jmeno}},
        {jmeno, data::Cislo::Neplatne, {jmeno, QStringLiteral("neplatné")}},
        {jmeno, data::Cislo::PrilisVysoke, {jmeno}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(data::zpravyNovehoZaznamu(p.zpravaJmena, p.cislo, cisla), p.zpravy)
            << p.zpravaJmena.toStdString() << ' ' << int(p.cislo);
}

// A name's own fault speaks in the words of a new record or of a rename; only a name that
// passed is looked up among the others.
TEST(ZpravyEditoru, JmenoSeHledaJenKdyzProslo) {
    using data::Jmeno;
    using data::Pojmenovani;
    namespace z = data::zpravy;
    const QString obsazene = QStringLiteral("obsazené");
    struct Pripad {
        Jmeno druh;
        Pojmenovani pojmenovani;
        bool jeObsazene;
        QString zprava;
    };
    const Pripad pripady[] = {
        {Jmeno::Platne, Pojmenovani::Novy, false, QString()},
        {Jmeno::Platne, Pojmenovani::Novy, true, obsazene},
        {Jmeno::Platne, Pojmenovani::Prejmenovani, true, obsazene},
        {Jmeno::Prazdne, Pojmenovani::Novy, true, z::prazdneJmeno},
        {Jmeno::Prazdne, Pojmenovani::Prejmenovani, false, z::prazdneJmenoPuvodni},
        {Jmeno::Nezakodovatelne, Pojmenovani::Novy, false, z::nezakodovatelneJmeno},
        {Jmeno::Nezakodovatelne, Pojmenovani::Prejmenovani, true, z::nezakodovatelneJmenoPuvodni},
    };
    for (const Pripad& p : pripady) {
        int hledano = 0;
        const QString zprava = data::zpravaJedinecnehoJmena(
            p.druh, p.pojmenovani,
            [&] {
                ++hledano;
                return p.jeObsazene;
            },
            obsazene);
        EXPECT_EQ(zprava, p.zprava) << int(p.druh) << ' ' << int(p.pojmenovani);
        EXPECT_EQ(hledano, p.druh == Jmeno::Platne ? 1 : 0) << int(p.druh);
        if (p.druh != Jmeno::Platne) {
            EXPECT_EQ(zprava, data::zpravaJmena(p.druh, p.pojmenovani));
        }
    }
    EXPECT_EQ(data::zpravaJmena(Jmeno::Platne, Pojmenovani::Novy), QString());
    const data::ZpravyCisla cisla{QStringLiteral("neplatné"), QStringLiteral("vysoké")};
    EXPECT_EQ(data::zpravaCisla(data::Cislo::Platne, cisla), QString());
}

}  // namespace
