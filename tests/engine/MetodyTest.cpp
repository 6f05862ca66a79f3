// The four methods: enumeration order and acceptance, steepest and random descent, the
// annealing stages and acceptance rule, and the tabu driver.
#include "engine/Zihani.h"
#include "tests/engine/podpora/Beh.h"
#include "tests/engine/podpora/CasDoslovne.h"
#include "tests/engine/podpora/Ulohy.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Machine 1: a (P1, 4 s), b (Q1, 6 s); machine 2: c (P2, 5 s), d (Q2, 2 s), e (R1, 3 s).
const Rozvrh dvaStroje{
    {op(1, 1, 4, 1), op(2, 2, 6, 1)},
    {op(3, 1, 5, 2), op(4, 2, 2, 2), op(5, 3, 3, 1)},
};

// The orders in which the enumeration must meet them: first machine slowest.
std::vector<Poradi> poradiVyctu() {
    const std::vector<std::vector<std::int32_t>> prvni{{1, 2}, {2, 1}};
    const std::vector<std::vector<std::int32_t>> druhy{{3, 4, 5}, {3, 5, 4}, {4, 3, 5},
                                                       {4, 5, 3}, {5, 3, 4}, {5, 4, 3}};
    std::vector<Poradi> vsechna;
    for (const auto& a : prvni)
        for (const auto& b : druhy) vsechna.push_back({a, b});
    return vsechna;
}

// The schedule of `zadani` in a given order, with the records of `zadani`.
Rozvrh vPoradi(const Rozvrh& zadani, const Poradi& p) {
    Rozvrh r(zadani.size());
    for (std::size_t m = 0; m < p.size(); ++m)
        for (std::int32_t ido : p[m])
            for (const TZaznamOperace& z : zadani[m])
                if (z.IDO == ido)
                    r[m].push_back(z);
    return r;
}

TEST(Vsechny, ProjdeKazdePoradiJednouPrvniStrojNejpomalejiANechaPrvniNejlepsi) {
    for (std::int32_t limit : {5, 0}) {
        TestovaciBeh t(dvaStroje);
        t.beh.parametry.PouzitMaxKroku = limit > 0;
        t.beh.parametry.MaxKroku = limit;
        t.beh.Zacatek();
        t.sleduj(t.beh.Kandidat);
        t.beh.Vsechny();

        std::vector<Poradi> ocekavane = poradiVyctu();
        if (limit > 0)
            ocekavane.resize(std::size_t(limit));
        EXPECT_EQ(t.videne, ocekavane);
        EXPECT_EQ(t.beh.PocetKroku, int(ocekavane.size()));

        std::int32_t nejlepsi = -1;
        Poradi nejlepsiPoradi;
        for (const Poradi& p : ocekavane) {
            Rozvrh r = vPoradi(dvaStroje, p);
            const std::int32_t v = CasDoslovne(r, KriteriumVypoctu::CasVyroby);
            if (v != -1 && (nejlepsi == -1 || v < nejlepsi)) {
                nejlepsi = v;
                nejlepsiPoradi = p;
            }
        }
        EXPECT_EQ(t.beh.NejlepsiHodnota, nejlepsi);
        EXPECT_EQ(poradi(t.beh.Nejlepsi), nejlepsiPoradi);
        EXPECT_EQ(t.beh.textNejlepsi(), std::to_string(nejlepsi));
    }
}

TEST(Vsechny, PrazdnaFrontaMaJednoPoradiAJedineOperaceDajiJedenKrok) {
    struct Pripad {
        Rozvrh zadani;
        int kroku;
    };
    const Pripad pripady[] = {
        {{{op(1, 1, 4, 1), op(2, 2, 6, 1)}, {}, {op(3, 3, 1, 1), op(4, 4, 1, 1)}}, 4},
        {{{}, {op(1, 1, 4, 1)}, {}}, 1},
        {{{op(1, 1, 4, 1)}, {op(2, 1, 6, 2)}}, 1},
    };
    for (const Pripad& p : pripady) {
        TestovaciBeh t(p.zadani);
        t.beh.Zacatek();
        t.beh.Vsechny();
        EXPECT_EQ(t.beh.PocetKroku, p.kroku);
        EXPECT_EQ(t.pozorovatel.metody, (std::vector<std::string>{"Hledání metodou procházení všech prvků"}));
    }
}

// Table order P2, P1 deadlocks; P1, P2 on one machine has no idle time at all.
TEST(Vsechny, RozvrhBezProstojuSeBereJakoPrvniReseni) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 2), op(2, 1, 6, 1)}}, KriteriumVypoctu::Prostoje);
    t.beh.Zacatek();
    t.beh.Vsechny();
    EXPECT_EQ(t.pozorovatel.nejlepsi, (std::vector<std::string>{"0", " Nenalezen ", "0"}));
    EXPECT_EQ(t.beh.NejlepsiHodnota, 0);
    EXPECT_EQ(poradi(t.beh.Nejlepsi), (Poradi{{2, 1}}));
}

TEST(Lokal, NejstrmejsiSpadBezTahuSkonciHnedJakoLokalniMinimum) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}, {op(2, 1, 6, 2)}});
    t.beh.Zacatek();
    t.beh.Lokal();
    EXPECT_EQ(t.beh.PocetKroku, 0);
    EXPECT_TRUE(t.beh.Zauzleni);
    EXPECT_EQ(t.pozorovatel.zauzleni.size(), 1u);
    EXPECT_EQ(t.pozorovatel.titulky, (std::vector<std::string>{" Průběh výpočtu metodou lokálního minima"}));
    EXPECT_EQ(t.pozorovatel.metody,
              (std::vector<std::string>{"Hledání metodou lokálního minima nejstrmějšího spádu"}));
}

// Steepest descent ends where no neighbour is better, having moved only by improvements.
TEST(Lokal, NejstrmejsiSpadKonciVLokalnimMinimuSvehoOkoli) {
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        for (const Sousedstvi typ : {Sousedstvi::VsechnyVetsi, Sousedstvi::Shift}) {
            const Rozvrh uloha = ctvercovaUloha(4, 4, semeno);
            TestovaciBeh t(uloha, NabidkaKriterii[semeno % 2]);
            t.beh.parametry.TypSousedstvi = typ;
            t.beh.Zacatek();
            const std::int32_t start = t.beh.NejlepsiHodnota;
            t.beh.Lokal();
            ASSERT_TRUE(t.beh.Zauzleni);
            EXPECT_LE(t.beh.NejlepsiHodnota, start);
            Rozvrh r = t.beh.Nejlepsi;
            for (std::size_t m = 0; m < r.size(); ++m) {
                const auto n = int(r[m].size());
                for (int i = 1; i < n; ++i) {
                    const bool vymena = typ == Sousedstvi::VsechnyVetsi;
                    for (int j = i + 1; j <= (vymena ? n : i + 1); ++j) {
                        if (vymena)
                            Prohod(r[m], i, j);
                        else
                            posunPrvni(r[m], i + 1);
                        const std::int32_t v = CasDoslovne(r, t.beh.parametry.Kriterium);
                        EXPECT_TRUE(v == -1 || v >= t.beh.NejlepsiHodnota);
                        if (vymena)
                            Prohod(r[m], i, j);
                        else
                            vratPrvni(r[m], i + 1);
                    }
                }
            }
        }
    }
}

TEST(Lokal, NahodnySpadBezTahuBeziAzDoMezeKroku) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}, {op(2, 1, 6, 2)}});
    t.beh.parametry.LokalniFunkce = FunkceHledani::NahodnySpad;
    t.beh.parametry.PouzitMaxKroku = true;
    t.beh.parametry.MaxKroku = 50;
    t.beh.Zacatek();
    t.beh.Lokal();
    EXPECT_EQ(t.beh.PocetKroku, 50);
    EXPECT_FALSE(t.beh.Zauzleni);
    EXPECT_EQ(t.beh.NejlepsiHodnota, 10);
    EXPECT_EQ(t.pozorovatel.metody,
              (std::vector<std::string>{"Hledání metodou lokálního minima náhodného spádu"}));
}

// Whatever the method, the schedule handed back is a reordering of the problem that carries
// the times of its own evaluation, and the value shown is its value.
TEST(Metody, NejlepsiRozvrhNeseSveCasyAHodnotu) {
    struct Varianta {
        MetodaVypoctu metoda;
        FunkceHledani funkce;
        Sousedstvi typ;
    };
    using enum MetodaVypoctu;
    using enum FunkceHledani;
    using enum Sousedstvi;
    for (const Varianta& v : {Varianta{LokalniMinimum, NejstrmejsiSpad, VsechnyVetsi},
                              {LokalniMinimum, NahodnySpad, Shift},
                              {Zihani, NejstrmejsiSpad, VsechnyVetsi},
                              {Zihani, NejstrmejsiSpad, Shift},
                              {Tabu, NejstrmejsiSpad, VsechnyVetsi},
                              {Tabu, NejstrmejsiSpad, Shift}}) {
        const Rozvrh uloha = ctvercovaUloha(5, 4, 11);
        TestovaciBeh t(uloha);
        t.beh.parametry.ZvolenaMetoda = v.metoda;
        t.beh.parametry.LokalniFunkce = v.funkce;
        t.beh.parametry.TypSousedstvi = v.typ;
        t.beh.parametry.PocetIteraci = 10;
        t.beh.parametry.Teplota = 100;
        t.beh.parametry.PouzitMaxKroku = true;
        t.beh.parametry.MaxKroku = 3000;
        t.beh.spust();
        Rozvrh kontrola = t.beh.Nejlepsi;
        ASSERT_EQ(CasDoslovne(kontrola, KriteriumVypoctu::CasVyroby), t.beh.NejlepsiHodnota);
        for (std::size_t m = 0; m < kontrola.size(); ++m) {
            std::multiset<std::int32_t> puvodni, nalezene;
            for (std::size_t p = 0; p < kontrola[m].size(); ++p) {
                EXPECT_EQ(kontrola[m][p].ZacatekOp, t.beh.Nejlepsi[m][p].ZacatekOp);
                EXPECT_EQ(kontrola[m][p].CasStroje, t.beh.Nejlepsi[m][p].CasStroje);
                puvodni.insert(uloha[m][p].IDO);
                nalezene.insert(kontrola[m][p].IDO);
            }
            EXPECT_EQ(puvodni, nalezene);
        }
        EXPECT_LT(t.beh.NejlepsiHodnota, CasDoslovne(kontrola = uloha, KriteriumVypoctu::CasVyroby));
        EXPECT_EQ(t.beh.textNejlepsi(), std::to_string(t.beh.NejlepsiHodnota));
    }
}

// Every attempt here takes one step (no pairs), so the step limit says which stage is on.
TEST(Simul, StupneRostouO50PokusuARustZustava) {
    const std::pair<std::int32_t, std::int32_t> pripady[] = {
        {10, 10}, {11, 60}, {70, 60}, {71, 110}, {180, 110}};
    for (auto [maxKroku, iteraci] : pripady) {
        TestovaciBeh t(ctvercovaUloha(3, 3, 1));
        t.beh.parametry.PocetIteraci = 10;
        t.beh.parametry.Teplota = 100;
        t.beh.parametry.PouzitMaxKroku = true;
        t.beh.parametry.MaxKroku = maxKroku;
        t.beh.Zacatek();
        t.beh.Simul();
        EXPECT_EQ(t.beh.PocetKroku, maxKroku);
        EXPECT_EQ(t.beh.parametry.PocetIteraci, iteraci) << "step limit " << maxKroku;
    }
}

TEST(Simul, HorsiSousedSeBereKdyzJeLosPodExponencialou) {
    struct Pripad {
        std::int64_t ztrata;
        double teplota;
        int los;
        bool prijat;
    };
    const Pripad pripady[] = {
        {69, 100, 501, true}, {69, 100, 502, false},  // e^-0.69 = 0.5016
        {0, 100, 999, true},  {0, 0.0, 999, true},    // equal is always taken
        {1, 0.0, 0, false},                           // frozen: worse never
        {690, 100, 0, true},  {700, 100, 0, true},    // a draw of 0 takes any worse one still above 0
        {700, 100, 1, false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(prijmoutHorsiPriLosu(p.ztrata, p.teplota, p.los), p.prijat)
            << p.ztrata << " " << p.teplota << " " << p.los;
}

TEST(Simul, StejneSeminkoDaStejnyBeh) {
    std::vector<std::vector<std::pair<int, int>>> behy;
    for (int i = 0; i < 2; ++i) {
        TestovaciBeh t(ctvercovaUloha(4, 4, 9));
        t.beh.parametry.PocetIteraci = 10;
        t.beh.parametry.Teplota = 50;
        t.beh.parametry.PouzitMaxKroku = true;
        t.beh.parametry.MaxKroku = 500;
        t.beh.Zacatek();
        t.beh.Simul();
        behy.push_back(t.pozorovatel.body);
    }
    EXPECT_EQ(behy[0], behy[1]);
    std::set<int> hodnoty;
    for (auto [hodnota, krok] : behy[0]) hodnoty.insert(hodnota);
    EXPECT_GT(hodnoty.size(), 5u);  // the draws do differ within the run
}

// Machine 1: a (P1, 4 s), b (Q1, 6 s); machine 2: c (P2, 5 s). Start 10 s; the only
// neighbour b, a takes 15 s.
const Rozvrh jedinyHorsi{{op(1, 1, 4, 1), op(2, 2, 6, 1)}, {op(3, 1, 5, 2)}};

TEST(Tabu, PrejdeNaNejlepsihoSousedaIKdyzJeHorsi) {
    TestovaciBeh t(jedinyHorsi);
    t.beh.parametry.PouzitMaxKroku = true;
    t.beh.parametry.MaxKroku = 1;
    t.beh.Zacatek();
    t.beh.Tabu();
    EXPECT_EQ(poradi(t.beh.Aktualni), (Poradi{{2, 1}, {3}}));
    EXPECT_EQ(poradi(t.beh.Nejlepsi), poradi(jedinyHorsi));
    EXPECT_EQ(t.beh.NejlepsiHodnota, 10);
    EXPECT_EQ(t.pozorovatel.metody, (std::vector<std::string>{"Hledání metodou Tabu search"}));
}

TEST(Tabu, ZastaveniVPruchoduPrejdeNaJehoNejlepsiAleNicNezapise) {
    TestovaciBeh t(ctvercovaUloha(3, 3, 4));
    t.beh.parametry.PouzitMaxKroku = true;
    t.beh.parametry.MaxKroku = 2;
    t.beh.Zacatek();
    t.sleduj(t.beh.Aktualni);
    t.beh.Tabu();
    ASSERT_EQ(t.videne.size(), 2u);
    EXPECT_EQ(t.beh.TabuSeznam.pocet(), 0u);
    const int lepsi =
        t.pozorovatel.body[1].first != -1 &&
        (t.pozorovatel.body[0].first == -1 || t.pozorovatel.body[1].first < t.pozorovatel.body[0].first);
    EXPECT_EQ(poradi(t.beh.Aktualni), t.videne[std::size_t(lepsi)]);
}

// A target met by a neighbour ends the run at the test after the walk, not inside it.
TEST(Tabu, CilDosazenyVPruchoduUkonciBehPoPruchodu) {
    TestovaciBeh t(ctvercovaUloha(3, 3, 4));
    t.beh.Zacatek();
    t.beh.parametry.PouzitHledanyCas = true;
    t.beh.parametry.HledanyCas = t.beh.NejlepsiHodnota - 1;
    t.beh.Tabu();
    EXPECT_EQ(t.beh.PocetKroku, 9);  // 3 machines x 3 exchanges, none tabu on the first walk
    EXPECT_LE(t.beh.NejlepsiHodnota, t.beh.parametry.HledanyCas);
}

TEST(Tabu, HledaniKtereSeNemuzePohnoutKonciJakoUvazle) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}, {op(2, 1, 6, 2)}});
    t.beh.Zacatek();
    t.beh.Tabu();
    EXPECT_EQ(t.beh.PocetKroku, 0);
    EXPECT_TRUE(t.beh.Zauzleni);
    EXPECT_EQ(t.pozorovatel.zauzleni.size(), 1u);
}

}  // namespace
