// The report of a schedule byte for byte, from the tables of a started store, and the view
// filter of the operations table around building the model and the report.
#include "Pomocnici.h"
#include "Sestava.h"
#include "TestoveZadani.h"
#include "TextovySoubor.h"
#include "ZadaniZTabulek.h"
#include "base/Chyba.h"
#include "engine/Hodnoceni.h"
#include "engine/Naplneni.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ocekavane(const char* jmeno) {
    return obsahSouboru(QStringLiteral(KOLDRAVA_OCEKAVANE "/") + QLatin1String(jmeno));
}

class Sestava : public testing::Test {
protected:
    Sestava() {
        zadani.dilna();
        rozvrh = Naplneni_Zaklad(compute::nactiVstup(zadani.uloziste));
    }

    // Writes the report as the dialog does and returns the file's bytes.
    QByteArray zapis(const std::optional<compute::VysledekSestavy>& vysledek) {
        compute::JmenaZTabulek jmena(zadani.uloziste);
        const QString cesta = zadani.soubor(QStringLiteral("vysledek.txt"));
        compute::zapisRadky(cesta, compute::radkySestavy(rozvrh, vysledek, jmena));
        return obsahSouboru(cesta);
    }

    static compute::VysledekSestavy vysledekTabu() {
        return {KriteriumVypoctu::CasVyroby,
                MetodaVypoctu::Tabu,
                FunkceHledani::NejstrmejsiSpad,
                Sousedstvi::VsechnyVetsi,
                QStringLiteral("100"),
                QStringLiteral("10"),
                QStringLiteral("21.12.2026"),
                QStringLiteral("00:00:03"),
                1234,
                162};
    }

    TestoveZadani zadani;
    Rozvrh rozvrh;
};

TEST_F(Sestava, ZadaniBezVysledkuPoStrojichVPoradiTabulky) {
    EXPECT_EQ(zapis(std::nullopt), ocekavane("vstup.txt"));
}

TEST_F(Sestava, VysledekSCasyASoucty) {
    Hodnotitel hodnotitel;
    ASSERT_EQ(hodnotitel.Cas(rozvrh, KriteriumVypoctu::CasVyroby), 162);
    EXPECT_EQ(zapis(vysledekTabu()), ocekavane("vysledek_tabu.txt"));
}

TEST_F(Sestava, ZihaniSParametryJakJsouNapsanyAProstoje) {
    Hodnotitel hodnotitel;
    ASSERT_EQ(hodnotitel.Cas(rozvrh, KriteriumVypoctu::Prostoje), 124);
    compute::VysledekSestavy vysledek{KriteriumVypoctu::Prostoje,
                                      MetodaVypoctu::Zihani,
                                      FunkceHledani::NahodnySpad,
                                      Sousedstvi::VsechnyVetsi,
                                      QStringLiteral(" 0100"),
                                      QStringLiteral("10 "),
                                      QStringLiteral("21.12.2026"),
                                      QStringLiteral("00:01:15"),
                                      5000,
                                      124};
    EXPECT_EQ(zapis(vysledek), ocekavane("vysledek_zihani.txt"));
}

TEST_F(Sestava, TextMetodyPodleVolby) {
    struct Pripad {
        MetodaVypoctu metoda;
        FunkceHledani lokalniFunkce;
        Sousedstvi sousedstvi;
        QString text;
    };
    using enum MetodaVypoctu;
    using enum FunkceHledani;
    using enum Sousedstvi;
    const Pripad pripady[] = {
        {Vsechny, NahodnySpad, KritickeBloky,
         QStringLiteral("       Použitá metoda : Řešení se procházela postupně")},
        {LokalniMinimum, NejstrmejsiSpad, VsechnyVetsi,
         QStringLiteral("       Použitá metoda : Lokální minimum nejstrmějšího spádu")},
        {LokalniMinimum, NahodnySpad, Shift,
         QStringLiteral("       Použitá metoda : Lokální minimum náhodného spádu")},
        {Tabu, NahodnySpad, Shift, QStringLiteral("       Použitá metoda : Standartní Tabu Search metoda")},
        {Tabu, NejstrmejsiSpad, KritickeBloky,
         QStringLiteral("       Použitá metoda : Tabu search – kritické bloky")},
    };
    for (const Pripad& p : pripady) {
        compute::VysledekSestavy vysledek = vysledekTabu();
        vysledek.metoda = p.metoda;
        vysledek.lokalniFunkce = p.lokalniFunkce;
        vysledek.sousedstvi = p.sousedstvi;
        compute::JmenaZTabulek jmena(zadani.uloziste);
        const QStringList radky = compute::radkySestavy(rozvrh, vysledek, jmena);
        EXPECT_EQ(radky.value(3), p.text);
        EXPECT_EQ(radky.value(4), QStringLiteral("       Datum výpočtu : 21.12.2026"));
    }
}

// Building the model leaves the operations view on the last machine; the report's lookups
// reach every operation and leave the view as it was.
TEST_F(Sestava, FiltrOperaciZustavaNaPoslednimStroji) {
    const data::Tabulka& operace = zadani.uloziste.Table3;
    EXPECT_EQ(operace.filtr(), QStringLiteral("idm=4"));
    EXPECT_TRUE(operace.filtrZapnut());
    EXPECT_TRUE(operace.zadnyZaznam());
    zapis(std::nullopt);
    EXPECT_EQ(operace.filtr(), QStringLiteral("idm=4"));
    EXPECT_TRUE(operace.filtrZapnut());
}

TEST_F(Sestava, ZapsanyPrepiseCelyPredchoziSoubor) {
    zapis(vysledekTabu());
    EXPECT_EQ(zapis(std::nullopt), ocekavane("vstup.txt"));
}

TEST(TextovySoubor, RadkyTamAZpetVeWindows1250) {
    PracovniSlozka slozka;
    const QString cesta = slozka.soubor(QStringLiteral("a.txt"));
    const QStringList radky{QStringLiteral("Příliš žluťoučký kůň"), QString(), QStringLiteral("úpěl")};
    compute::zapisRadky(cesta, radky);
    EXPECT_EQ(obsahSouboru(cesta),
              QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2\r\n\r\n\xfap\xecl\r\n"));
    EXPECT_EQ(compute::nactiRadky(cesta), radky);
    compute::zapisRadky(cesta, {});
    EXPECT_TRUE(compute::nactiRadky(cesta).isEmpty());
}

TEST(TextovySoubor, ChybySouboruHlasiCesky) {
    PracovniSlozka slozka;
    const QString chybi = slozka.soubor(QStringLiteral("neni/x.txt"));
    EXPECT_THROW(compute::zapisRadky(chybi, {QStringLiteral("a")}), Chyba);
    EXPECT_THROW(compute::vytvorPrazdny(chybi), Chyba);
    EXPECT_THROW(compute::pripoj(slozka.soubor(QStringLiteral("Prubeh.txt")), "x"), Chyba);
    try {
        compute::nactiRadky(chybi);
        ADD_FAILURE() << "no error";
    } catch (const Chyba& chyba) {
        EXPECT_STREQ(chyba.what(), "Soubor „x.txt“ nelze přečíst: soubor nebo adresář neexistuje.");
    }
}

}  // namespace
