// The evaluation: the worked examples, and agreement with the literal evaluation on many
// random schedules.
#include "engine/Hodnoceni.h"
#include "tests/engine/podpora/CasDoslovne.h"
#include "tests/engine/podpora/Ulohy.h"
#include "tests/engine/podpora/ZaznamyBehu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using enum KriteriumVypoctu;

struct Casy {
    std::int32_t zacatek, konec;
};

Casy casy(const TZaznamOperace& z) { return {z.ZacatekOp, z.KonecOp}; }

bool operator==(const Casy& a, const Casy& b) { return a.zacatek == b.zacatek && a.konec == b.konec; }

// Both evaluations must give the same on every example.
template <class Overeni>
void proObe(const Rozvrh& rozvrh, Overeni overeni) {
    Rozvrh rychle = rozvrh, doslovne = rozvrh;
    Hodnotitel hodnotitel;
    overeni(rychle, [&](KriteriumVypoctu k) { return hodnotitel.Cas(rychle, k); });
    overeni(doslovne, [&](KriteriumVypoctu k) { return CasDoslovne(doslovne, k); });
}

TEST(Hodnoceni, PredchudceNaJinemStrojiZdrziDruhouOperaci) {
    const Rozvrh r{{op(1, 1, 10, 1)}, {op(2, 1, 5, 2)}};
    proObe(r, [](Rozvrh& x, auto cas) {
        EXPECT_EQ(cas(CasVyroby), 15);
        EXPECT_EQ(casy(x[0][0]), (Casy{0, 10}));
        EXPECT_EQ(casy(x[1][0]), (Casy{10, 15}));
        EXPECT_EQ(cas(Prostoje), 10);
        EXPECT_EQ(x[1][0].ProstojStroje, 10);
    });
}

// Machines B, A, C. P2 starts at P1's end 10, although A waited 2 s after P1 (for Q1) and
// its free second minus the times after P1 would be 12; C waits 5 s for it, not 7.
TEST(Hodnoceni, DalsiOperaceZacinaKoncemPredchudce) {
    const Rozvrh r{
        {op(1, 2, 12, 1)},                  // B: Q1
        {op(2, 1, 10, 1), op(3, 2, 5, 2)},  // A: P1, Q2
        {op(4, 3, 5, 1), op(5, 1, 3, 2)},   // C: X, P2
    };
    proObe(r, [](Rozvrh& x, auto cas) {
        EXPECT_EQ(cas(CasVyroby), 17);
        EXPECT_EQ(casy(x[0][0]), (Casy{0, 12}));
        EXPECT_EQ(casy(x[1][0]), (Casy{0, 10}));
        EXPECT_EQ(casy(x[2][0]), (Casy{0, 5}));
        EXPECT_EQ(casy(x[1][1]), (Casy{12, 17}));
        EXPECT_EQ(casy(x[2][1]), (Casy{10, 13}));
        EXPECT_EQ(x[0][0].CasStroje, 12);
        EXPECT_EQ(x[1][0].CasStroje, 17);
        EXPECT_EQ(x[2][0].CasStroje, 13);
        EXPECT_EQ(x[0][0].ProstojStroje, 0);
        EXPECT_EQ(x[1][0].ProstojStroje, 2);
        EXPECT_EQ(x[2][0].ProstojStroje, 5);
        EXPECT_EQ(x[1][1].CasStroje, 0);
        EXPECT_EQ(cas(Prostoje), 7);
        EXPECT_EQ(casy(x[2][1]), (Casy{10, 13}));
    });
}

TEST(Hodnoceni, RozvrhyKtereNelzeDokoncitDajiMinusJednaABezSouctu) {
    const std::vector<Rozvrh> pripady{
        {{op(1, 1, 4, 2), op(2, 2, 4, 1)}, {op(3, 2, 4, 2), op(4, 1, 4, 1)}},  // crossed products
        {{op(1, 1, 4, 2), op(2, 1, 4, 1)}},                                    // 2 before 1 on one machine
        {{op(1, 1, 4, 1)}, {op(2, 1, 4, 3)}},                                  // order numbers 1 and 3
        {{op(1, 1, 4, 0)}},                                                    // order number 0
    };
    for (const Rozvrh& r : pripady) {
        proObe(r, [](Rozvrh& x, auto cas) {
            for (TZaznamOperace& z : x[0]) z.CasStroje = z.ProstojStroje = 77;
            EXPECT_EQ(cas(CasVyroby), -1);
            for (const FrontaStroje& f : x)
                for (const TZaznamOperace& z : f) EXPECT_EQ(z.CasStroje + z.ProstojStroje, 0);
        });
    }
}

TEST(Hodnoceni, RozvrhBezCekaniNemaProstojAPrazdnyRozvrhJeNula) {
    const Rozvrh bezCekani{{op(1, 1, 5, 1), op(2, 2, 5, 1)}, {op(3, 3, 7, 1)}, {}};
    proObe(bezCekani, [](Rozvrh&, auto cas) {
        EXPECT_EQ(cas(Prostoje), 0);
        EXPECT_EQ(cas(CasVyroby), 10);
    });
    proObe(Rozvrh{}, [](Rozvrh&, auto cas) { EXPECT_EQ(cas(CasVyroby), 0); });
}

// Two placed operations share the order number a successor waits for: the machine visited
// first wins, and on it the one placed last.
TEST(Hodnoceni, ZdvojeneCisloPoradiBerePrvniStrojAPosledniUmisteny) {
    const Rozvrh r{
        {op(1, 1, 3, 1), op(2, 1, 4, 1), op(9, 5, 20, 1)},
        {op(3, 1, 50, 1)},
        {op(8, 7, 5, 1), op(4, 1, 1, 2)},
    };
    proObe(r, [](Rozvrh& x, auto cas) {
        EXPECT_EQ(cas(CasVyroby), 50);
        // In pass 2 ops 1 (0-3) and 2 (3-7) of machine 1 and op 3 of machine 2 are placed:
        // op 4 takes op 2 and starts at 7 (op 1 would give 5, machine 2 would give 50).
        EXPECT_EQ(casy(x[2][1]), (Casy{7, 8}));
    });
}

// Random problems: products with order numbers 1..k, sometimes with a gap, a repeated number
// or a number below 1, spread over machines that may stay empty (now and then more than 64
// of them), queues in random order.
Rozvrh nahodnyRozvrh(std::mt19937& g) {
    auto nahodne = [&g](int od, int po) { return std::uniform_int_distribution<int>(od, po)(g); };
    Rozvrh r(std::size_t(nahodne(0, 30) == 0 ? nahodne(60, 140) : nahodne(0, 6)));
    if (r.empty())
        return r;
    std::int32_t ido = 0;
    const int vyrobku = nahodne(1, 5);
    for (std::int32_t v = 1; v <= vyrobku; ++v) {
        const int operaci = nahodne(1, 6);
        std::int32_t poradi = 0;
        for (int k = 0; k < operaci; ++k) {
            const int zmena = nahodne(0, 19);
            poradi += zmena == 0 ? 2 : zmena == 1 ? 0 : 1;  // gap, repeat, next
            if (zmena == 2)
                poradi = nahodne(-1, 0);
            r[std::size_t(nahodne(0, int(r.size()) - 1))].push_back(op(++ido, v, nahodne(0, 30), poradi));
        }
    }
    for (FrontaStroje& f : r) {
        if (nahodne(0, 3) > 0)
            std::shuffle(f.begin(), f.end(), g);
        for (TZaznamOperace& z : f) {
            z.ZacatekOp = nahodne(-5, 5);
            z.KonecOp = nahodne(-5, 5);
        }
    }
    return r;
}

void ocekavejStejne(const Rozvrh& a, const Rozvrh& b) {
    for (std::size_t m = 0; m < a.size(); ++m) {
        for (std::size_t p = 0; p < a[m].size(); ++p) {
            const TZaznamOperace &x = a[m][p], &y = b[m][p];
            ASSERT_TRUE(x.ZacatekOp == y.ZacatekOp && x.KonecOp == y.KonecOp && x.CasStroje == y.CasStroje &&
                        x.ProstojStroje == y.ProstojStroje)
                << "machine " << m << " position " << p;
        }
    }
}

TEST(Hodnoceni, ShodujeSeSDoslovnymHodnocenimNaNahodnychRozvrzich) {
    std::mt19937 g(20240611);
    Hodnotitel hodnotitel;  // one for all, as it must cope with changing problems
    int zablokovanych = 0, proveditelnych = 0;
    for (int i = 0; i < 20000; ++i) {
        const Rozvrh puvodni = nahodnyRozvrh(g);
        for (const KriteriumVypoctu k : NabidkaKriterii) {
            Rozvrh rychle = puvodni, doslovne = puvodni;
            const std::int32_t v = hodnotitel.Cas(rychle, k);
            ASSERT_EQ(v, CasDoslovne(doslovne, k)) << "schedule " << i;
            ocekavejStejne(rychle, doslovne);
            (v == -1 ? zablokovanych : proveditelnych)++;
        }
    }
    // The generator must produce both kinds in quantity for the comparison to mean anything.
    EXPECT_GT(zablokovanych, 5000);
    EXPECT_GT(proveditelnych, 5000);
}

TEST(Hodnoceni, ShodujeSeSDoslovnymHodnocenimPoCeleHledaniJednohoZadani) {
    const Rozvrh uloha = ctvercovaUloha(8, 6, 7);
    std::mt19937 g(3);
    Hodnotitel hodnotitel;
    Rozvrh r = uloha;
    for (int i = 0; i < 3000; ++i) {
        FrontaStroje& f = r[std::uniform_int_distribution<std::size_t>(0, r.size() - 1)(g)];
        std::uniform_int_distribution<std::size_t> pozice(0, f.size() - 1);
        std::swap(f[pozice(g)], f[pozice(g)]);
        Rozvrh doslovne = r;
        const KriteriumVypoctu k = NabidkaKriterii[std::size_t(i % 2)];
        ASSERT_EQ(hodnotitel.Cas(r, k), CasDoslovne(doslovne, k));
        ocekavejStejne(r, doslovne);
    }
}

}  // namespace
