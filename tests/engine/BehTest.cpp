// Run control: preparing a run, the dispatch, the run of all methods, and the progress log.
#include "base/Chyba.h"
#include "tests/engine/podpora/Beh.h"
#include "tests/engine/podpora/Ulohy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The start of a log record: two line ends and the tags.
std::string zacatek(const std::string& zaznam, const std::string& znacky) {
    return zaznam.substr(0, 4 + znacky.size());
}

TEST(Beh, PripravaZacinaOdZadaniSeVsimVynulovanym) {
    TestovaciBeh t(ctvercovaUloha(3, 3, 2));
    t.beh.Aktualni = {{op(9, 9, 9, 1)}};
    t.beh.HodnotyPrubehu.fill(7);
    t.beh.PocetKroku = 12;
    t.beh.Zauzleni = true;
    t.beh.TabuSeznam.pridej(t.beh.Zadani);
    t.beh.Zacatek();
    EXPECT_EQ(poradi(t.beh.Aktualni), poradi(t.beh.Zadani));
    EXPECT_EQ(t.beh.Aktualni[0][0].CasStroje + t.beh.Aktualni[0][0].KonecOp > 0, true);  // evaluated
    EXPECT_EQ(t.beh.HodnotyPrubehu, SlotyPrubehu{});
    EXPECT_EQ(t.beh.PocetKroku, 0);
    EXPECT_FALSE(t.beh.Zauzleni);
    EXPECT_EQ(t.beh.TabuSeznam.pocet(), 0u);
    EXPECT_EQ(t.beh.textNejlepsi(), "0");
    EXPECT_EQ(t.pozorovatel.nejlepsi, (std::vector<std::string>{"0"}));
    EXPECT_EQ(t.pozorovatel.kroky, (std::vector<int>{0}));
    EXPECT_EQ(t.pozorovatel.novychBehu, 1);
}

TEST(Beh, ZadaniBezStrojuSeOdmitneDriveNezSeCokoliStane) {
    TestovaciBeh t(Rozvrh{});
    EXPECT_THROW(t.beh.spust(), Chyba);
    EXPECT_EQ(t.pozorovatel.novychBehu, 0);
    EXPECT_TRUE(t.pozorovatel.nejlepsi.empty());
}

struct Volba {
    MetodaVypoctu metoda;
    FunkceHledani funkce;
    Sousedstvi typ;
    const char* titulek;  // empty: nothing runs
    const char* znacky;
};

using enum MetodaVypoctu;
using enum FunkceHledani;
using enum Sousedstvi;

const Volba volby[] = {
    {Vsechny, NahodnySpad, Shift, "Hledání metodou procházení všech prvků", " VSECHNY  S "},
    {LokalniMinimum, NejstrmejsiSpad, VsechnyVetsi, "Hledání metodou lokálního minima nejstrmějšího spádu",
     " LOK_S  V "},
    {LokalniMinimum, NahodnySpad, Shift, "Hledání metodou lokálního minima náhodného spádu", " LOK_N  S "},
    {Zihani, NejstrmejsiSpad, VsechnyVetsi, "Hledání metodou simulovaného žíhání", " SIMUL  V "},
    {Tabu, NahodnySpad, Shift, "Hledání metodou Tabu search", " TABU  S "},
    {static_cast<MetodaVypoctu>(4), NejstrmejsiSpad, VsechnyVetsi, "", ""},  // a number no method has
};

TEST(Beh, StartSpustiZvolenouMetoduAZapiseJiKdyzSeMa) {
    for (const Volba& v : volby) {
        for (std::int32_t zapisovat : {0, 1}) {
            TestovaciBeh t(ctvercovaUloha(3, 3, 2));
            t.beh.parametry.ZvolenaMetoda = v.metoda;
            t.beh.parametry.LokalniFunkce = v.funkce;
            t.beh.parametry.TypSousedstvi = v.typ;
            t.beh.parametry.ZapisovatPrubeh = zapisovat;
            t.beh.parametry.ZapisovatVse = 1 - zapisovat;  // all methods only together with logging
            t.beh.parametry.PocetIteraci = t.beh.parametry.Teplota = 10;
            t.beh.parametry.PouzitMaxKroku = true;
            t.beh.parametry.MaxKroku = 20;
            t.beh.spust();
            EXPECT_EQ(t.pozorovatel.metody, std::string(v.titulek).empty()
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{v.titulek});
            ASSERT_EQ(t.pozorovatel.zaznamy.size(), std::size_t(zapisovat)) << v.titulek;
            if (zapisovat) {
                EXPECT_EQ(zacatek(t.pozorovatel.zaznamy[0], v.znacky), std::string("\r\n\r\n") + v.znacky);
            }
        }
    }
}

TEST(Beh, PocatecniRozvrhSplnujiciCilSkonciPriPrvnimTestu) {
    for (const Volba& v : volby) {
        if (!*v.titulek)
            continue;
        TestovaciBeh t(ctvercovaUloha(3, 3, 2));
        t.beh.parametry.ZvolenaMetoda = v.metoda;
        t.beh.parametry.LokalniFunkce = v.funkce;
        t.beh.parametry.TypSousedstvi = v.typ;
        t.beh.parametry.PocetIteraci = t.beh.parametry.Teplota = 10;
        t.beh.parametry.PouzitHledanyCas = true;
        t.beh.parametry.HledanyCas = 100000;
        t.beh.spust();
        EXPECT_EQ(t.beh.PocetKroku, 1) << v.titulek;
    }
}

// The eight runs of all methods, each from the problem, each logged, none with a message.
TEST(Beh, VsechnyMetodySpustiOsmVariantVPoradi) {
    TestovaciBeh t(ctvercovaUloha(4, 3, 8));
    t.beh.parametry.ZvolenaMetoda = MetodaVypoctu::Vsechny;
    t.beh.parametry.ZapisovatPrubeh = 1;
    t.beh.parametry.ZapisovatVse = 1;
    t.beh.parametry.PocetIteraci = 10;
    t.beh.parametry.Teplota = 100;
    t.beh.parametry.PouzitMaxKroku = true;
    t.beh.parametry.MaxKroku = 1200;
    Rozvrh start = t.beh.Zadani;
    const std::string hodnotaZadani = std::to_string(Hodnotitel().Cas(start, KriteriumVypoctu::CasVyroby));
    std::vector<int> krokyBehu;
    t.pozorovatel.priBodu = [&] {
        if (t.beh.PocetKroku == 1)
            krokyBehu.push_back(0);
        krokyBehu.back() = t.beh.PocetKroku;
    };
    t.beh.spust();

    const char* znacky[] = {" LOK_S  V ", " LOK_S  S ", " LOK_N  V ", " LOK_N  S ",
                            " SIMUL  V ", " SIMUL  S ", " TABU  V ",  " TABU  S "};
    ASSERT_EQ(t.pozorovatel.zaznamy.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(zacatek(t.pozorovatel.zaznamy[i], znacky[i]), std::string("\r\n\r\n") + znacky[i]);
    EXPECT_EQ(t.pozorovatel.novychBehu, 8);
    EXPECT_EQ(t.pozorovatel.metody.size(), 8u);
    EXPECT_EQ(std::count(t.pozorovatel.metody.begin(), t.pozorovatel.metody.end(),
                         "Hledání metodou procházení všech prvků"),
              0);
    EXPECT_TRUE(t.pozorovatel.zauzleni.empty());
    // Each method shows the problem's own value first: no run starts from an earlier best.
    int zacatku = 0;
    for (std::size_t i = 0; i + 1 < t.pozorovatel.nejlepsi.size(); ++i) {
        if (t.pozorovatel.nejlepsi[i] != "0")
            continue;
        EXPECT_EQ(t.pozorovatel.nejlepsi[i + 1], hodnotaZadani);
        ++zacatku;
    }
    EXPECT_EQ(zacatku, 8);
    // What is handed back belongs to run 8 alone, and the parameters stay as run 8 had them.
    ASSERT_EQ(krokyBehu.size(), 8u);
    EXPECT_EQ(t.beh.PocetKroku, krokyBehu.back());
    EXPECT_EQ(t.beh.parametry.ZvolenaMetoda, MetodaVypoctu::Tabu);
    EXPECT_EQ(t.beh.parametry.TypSousedstvi, Sousedstvi::Shift);
    // Annealing grows the stage length in both its runs: within 1200 steps the first
    // completes the stages 10, 60, ..., 310 and leaves 360; the second 360 and 410.
    EXPECT_EQ(t.beh.parametry.PocetIteraci, 460);
}

TEST(Beh, ZastaveniUzivatelemPriVsechMetodachPresToZapiseKazdyZaznam) {
    TestovaciBeh t(ctvercovaUloha(4, 3, 8));
    t.beh.parametry.ZapisovatPrubeh = 1;
    t.beh.parametry.ZapisovatVse = 1;
    t.beh.parametry.PocetIteraci = t.beh.parametry.Teplota = 10;
    int bodu = 0;
    t.pozorovatel.priBodu = [&bodu] { ++bodu; };
    t.pozorovatel.preruseni = [&bodu] { return bodu >= 30; };
    t.beh.spust();
    ASSERT_EQ(t.pozorovatel.zaznamy.size(), 8u);
    EXPECT_EQ(t.pozorovatel.novychBehu, 8);
    EXPECT_EQ(t.beh.PocetKroku, 1);  // the last run stops at its first test
}

TEST(Prubeh, BodyJsouKroky1A500Az9500) {
    const std::pair<int, int> pripady[] = {{0, 0},    {1, 1},    {2, 0},     {499, 0},  {500, 2},
                                           {1000, 3}, {1234, 0}, {9500, 20}, {10000, 0}};
    for (auto [krok, slot] : pripady) EXPECT_EQ(slotPrubehu(krok), slot) << krok;
}

TEST(Prubeh, ZaznamNeseZnackyAHodnotyDoPrvnihoPrazdnehoBodu) {
    struct Pripad {
        MetodaVypoctu metoda;
        FunkceHledani funkce;
        Sousedstvi typ;
        std::vector<std::int32_t> sloty;
        const char* text;
    };
    std::vector<std::int32_t> dvacet;
    std::string dvacetText = "\r\n\r\n SIMUL  V ";
    for (std::int32_t i = 0; i < 20; ++i) {
        dvacet.push_back(1000 - i);
        dvacetText += std::to_string(1000 - i) + " ";
    }
    const Pripad pripady[] = {
        {LokalniMinimum,
         NejstrmejsiSpad,
         VsechnyVetsi,
         {4310, 4100, 3900},
         "\r\n\r\n LOK_S  V 4310 4100 3900 "},
        {Tabu, NejstrmejsiSpad, Shift, {-1, -1, 70}, "\r\n\r\n TABU  S -1 -1 70 "},
        {Tabu, NejstrmejsiSpad, KritickeBloky, {-1, 56, 55}, "\r\n\r\n TABU  K -1 56 55 "},
        {LokalniMinimum, NahodnySpad, VsechnyVetsi, {55, 0, 40}, "\r\n\r\n LOK_N  V 55 "},
        {Vsechny, NejstrmejsiSpad, Shift, {}, "\r\n\r\n VSECHNY  S 0 "},
        {Zihani, NejstrmejsiSpad, VsechnyVetsi, dvacet, dvacetText.c_str()},
    };
    for (const Pripad& p : pripady) {
        SlotyPrubehu sloty{};
        std::copy(p.sloty.begin(), p.sloty.end(), sloty.begin());
        EXPECT_EQ(zaznamPrubehu(p.metoda, p.funkce, p.typ, sloty), p.text);
    }
}

// A run stopped at step 1234 logs the best value at steps 1, 500 and 1000.
TEST(Prubeh, ZastavenyBehZapiseBodyKterychDosahl) {
    TestovaciBeh t(ctvercovaUloha(4, 4, 3));
    t.beh.parametry.ZvolenaMetoda = MetodaVypoctu::Tabu;
    t.beh.parametry.ZapisovatPrubeh = 1;
    t.beh.parametry.PouzitMaxKroku = true;
    t.beh.parametry.MaxKroku = 1234;
    std::vector<std::int32_t> nejlepsi;
    t.pozorovatel.priBodu = [&] {
        if (slotPrubehu(t.beh.PocetKroku))
            nejlepsi.push_back(t.beh.NejlepsiHodnota);
    };
    t.beh.spust();
    ASSERT_EQ(nejlepsi.size(), 3u);
    const std::string ocekavano = "\r\n\r\n TABU  V " + std::to_string(nejlepsi[0]) + " " +
                                  std::to_string(nejlepsi[1]) + " " + std::to_string(nejlepsi[2]) + " ";
    EXPECT_EQ(t.pozorovatel.zaznamy, (std::vector<std::string>{ocekavano}));
}

}  // namespace
