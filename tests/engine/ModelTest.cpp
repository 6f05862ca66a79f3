// Building the model from table rows, the control pairs, copies, and the input check.
#include "base/Chyba.h"
#include "engine/Naplneni.h"
#include "tests/engine/podpora/ZaznamyBehu.h"

#include <gtest/gtest.h>

namespace {

// Two machines (setup 30 and 0), two products (10 and 2 pieces); machine 1 holds x (product
// 1), y (product 2), z (product 1) in table order, with machine 2's operation between them.
VstupniTabulky dilna() {
    VstupniTabulky t;
    t.stroje = {{7, "Soustruh", 30}, {3, "Vrtačka", 0}};
    t.vyrobky = {{1, "Hřídel", 10}, {2, "Příruba", 2}};
    t.operace = {
        {11, 7, 1, 5, "x", 1},
        {12, 3, 1, 4, "w", 2},
        {13, 7, 2, 6, "y", 1},
        {14, 7, 1, 1, "z", 3},
    };
    return t;
}

TEST(Model, RozvrhMaStrojeAOperaceVPoradiTabulek) {
    const Rozvrh r = Naplneni_Zaklad(dilna());
    EXPECT_EQ(poradi(r), (Poradi{{11, 13, 14}, {12}}));
    const TZaznamOperace& x = r[0][0];
    EXPECT_EQ(x.IDV, 1);
    EXPECT_EQ(x.Trvani, 10 * 5 + 30);
    EXPECT_EQ(x.Poradi, 1);
    EXPECT_EQ(r[0][1].Trvani, 2 * 6 + 30);
    EXPECT_EQ(r[1][0].Trvani, 10 * 4);
    EXPECT_EQ(r[0][2].Poradi, 3);
    for (const FrontaStroje& f : r)
        for (const TZaznamOperace& z : f) EXPECT_EQ(z.CasStroje + z.ProstojStroje, 0);
    EXPECT_EQ(Poc_vet_op(dilna(), 7), 3);
    EXPECT_EQ(Poc_vet_op(dilna(), 5), 0);
}

TEST(Model, StrojBezOperaciDaPrazdnouFrontu) {
    VstupniTabulky t = dilna();
    t.stroje.push_back({9, "Bruska", 5});
    const Rozvrh r = Naplneni_Zaklad(t);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[2].empty());
    EXPECT_TRUE(Naplneni_Kontrolni(r)[2].empty());
}

TEST(Model, KontrolniDvojiceRetiziOperaceKazdehoVyrobkuNaJednomStroji) {
    const Rozvrh r{
        {op(1, 1, 1, 1), op(2, 2, 1, 1), op(3, 1, 1, 2), op(4, 1, 1, 3), op(5, 3, 1, 1)},
        {op(6, 1, 1, 4)},
        {op(7, 2, 1, 2), op(8, 3, 1, 2)},
    };
    const KontrolniSeznam k = Naplneni_Kontrolni(r);
    ASSERT_EQ(k.size(), 3u);
    ASSERT_EQ(k[0].size(), 2u);  // (1,3) and (3,4), never (1,4); product 2 and 3 alone here
    EXPECT_EQ(k[0][0].Prvni, 1);
    EXPECT_EQ(k[0][0].Druhy, 3);
    EXPECT_EQ(k[0][1].Prvni, 3);
    EXPECT_EQ(k[0][1].Druhy, 4);
    EXPECT_TRUE(k[1].empty());
    EXPECT_TRUE(k[2].empty());
}

TEST(Model, KopieNesdiliNicSeSvymZdrojem) {
    const Rozvrh zdroj{{op(1, 1, 5, 1), op(2, 2, 5, 1)}};
    Rozvrh cil{{op(9, 9, 9, 9)}, {}, {}};
    Kopie(cil, zdroj);
    EXPECT_EQ(poradi(cil), poradi(zdroj));
    cil[0][0].ZacatekOp = 42;
    EXPECT_EQ(zdroj[0][0].ZacatekOp, 0);
}

struct ChybnyVstup {
    const char* popis;
    void (*zmena)(VstupniTabulky&);
    const char* text;
};

TEST(Model, ChybneZadaniSeOdmitneSeJmenemOperace) {
    const ChybnyVstup pripady[] = {
        {"missing machine", [](VstupniTabulky& t) { t.operace[2].IDM = 8; },
         "Operace č. 13 „y“ patří ke stroji č. 8, který v tabulce strojů není. Výpočet nelze provést."},
        {"repeated operation id", [](VstupniTabulky& t) { t.operace[3].IDO = 11; },
         "Operace č. 11 „z“ má stejné číslo jako operace č. 11 „x“. Výpočet nelze provést."},
        {"machine id twice",
         [](VstupniTabulky& t) {
             t.stroje.push_back({3, "Vrtačka 2", 0});
         },
         "Operace č. 12 „w“ patří ke stroji č. 3, který je v tabulce strojů vícekrát. Výpočet nelze "
         "provést."},
        {"product id twice",
         [](VstupniTabulky& t) {
             t.vyrobky.push_back({2, "Příruba 2", 5});
         },
         "Operace č. 13 „y“ patří k výrobku č. 2, který je v tabulce výrobků vícekrát. Výpočet nelze "
         "provést."},
        {"missing product", [](VstupniTabulky& t) { t.operace[1].IDV = 5; },
         "Operace č. 12 „w“ patří k výrobku č. 5, který v tabulce výrobků není. Výpočet nelze provést."},
        {"order below 1", [](VstupniTabulky& t) { t.operace[2].IDO_Z_IDV = 0; },
         "Operace č. 13 „y“ má pořadí 0, operace výrobku se číslují od 1. Výpočet nelze provést."},
        {"repeated order", [](VstupniTabulky& t) { t.operace[3].IDO_Z_IDV = 2; },
         "Operace č. 14 „z“ má pořadí 2 stejně jako operace č. 12 „w“ téhož výrobku. Výpočet nelze provést."},
        {"gap", [](VstupniTabulky& t) { t.operace[1].IDO_Z_IDV = 4; },
         "Operace č. 14 „z“ má pořadí 3, ale výrobek č. 1 nemá operaci s pořadím 2. Výpočet nelze provést."},
        {"negative time", [](VstupniTabulky& t) { t.stroje[1].SER_CAS = -41; },
         "Operace č. 12 „w“ má zápornou dobu trvání. Výpočet nelze provést."},
        {"time beyond 32 bits", [](VstupniTabulky& t) { t.vyrobky[1].POC_VYR = 400'000'000; },
         "Operace č. 13 „y“ trvá příliš dlouho: počet kusů × čas + seřizovací čas přesahuje rozsah "
         "32bitového čísla. Výpočet nelze provést."},
        // Each time fits in 32 bits, their sum (2.3e9) does not.
        {"sum of all times beyond 32 bits",
         [](VstupniTabulky& t) {
             t.vyrobky[0].POC_VYR = 100'000'000;
             t.operace[0].CAS = t.operace[1].CAS = 4;
             t.stroje.push_back({9, "Bruska", 0});
             t.operace.push_back({15, 9, 2, 700'000'000, "v", 2});
         },
         "Operace č. 15 „v“ už se do výpočtu nevejde: součty časů by přesáhly rozsah 32bitového čísla. "
         "Výpočet nelze provést."},
    };
    for (const ChybnyVstup& p : pripady) {
        VstupniTabulky t = dilna();
        p.zmena(t);
        try {
            Naplneni_Zaklad(t);
            ADD_FAILURE() << p.popis << ": accepted";
        } catch (const Chyba& chyba) {
            EXPECT_EQ(std::string(chyba.what()), p.text) << p.popis;
        }
    }
}

// n machines, each with one operation of 9999 pieces x 9999 s and a setup of 9999 s; in a
// chain the operations are those of one product, machine after machine, else each is a
// product of its own.
VstupniTabulky velkeOperace(int stroju, bool retez) {
    VstupniTabulky t;
    for (int i = 1; i <= stroju; ++i) {
        t.stroje.push_back({i, "m" + std::to_string(i), 9999});
        if (!retez || i == 1)
            t.vyrobky.push_back({i, "v" + std::to_string(i), 9999});
        t.operace.push_back({i, i, retez ? 1 : i, 9999, "o" + std::to_string(i), retez ? i : 1});
    }
    return t;
}

// The sums a run makes depend on the objective: the production time never exceeds the sum of
// all times, while idle times add up over the machines that wait for one another.
TEST(Model, SoucetCasuSeKontrolujePodleKriteria) {
    const std::string nevejdeSe =
        "už se do výpočtu nevejde: součty časů by přesáhly rozsah 32bitového čísla. "
        "Výpočet nelze provést.";
    struct Pripad {
        const char* popis;
        VstupniTabulky tabulky;
        std::string prostoje;  // what the idle-time objective says, empty when accepted
    };
    const Pripad pripady[] = {
        // 11 x 99,990,000 s; nobody waits for anybody, so the idle time is always 0.
        {"eleven independent machines", velkeOperace(11, false), ""},
        // Machine k waits for the 11 - k machines before it: 10 + 9 + 8 busy times are
        // beyond 32 bits at the third machine.
        {"a chain of eleven machines", velkeOperace(11, true), "Operace č. 3 „o3“ " + nevejdeSe},
        {"a chain of three machines", velkeOperace(3, true), ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_NO_THROW(Naplneni_Zaklad(p.tabulky));
        EXPECT_NO_THROW(kontrolaKriteria(p.tabulky, KriteriumVypoctu::CasVyroby));
        try {
            kontrolaKriteria(p.tabulky, KriteriumVypoctu::Prostoje);
            EXPECT_EQ(p.prostoje, "");
        } catch (const Chyba& chyba) {
            EXPECT_EQ(std::string(chyba.what()), p.prostoje);
        }
    }
}

TEST(Model, NejvetsiCasyKtereEditoryPovoliSePrijmou) {
    VstupniTabulky t = dilna();
    for (RadekStroje& s : t.stroje) s.SER_CAS = 9999;
    for (RadekVyrobku& v : t.vyrobky) v.POC_VYR = 9999;
    for (RadekOperace& o : t.operace) o.CAS = 9999;
    EXPECT_EQ(Naplneni_Zaklad(t)[0][0].Trvani, 9999 * 9999 + 9999);
}

}  // namespace
