// Moves, the control-pair check and the tabu list.
#include "engine/SeznamTabu.h"
#include "engine/Tahy.h"
#include "tests/engine/podpora/ZaznamyBehu.h"

#include <gtest/gtest.h>

#include <set>

namespace {

FrontaStroje xyz() { return {op(1, 1, 1, 1), op(2, 2, 1, 1), op(3, 1, 1, 2)}; }
const std::vector<TKontrolniPar> parXZ{{1, 3}};

std::vector<std::int32_t> ido(const FrontaStroje& f) { return poradi(Rozvrh{f})[0]; }

TEST(Tahy, TahyAJejichVraceni) {
    FrontaStroje f{op(1, 1, 1, 1), op(2, 2, 1, 1), op(3, 3, 1, 1), op(4, 4, 1, 1)};
    Prohod(f, 1, 4);
    EXPECT_EQ(ido(f), (std::vector<std::int32_t>{4, 2, 3, 1}));
    Prohod(f, 1, 4);
    posunPrvni(f, 3);
    EXPECT_EQ(ido(f), (std::vector<std::int32_t>{2, 3, 1, 4}));
    vratPrvni(f, 3);
    EXPECT_EQ(ido(f), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST(Tahy, DvojicePlatiJenKdyzPrvniPrijdeDrive) {
    struct Pripad {
        void (*tah)(FrontaStroje&);
        bool drzi;
    };
    const Pripad pripady[] = {
        {[](FrontaStroje&) {}, true},
        {[](FrontaStroje& f) { Prohod(f, 1, 3); }, false},   // z, y, x: Druhy ... Prvni
        {[](FrontaStroje& f) { Prohod(f, 1, 2); }, true},    // y, x, z
        {[](FrontaStroje& f) { posunPrvni(f, 3); }, false},  // y, z, x
    };
    for (const Pripad& p : pripady) {
        FrontaStroje f = xyz();
        p.tah(f);
        EXPECT_EQ(dodrzujePary(f, parXZ), p.drzi) << ::testing::PrintToString(ido(f));
    }
    EXPECT_TRUE(dodrzujePary(FrontaStroje{op(2, 2, 1, 1)}, parXZ));   // neither met
    EXPECT_FALSE(dodrzujePary(FrontaStroje{op(3, 1, 1, 2)}, parXZ));  // only Druhy met
    EXPECT_FALSE(
        dodrzujePary(Rozvrh{{op(5, 5, 1, 1)}, {op(3, 1, 1, 2), op(1, 1, 1, 1)}}, KontrolniSeznam{{}, parXZ}));
}

TEST(Tahy, NahodnyPosunNikdyNepresunePrvniZaznamNaKonec) {
    std::mt19937 nahoda(1);
    std::set<std::vector<std::int32_t>> vysledky;
    for (int i = 0; i < 200; ++i) {
        FrontaStroje f = xyz();
        Prohod_Nahodne(f, Sousedstvi::Shift, nahoda);
        vysledky.insert(ido(f));
    }
    EXPECT_EQ(vysledky, (std::set<std::vector<std::int32_t>>{{1, 2, 3}, {2, 1, 3}}));
}

TEST(Tahy, NahodnaVymenaVzdyZmeniFrontuADosahneKazdeDvojice) {
    std::mt19937 nahoda(2);
    std::set<std::vector<std::int32_t>> vysledky;
    for (int i = 0; i < 200; ++i) {
        FrontaStroje f = xyz();
        Prohod_Nahodne(f, Sousedstvi::VsechnyVetsi, nahoda);
        vysledky.insert(ido(f));
    }
    EXPECT_EQ(vysledky, (std::set<std::vector<std::int32_t>>{{2, 1, 3}, {3, 2, 1}, {1, 3, 2}}));
}

TEST(SeznamTabu, PamatujePoslednich100RozvrhuOdNejstarsiho) {
    SeznamTabu seznam;
    auto rozvrh = [](std::int32_t i) { return Rozvrh{{op(i, 1, 1, 1), op(1000 + i, 2, 1, 1)}, {}}; };
    for (std::int32_t i = 1; i <= 101; ++i) seznam.pridej(rozvrh(i));
    EXPECT_EQ(seznam.pocet(), 100u);
    EXPECT_EQ(seznam[0], (TabuZaznam{{2, 1002}, {}}));
    EXPECT_EQ(seznam[99], (TabuZaznam{{101, 1101}, {}}));
    EXPECT_FALSE(seznam.obsahuje(rozvrh(1)));
    EXPECT_TRUE(seznam.obsahuje(rozvrh(2)));
    EXPECT_TRUE(seznam.obsahuje(rozvrh(101)));
    Rozvrh jinde = rozvrh(50);
    Prohod(jinde[0], 1, 2);
    EXPECT_FALSE(seznam.obsahuje(jinde));
    seznam.vyprazdni();
    EXPECT_FALSE(seznam.obsahuje(rozvrh(101)));
}

}  // namespace
