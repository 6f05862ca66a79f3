// Tabu search over critical blocks: the optimum of a small classic, moves that keep the
// product order and the control pairs, the move estimate against exact heads and tails, the
// run as the observer sees it, and the job-shop reader.
#include "base/Chyba.h"
#include "engine/BehVypoctu.h"
#include "engine/Hodnoceni.h"
#include "engine/JobShop.h"
#include "engine/KritickeBloky.h"
#include "engine/Tahy.h"
#include "podpora/CasDoslovne.h"
#include "podpora/Pomocnici.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Fisher and Thompson's 6 x 6 instance; its optimum is 55.
const char* const Ft06 =
    "# ft06\n"
    "6 6\n"
    "2 1 0 3 1 6 3 7 5 3 4 6\n"
    "1 8 2 5 4 10 5 10 0 10 3 4\n"
    "2 5 3 4 5 8 0 9 1 1 4 7\n"
    "1 5 0 5 2 5 3 3 4 8 5 9\n"
    "2 9 1 3 4 5 5 4 0 3 3 1\n"
    "1 3 3 3 5 9 0 10 4 4 2 1\n";

Rozvrh zadaniJobShop(const std::string& text) { return Naplneni_Zaklad(nactiJobShop(text)); }

// Products that come back to a machine (so that machines carry control pairs).
Rozvrh sNavraty(int stroju, int vyrobku, int operaci, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    std::string text = std::to_string(vyrobku) + " " + std::to_string(stroju) + "\n";
    for (int v = 0; v < vyrobku; ++v) {
        for (int o = 0; o < operaci; ++o)
            text += std::to_string(std::uniform_int_distribution<int>(0, stroju - 1)(nahoda)) + " " +
                    std::to_string(std::uniform_int_distribution<int>(1, 9)(nahoda)) + " ";
        text += "\n";
    }
    return zadaniJobShop(text);
}

ParametryBehu parametryBloku(int vlaken) {
    ParametryBehu p;
    p.Kriterium = KriteriumVypoctu::CasVyroby;
    p.ZvolenaMetoda = MetodaVypoctu::Tabu;
    p.TypSousedstvi = Sousedstvi::KritickeBloky;
    p.PocetVlaken = vlaken;
    p.semeno = 7;
    return p;
}

struct BehBloky {
    ZaznamovyPozorovatel pozorovatel;
    BehVypoctu beh;
    explicit BehBloky(const Rozvrh& zadani, int vlaken = 1)
        : beh(zadani, parametryBloku(vlaken), pozorovatel) {}
};

TEST(KritickeBloky, DosahneOptimaFt06AHlasiVlastniHodnotuProgramu) {
    for (int vlaken : {1, 3}) {
        BehBloky b(zadaniJobShop(Ft06), vlaken);
        b.beh.parametry.PouzitHledanyCas = true;
        b.beh.parametry.HledanyCas = 55;
        b.beh.parametry.PouzitMaxKroku = true;
        b.beh.parametry.MaxKroku = 2000000;
        b.beh.spust();
        EXPECT_EQ(b.beh.NejlepsiHodnota, 55) << vlaken;
        EXPECT_EQ(b.beh.textNejlepsi(), "55");
        Rozvrh nejlepsi = b.beh.Nejlepsi;
        EXPECT_EQ(CasDoslovne(nejlepsi, KriteriumVypoctu::CasVyroby), 55);
        EXPECT_TRUE(Dodrzuje_pary(nejlepsi, b.beh.Kontrolni));
    }
}

TEST(KritickeBloky, JedenPruchodSeSeminkemSeOpakujeAPocitaKrokNaTah) {
    const Rozvrh zadani = sNavraty(4, 6, 6, 3);
    std::vector<Poradi> vysledky;
    for (int opakovani = 0; opakovani < 2; ++opakovani) {
        BehBloky b(zadani);
        BehVypoctu& beh = b.beh;
        const ZaznamovyPozorovatel& pozorovatel = b.pozorovatel;
        beh.parametry.semeno = 11;
        beh.parametry.PouzitMaxKroku = true;
        beh.parametry.MaxKroku = 3000;
        beh.spust();
        EXPECT_EQ(beh.PocetKroku, 3000);
        ASSERT_EQ(pozorovatel.body.size(), 3000u);
        for (std::size_t i = 0; i < pozorovatel.body.size(); ++i)
            EXPECT_EQ(pozorovatel.body[i].second, int(i) + 1);
        Rozvrh nejlepsi = beh.Nejlepsi;
        EXPECT_EQ(CasDoslovne(nejlepsi, KriteriumVypoctu::CasVyroby), beh.NejlepsiHodnota);
        EXPECT_EQ(pozorovatel.nejlepsi.back(), std::to_string(beh.NejlepsiHodnota));
        vysledky.push_back(poradi(beh.Nejlepsi));
    }
    EXPECT_EQ(vysledky[0], vysledky[1]);
}

TEST(KritickeBloky, KazdyTahZachovaPoradiVyrobkuAKontrolniDvojice) {
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Rozvrh zadani = sNavraty(3 + int(semeno % 3), 5, 7, semeno);
        const KontrolniSeznam kontrolni = Naplneni_Kontrolni(zadani);
        std::size_t paru = 0;
        for (const auto& pary : kontrolni) paru += pary.size();
        ASSERT_GT(paru, 0u) << "the fixture must put pairs on the machines";
        const auto uloha = ulohaBloku(zadani, kontrolni);
        ASSERT_TRUE(uloha);
        ChuzeBloky chuze(*uloha, semeno);
        chuze.mezNecinnosti = 50;  // restarts too
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(*uloha)));
        Rozvrh rozvrh;
        for (int krok = 0; krok < 400 && chuze.krok(); ++krok) {
            rozvrhZPoradi(*uloha, zadani, chuze.poradi(), rozvrh);
            ASSERT_TRUE(Dodrzuje_pary(rozvrh, kontrolni)) << semeno << " " << krok;
            ASSERT_NE(CasDoslovne(rozvrh, KriteriumVypoctu::CasVyroby), -1) << semeno << " " << krok;
            ASSERT_EQ(chuze.delka(), delkaPoradi(*uloha, chuze.poradi()));
        }
        EXPECT_EQ(delkaPoradi(*uloha, chuze.nejlepsiPoradi()), chuze.nejlepsiHodnota());
    }
}

// The walk's production time is the program's evaluation on every order, deadlocked ones
// included: orders of walks on products that return to machines, with random swaps of
// neighbours that often deadlock.
TEST(KritickeBloky, DelkaPoradiJeHodnocenimProgramu) {
    std::size_t uvaznutych = 0, proveditelnych = 0;
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Rozvrh zadani = sNavraty(3 + int(semeno % 3), 6, 6, semeno);
        const auto uloha = ulohaBloku(zadani, Naplneni_Kontrolni(zadani));
        ASSERT_TRUE(uloha);
        ChuzeBloky chuze(*uloha, semeno);
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(*uloha)));
        std::mt19937 nahoda(semeno);
        Rozvrh rozvrh;
        for (int krok = 0; krok < 300; ++krok) {
            chuze.krok();
            PoradiBloku poradi = chuze.poradi();
            for (int i = 0; i < krok % 4; ++i) {
                const auto k = std::uniform_int_distribution<std::size_t>(0, poradi.size() - 2)(nahoda);
                if (uloha->stroj[std::size_t(poradi[k])] == uloha->stroj[std::size_t(poradi[k + 1])])
                    std::swap(poradi[k], poradi[k + 1]);
            }
            rozvrhZPoradi(*uloha, zadani, poradi, rozvrh);
            const std::int64_t delka = delkaPoradi(*uloha, poradi);
            ASSERT_EQ(delka, CasDoslovne(rozvrh, KriteriumVypoctu::CasVyroby)) << semeno << " " << krok;
            ++(delka == -1 ? uvaznutych : proveditelnych);
        }
    }
    EXPECT_GT(uvaznutych, 50u) << "the fixture must deadlock";
    EXPECT_GT(proveditelnych, 50u);
}

// For a swap of two neighbours in a critical block, the estimate is the exact length of the
// longest path through either of them after the swap; for any move it is at least the
// production time of the paths through the stretch it recomputes, when the heads and tails
// it starts from stay. Checked against a walk started on the neighbour itself.
TEST(KritickeBloky, OdhadKritickeVymenyJePresny) {
    std::size_t vymen = 0;
    for (std::uint32_t semeno = 1; semeno <= 8; ++semeno) {
        const Rozvrh zadani = zadaniJobShop([&] {
            std::mt19937 nahoda(semeno);
            std::string text = "6 5\n";
            for (int j = 0; j < 6; ++j) {
                std::vector<int> stroje{0, 1, 2, 3, 4};
                std::shuffle(stroje.begin(), stroje.end(), nahoda);
                for (int s : stroje)
                    text += std::to_string(s) + " " +
                            std::to_string(std::uniform_int_distribution<int>(1, 20)(nahoda)) + " ";
                text += "\n";
            }
            return text;
        }());
        const auto uloha = ulohaBloku(zadani, Naplneni_Kontrolni(zadani));
        ASSERT_TRUE(uloha);
        ChuzeBloky chuze(*uloha, semeno);
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(*uloha)));
        for (int krok = 0; krok < 30; ++krok) {
            const std::vector<TahBloku> tahy = chuze.sousede();
            for (const TahBloku& tah : tahy) {
                if (std::abs(tah.odkud - tah.kam) != 1)
                    continue;
                PoradiBloku soused = chuze.poradi();
                const std::size_t zacatek = std::size_t(uloha->zacatekStroje[std::size_t(tah.stroj)]);
                std::swap(soused[zacatek + std::size_t(tah.odkud)], soused[zacatek + std::size_t(tah.kam)]);
                ChuzeBloky presne(*uloha, 0);
                ASSERT_TRUE(presne.zacni(soused)) << "a critical swap never makes a cycle";
                std::int64_t pres = 0;
                for (std::int32_t k :
                     {soused[zacatek + std::size_t(tah.odkud)], soused[zacatek + std::size_t(tah.kam)]})
                    pres = std::max(pres, presne.hlava(k) + uloha->trvani[std::size_t(k)] + presne.ocas(k));
                EXPECT_EQ(tah.odhad, pres);
                EXPECT_LE(tah.odhad, presne.delka());
                ++vymen;
            }
            chuze.krok();
        }
    }
    EXPECT_GT(vymen, 100u);
}

TEST(KritickeBloky, ZadaniKtereNelzeProhledatUkonciBehJakoUvazle) {
    // Machine 1 holds the product's second operation before its first: the control pair
    // keeps that order, so nothing that keeps it can be timed.
    const Rozvrh zadani{{op(1, 1, 3, 2), op(2, 1, 4, 1)}, {op(3, 2, 5, 1)}};
    BehBloky b(zadani);
    BehVypoctu& beh = b.beh;
    beh.spust();
    EXPECT_TRUE(beh.Zauzleni);
    EXPECT_EQ(beh.NejlepsiHodnota, -1);
    EXPECT_EQ(beh.textNejlepsi(), " Nenalezen ");
    EXPECT_EQ(b.pozorovatel.zauzleni.size(), 1u);
    EXPECT_EQ(beh.PocetKroku, 0);
}

// Without a block of two operations that a move could change, the schedule is optimal: the
// run ends after one step as a finished run, not a stuck one, and says nothing of deadlock.
TEST(KritickeBloky, RozvrhBezTahuJeOptimalniABehSkonciRadne) {
    const struct {
        const char* uloha;
        std::int32_t optimum;
    } pripady[] = {
        {"1 2\n0 4 1 6\n", 10},   // one product through two machines: the path is the product
        {"2 1\n0 5\n0 7\n", 12},  // two one-operation products on one machine
    };
    for (const auto& p : pripady) {
        BehBloky b(zadaniJobShop(p.uloha));
        b.beh.spust();
        EXPECT_EQ(b.beh.NejlepsiHodnota, p.optimum) << p.uloha;
        EXPECT_FALSE(b.beh.Zauzleni) << p.uloha;
        EXPECT_TRUE(b.pozorovatel.zauzleni.empty()) << p.uloha;
        EXPECT_EQ(b.beh.PocetKroku, 1) << p.uloha;
    }
}

TEST(JobShop, CteUlohyJakoVyrobkyOJednomKusuVPoradi) {
    const VstupniTabulky t = nactiJobShop("# comment\n\n2 3\n# between\n 2 5 0 7\t\r\n1 1 2 4 0 1\n");
    ASSERT_EQ(t.stroje.size(), 3u);
    EXPECT_EQ(t.stroje[0].IDM, 1);
    EXPECT_EQ(t.stroje[2].SER_CAS, 0);
    ASSERT_EQ(t.vyrobky.size(), 2u);
    EXPECT_EQ(t.vyrobky[1].POC_VYR, 1);
    ASSERT_EQ(t.operace.size(), 5u);
    const RadekOperace& druha = t.operace[1];
    EXPECT_EQ(druha.IDO, 2);
    EXPECT_EQ(druha.IDM, 1);
    EXPECT_EQ(druha.IDV, 1);
    EXPECT_EQ(druha.CAS, 7);
    EXPECT_EQ(druha.IDO_Z_IDV, 2);
    EXPECT_EQ(t.operace[2].CAS, 1);
    EXPECT_EQ(t.operace[4].IDO_Z_IDV, 3);
    Rozvrh r = Naplneni_Zaklad(t);
    EXPECT_EQ(CasDoslovne(r, KriteriumVypoctu::CasVyroby), 13);
}

TEST(JobShop, ChybnySouborOdmitneSCislemRadku) {
    const struct {
        const char* text;
        const char* zprava;
    } pripady[] = {
        {"", "Soubor neobsahuje řádek s počtem zakázek a strojů."},
        {"# only\n", "Soubor neobsahuje řádek s počtem zakázek a strojů."},
        {"2\n", "Řádek 1: má obsahovat dvě čísla"},
        {"#\n0 3\n", "Řádek 2: „0“ není počet zakázek od 1."},
        {"1 x\n", "Řádek 1: „x“ není počet strojů od 1."},
        {"2 2\n0 1 1 2\n", "Soubor končí po řádku 2, chybí zakázka č. 2 z 2."},
        {"1 2\n0 1 1 2\n0 3\n", "Řádek 3: za poslední zakázkou (1) už nic být nemá."},
        {"1 2\n0 1 1\n", "Řádek 2: má obsahovat dvojice stroj a doba, počet čísel je lichý."},
        {"1 2\n\n0 1 2 2\n", "Řádek 3: stroj 2 neexistuje, stroje jsou 0 až 1."},
        {"1 2\n0 0\n", "Řádek 2: „0“ není doba od 1."},
        {"1 2\n0 -1\n", "Řádek 2: „-1“ není doba od 1."},
        {"1 2\n0 1.5\n", "Řádek 2: „1.5“ není doba od 1."},
        {"1 2\n0 99999999999\n", "Řádek 2: „99999999999“ není doba od 1."},
        {"1 1\n0 1 # note\n", "Řádek 2: „#“ není číslo stroje od 0."},
    };
    for (const auto& p : pripady) {
        try {
            nactiJobShop(p.text);
            ADD_FAILURE() << "accepted: " << p.text;
        } catch (const Chyba& e) {
            EXPECT_NE(std::string(e.what()).find(p.zprava), std::string::npos) << e.what();
        }
    }
    // Times that the run could not hold in 32 bits are refused as for tables.
    EXPECT_THROW(nactiJobShop("1 2\n0 2000000000 1 2000000000\n"), Chyba);
}

}  // namespace
