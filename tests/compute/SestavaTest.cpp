// The report of a schedule byte for byte, from the tables of a started store, and the view
// filter of the operations table around building the model and the report.
#include "base/Chyba.h"
#include "compute/Sestava.h"
#include "compute/TextovySoubor.h"
#include "compute/Vypocet.h"
#include "engine/Hodnoceni.h"
#include "engine/Naplneni.h"
#include "tests/compute/SpusteniVypoctu.h"
#include "tests/compute/TestoveZadani.h"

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
        const VstupniTabulky vstup = compute::nactiVstup(zadani.uloziste);
        rozvrh = Naplneni_Zaklad(vstup);
        jmena = compute::JmenaVypoctu(vstup);
    }

    // The report as the dialog writes it: of `rozvrh` as it stands, with the results of
    // `vysledek` when there are some.
    QStringList radky(std::optional<compute::VysledekVypoctu> vysledek) const {
        if (!vysledek)
            return compute::radkySestavy(rozvrh, jmena);
        vysledek->rozvrh = rozvrh;
        vysledek->jmena = jmena;
        return compute::radkySestavy(*vysledek);
    }

    // Writes the report as the dialog does and returns the file's bytes.
    QByteArray zapis(const std::optional<compute::VysledekVypoctu>& vysledek) {
        const QString cesta = zadani.soubor(QStringLiteral("vysledek.txt"));
        compute::zapisRadky(cesta, radky(vysledek));
        return obsahSouboru(cesta);
    }

    static compute::VysledekVypoctu vysledek(KriteriumVypoctu kriterium, MetodaVypoctu metoda,
                                             FunkceHledani funkce, const QString& teplota,
                                             const QString& iterace, const QString& doba, std::int32_t kroky,
                                             std::int32_t hodnota) {
        compute::VysledekVypoctu v;
        v.parametry.Kriterium = kriterium;
        v.parametry.ZvolenaMetoda = metoda;
        v.parametry.LokalniFunkce = funkce;
        v.parametry.TypSousedstvi = Sousedstvi::VsechnyVetsi;
        v.teplota = teplota;
        v.pocetIteraci = iterace;
        v.datum = QStringLiteral("21.12.2026");
        v.doba = doba;
        v.pocetKroku = kroky;
        v.hodnota = hodnota;
        return v;
    }

    static compute::VysledekVypoctu vysledekTabu() {
        return vysledek(KriteriumVypoctu::CasVyroby, MetodaVypoctu::Tabu, FunkceHledani::NejstrmejsiSpad,
                        QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("00:00:03"), 1234, 162);
    }

    TestoveZadani zadani;
    Rozvrh rozvrh;
    compute::JmenaVypoctu jmena;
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
    EXPECT_EQ(zapis(vysledek(KriteriumVypoctu::Prostoje, MetodaVypoctu::Zihani, FunkceHledani::NahodnySpad,
                             QStringLiteral(" 0100"), QStringLiteral("10 "), QStringLiteral("00:01:15"), 5000,
                             124)),
              ocekavane("vysledek_zihani.txt"));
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
        compute::VysledekVypoctu v = vysledekTabu();
        v.parametry.ZvolenaMetoda = p.metoda;
        v.parametry.LokalniFunkce = p.lokalniFunkce;
        v.parametry.TypSousedstvi = p.sousedstvi;
        const QStringList r = radky(v);
        EXPECT_EQ(r.value(3), p.text);
        EXPECT_EQ(r.value(4), QStringLiteral("       Datum výpočtu : 21.12.2026"));
    }
}

// Building the model leaves the operations view on the last machine; the report, which takes
// its names from the input read, leaves the view as it was.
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
