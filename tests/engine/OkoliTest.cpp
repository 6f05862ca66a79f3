// The neighbourhood steps: walking orders, the first-best rule, the tabu list and the checks,
// the random draw, and the step bookkeeping.
#include "tests/engine/podpora/Beh.h"

#include <gtest/gtest.h>

namespace {

// Machine 1 holds a, b, c, d and machine 2 e, f, every one its product's only operation, so
// every neighbour has the same production time.
const Rozvrh rovnocenne{
    {op(1, 1, 5, 1), op(2, 2, 5, 1), op(3, 3, 5, 1), op(4, 4, 5, 1)},
    {op(5, 5, 5, 1), op(6, 6, 5, 1)},
};
const std::vector<std::int32_t> f12{5, 6}, f21{6, 5}, abcd{1, 2, 3, 4};

struct PoradiOkoli {
    Sousedstvi typSousedstvi;
    std::vector<Poradi> sousede;
};

const PoradiOkoli obeOkoli[] = {
    {Sousedstvi::VsechnyVetsi,
     {{{2, 1, 3, 4}, f12},
      {{3, 2, 1, 4}, f12},
      {{4, 2, 3, 1}, f12},
      {{1, 3, 2, 4}, f12},
      {{1, 4, 3, 2}, f12},
      {{1, 2, 4, 3}, f12},
      {abcd, f21}}},
    {Sousedstvi::Shift, {{{2, 1, 3, 4}, f12}, {{2, 3, 1, 4}, f12}, {{2, 3, 4, 1}, f12}, {abcd, f21}}},
};

TEST(Okoli, TabuPruchodNavstiviSousedyVPoradiANechaPrvnihoZeStejnych) {
    for (const PoradiOkoli& o : obeOkoli) {
        TestovaciBeh t(rovnocenne);
        t.beh.parametry.TypSousedstvi = o.typSousedstvi;
        t.beh.Zacatek();
        t.sleduj(t.beh.Aktualni);
        EXPECT_FALSE(t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby));
        EXPECT_EQ(t.videne, o.sousede);
        EXPECT_EQ(t.beh.PocetKroku, int(o.sousede.size()));
        EXPECT_EQ(poradi(t.beh.Aktualni), poradi(rovnocenne));
        EXPECT_EQ(poradi(t.beh.Kandidat), o.sousede.front());
        EXPECT_EQ(t.beh.Kandidat[0][0].ZacatekOp, 0);  // the copy carries the neighbour's times
        EXPECT_EQ(t.beh.Kandidat[0][1].ZacatekOp, 5);
        ASSERT_EQ(t.beh.TabuSeznam.pocet(), 1u);
        EXPECT_EQ(t.beh.TabuSeznam[0], o.sousede.front());
    }
}

TEST(Okoli, NejstrmejsiPruchodJdeStejnymPoradimAKonciVLokalnimMinimu) {
    for (const PoradiOkoli& o : obeOkoli) {
        TestovaciBeh t(rovnocenne);
        t.beh.parametry.TypSousedstvi = o.typSousedstvi;
        t.beh.parametry.ZvolenaMetoda = MetodaVypoctu::LokalniMinimum;
        t.beh.Zacatek();
        t.sleduj(t.beh.Kandidat);
        t.beh.Lokal();
        EXPECT_EQ(t.videne, o.sousede);
        EXPECT_TRUE(t.beh.Zauzleni);
        EXPECT_EQ(t.pozorovatel.zauzleni,
                  (std::vector<std::string>{"Došlo k zauzlení. Výpočet bude ukončen !!"}));
        EXPECT_EQ(poradi(t.beh.Nejlepsi), poradi(rovnocenne));
    }
}

// Machine queue a (Q2, 20 s), b (R1, 20 s), c (Q1, 10 s): a before c deadlocks, so the
// exchange neighbours are worth -1, 50, -1.
const Rozvrh jedenDobry{{op(1, 1, 20, 2), op(2, 2, 20, 1), op(3, 1, 10, 1)}};
const Poradi cba{{3, 2, 1}}, bac{{2, 1, 3}}, acb{{1, 3, 2}};

TEST(Okoli, TabuPruchodDaPrednostProveditelnemuSousedoviAZakazanehoNehodnoti) {
    TestovaciBeh t(jedenDobry);
    t.beh.Kontrolni = {{}};  // no pairs: the order of a and c is free here
    t.beh.Zacatek();
    t.sleduj(t.beh.Aktualni);
    t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby);
    EXPECT_EQ((std::vector<Poradi>{bac, cba, acb}), t.videne);
    EXPECT_EQ(poradi(t.beh.Kandidat), cba);

    // With the good neighbour tabu only deadlocked ones are left: the last of them is kept.
    t.videne.clear();
    t.beh.PocetKroku = 0;
    t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby);
    EXPECT_EQ((std::vector<Poradi>{bac, acb}), t.videne);
    EXPECT_EQ(poradi(t.beh.Kandidat), acb);
    EXPECT_EQ(t.beh.PocetKroku, 2);
    EXPECT_EQ(t.beh.TabuSeznam.pocet(), 2u);
}

TEST(Okoli, TabuPruchodPreskociSousedyKteriRusiDvojiciJineNeboTetoFronty) {
    // Pairs built from the table order: (a, c) on machine 1.
    TestovaciBeh t(jedenDobry);
    t.beh.Zacatek();
    t.sleduj(t.beh.Aktualni);
    t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby);
    EXPECT_EQ((std::vector<Poradi>{{{2, 1, 3}}, {{1, 3, 2}}}), t.videne);

    // From b, c, a no shift mends the pair, and machine 1's neighbours keep it broken: the
    // walk finds nothing admissible and says the search can never move.
    TestovaciBeh u(Rozvrh{{op(7, 7, 1, 1), op(8, 8, 1, 1)}, jedenDobry[0]});
    u.beh.parametry.TypSousedstvi = Sousedstvi::Shift;
    u.beh.Zacatek();
    posunPrvni(u.beh.Aktualni[1], 3);
    u.beh.Kandidat = u.beh.Aktualni;
    EXPECT_TRUE(u.beh.Najdi_Okoli_Tabu(u.beh.Aktualni, KriteriumVypoctu::CasVyroby));
    EXPECT_EQ(u.beh.PocetKroku, 0);
}

TEST(Okoli, TabuPruchodBezSouseduNechaKandidataAPresToJejZapise) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 3, 1)}, {}, {op(2, 2, 4, 1)}});
    t.beh.Zacatek();
    t.beh.Kandidat = {{op(9, 9, 9, 1)}};
    EXPECT_TRUE(t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby));
    EXPECT_EQ(t.beh.PocetKroku, 0);
    EXPECT_EQ(poradi(t.beh.Kandidat), (Poradi{{9}}));
    ASSERT_EQ(t.beh.TabuSeznam.pocet(), 1u);
    EXPECT_EQ(t.beh.TabuSeznam[0], (Poradi{{9}}));
}

TEST(Okoli, ZastavenyTabuPruchodVratiRozvrhANicNezapise) {
    TestovaciBeh t(rovnocenne);
    t.beh.Zacatek();
    t.pozorovatel.preruseni = [&t] { return t.beh.PocetKroku >= 2; };
    EXPECT_FALSE(t.beh.Najdi_Okoli_Tabu(t.beh.Aktualni, KriteriumVypoctu::CasVyroby));
    EXPECT_EQ(t.beh.PocetKroku, 2);
    EXPECT_EQ(poradi(t.beh.Aktualni), poradi(rovnocenne));
    EXPECT_EQ(poradi(t.beh.Kandidat), obeOkoli[0].sousede[0]);
    EXPECT_EQ(t.beh.TabuSeznam.pocet(), 0u);
}

TEST(Okoli, TabuKontrolaOdmitneZapsaneRozvrhyDriveNezHledaDvojice) {
    TestovaciBeh t(jedenDobry);
    Rozvrh porusujici = jedenDobry;
    Prohod(porusujici[0], 1, 3);
    for (const Rozvrh& r : {jedenDobry, porusujici})
        EXPECT_EQ(t.beh.Kontrola_Tabu(r), t.beh.Kontrola_Simul(r));
    EXPECT_TRUE(t.beh.Kontrola_Simul(jedenDobry));
    EXPECT_FALSE(t.beh.Kontrola_Simul(porusujici));
    t.beh.TabuSeznam.pridej(jedenDobry);
    EXPECT_FALSE(t.beh.Kontrola_Tabu(jedenDobry));
    Rozvrh jiny = jedenDobry;
    Prohod(jiny[0], 1, 2);
    EXPECT_TRUE(t.beh.Kontrola_Tabu(jiny));
}

TEST(Okoli, NahodnyVyberPocitaKazdyLosAKonciNaPripustnemSousedovi) {
    struct Pripad {
        const char* popis;
        Rozvrh zadani;
        Sousedstvi typSousedstvi;
        int kroku;        // steps the draw takes
        Poradi kandidat;  // what it leaves in Kandidat
    };
    const Pripad pripady[] = {
        {"queues of one record",
         {{op(1, 1, 3, 1)}, {op(2, 2, 4, 1)}, {}},
         Sousedstvi::VsechnyVetsi,
         1,
         {{1}, {2}, {}}},
        {"two records are exchanged also by the shift",
         {{op(1, 1, 3, 1), op(2, 2, 4, 1)}},
         Sousedstvi::Shift,
         1,
         {{2, 1}}},
        {"every draw breaks the pair",
         {{op(1, 1, 3, 1), op(2, 1, 4, 2)}},
         Sousedstvi::VsechnyVetsi,
         BehVypoctu::MezOdmitnuti,
         {{1, 2}}},
    };
    for (const Pripad& p : pripady) {
        TestovaciBeh t(p.zadani);
        t.beh.parametry.TypSousedstvi = p.typSousedstvi;
        t.beh.Zacatek();
        t.beh.Najdi_Okoli_Simul(t.beh.Aktualni, KriteriumVypoctu::CasVyroby);
        EXPECT_EQ(t.beh.PocetKroku, p.kroku) << p.popis;
        EXPECT_EQ(int(t.pozorovatel.body.size()), p.kroku) << p.popis;
        EXPECT_EQ(poradi(t.beh.Kandidat), p.kandidat) << p.popis;
        EXPECT_GT(t.beh.Kandidat[0].front().KonecOp, 0) << p.popis;  // evaluated
    }
}

// Step 1 and every 500th step up to 9500 store the best value as it stands at that step.
TEST(Okoli, BodyPrubehuBerouNejlepsiHodnotuVKrocich1A500Az9500) {
    for (std::int32_t zapisovat : {0, 1}) {
        TestovaciBeh t(Rozvrh{{op(1, 1, 3, 1)}});
        t.beh.parametry.ZapisovatPrubeh = zapisovat;
        t.beh.Zacatek();
        for (int krok = 1; krok <= 10000; ++krok) {
            t.beh.NejlepsiHodnota = krok;
            t.beh.Najdi_Okoli_Simul(t.beh.Aktualni, KriteriumVypoctu::CasVyroby);
        }
        for (std::size_t slot = 1; slot <= 20; ++slot) {
            const std::int32_t ocekavano = zapisovat ? (slot == 1 ? 1 : std::int32_t(500 * (slot - 1))) : 0;
            EXPECT_EQ(t.beh.HodnotyPrubehu[slot - 1], ocekavano) << "slot " << slot;
        }
    }
}

}  // namespace
