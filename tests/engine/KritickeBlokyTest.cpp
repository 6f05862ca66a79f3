// Tabu search over critical blocks: optima of small problems for both objectives, moves and
// relinked paths that keep the product order and the control pairs, the graph's incremental
// times against fresh ones, the move estimates against exact values, the elite, the run as
// the observer sees it (repeatable with one walk, ending as optimal), and the job-shop reader.
#include "base/Chyba.h"
#include "engine/BehVypoctu.h"
#include "engine/DelkaBloky.h"
#include "engine/ElitaBloku.h"
#include "engine/Hodnoceni.h"
#include "engine/JobShop.h"
#include "engine/KritickeBloky.h"
#include "engine/ProstojeBloky.h"
#include "engine/Tahy.h"
#include "engine/TextyVypoctu.h"
#include "tests/engine/podpora/CasDoslovne.h"
#include "tests/engine/podpora/Ulohy.h"
#include "tests/engine/podpora/ZaznamyBehu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

using enum KriteriumVypoctu;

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

struct Problem {
    Rozvrh zadani;
    KontrolniSeznam kontrolni;
    UlohaBloku uloha;
    explicit Problem(Rozvrh z)
        : zadani(std::move(z)),
          kontrolni(Naplneni_Kontrolni(zadani)),
          uloha(*ulohaBloku(zadani, kontrolni)) {}

    // The order is a schedule that the program can time and that keeps the control pairs.
    ::testing::AssertionResult platny(const PoradiBloku& poradi) const {
        Rozvrh rozvrh;
        rozvrhZPoradi(uloha, zadani, poradi, rozvrh);
        if (!dodrzujePary(rozvrh, kontrolni))
            return ::testing::AssertionFailure() << "breaks a control pair";
        if (CasDoslovne(rozvrh, CasVyroby) == -1)
            return ::testing::AssertionFailure() << "deadlocks";
        return ::testing::AssertionSuccess();
    }
};

ParametryBehu parametryBloku(KriteriumVypoctu kriterium, int vlaken) {
    ParametryBehu p;
    p.Kriterium = kriterium;
    p.ZvolenaMetoda = MetodaVypoctu::Tabu;
    p.TypSousedstvi = Sousedstvi::KritickeBloky;
    p.PocetVlaken = vlaken;
    p.semeno = 7;
    return p;
}

struct BehBloky {
    ZaznamovyPozorovatel pozorovatel;
    BehVypoctu beh;
    explicit BehBloky(const Rozvrh& zadani, KriteriumVypoctu kriterium = CasVyroby, int vlaken = 1)
        : beh(zadani, parametryBloku(kriterium, vlaken), pozorovatel) {}
};

TEST(KritickeBloky, DosahneOptimaFt06AHlasiVlastniHodnotuProgramu) {
    for (int vlaken : {1, 3}) {
        BehBloky b(zadaniJobShop(Ft06), CasVyroby, vlaken);
        b.beh.parametry.PouzitHledanyCas = true;
        b.beh.parametry.HledanyCas = 55;
        b.beh.parametry.PouzitMaxKroku = true;
        b.beh.parametry.MaxKroku = 2000000;
        b.beh.spust();
        EXPECT_EQ(b.beh.NejlepsiHodnota, 55) << vlaken;
        EXPECT_EQ(b.beh.textNejlepsi(), "55");
        Rozvrh nejlepsi = b.beh.Nejlepsi;
        EXPECT_EQ(CasDoslovne(nejlepsi, CasVyroby), 55);
        EXPECT_TRUE(dodrzujePary(nejlepsi, b.beh.Kontrolni));
        // 55 is above the simple bound: nothing proves it optimal, the target ends the run.
        EXPECT_FALSE(b.beh.dosazenoOptima());
        EXPECT_TRUE(b.pozorovatel.optima.empty());
    }
}

// Every order of small square problems, stepped through by the exhaustive method, against
// the walk; the lower bound never lies above the optimum.
TEST(KritickeBloky, NajdeOptimumMalychUlohObouKriterii) {
    for (const auto& [vyrobku, stroju] : {std::pair{3, 3}, std::pair{4, 3}}) {
        for (std::uint32_t semeno = 1; semeno <= 4; ++semeno) {
            const Rozvrh zadani = ctvercovaUloha(stroju, vyrobku, semeno);
            for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
                TichyPozorovatel ticho;
                ParametryBehu p;
                p.Kriterium = kriterium;
                p.ZvolenaMetoda = MetodaVypoctu::Vsechny;
                BehVypoctu vycet(zadani, p, ticho);
                vycet.spust();
                const std::int32_t optimum = vycet.NejlepsiHodnota;

                BehBloky b(zadani, kriterium);
                b.beh.parametry.PouzitMaxKroku = true;
                b.beh.parametry.MaxKroku = 20000;
                b.beh.parametry.PouzitHledanyCas = true;
                b.beh.parametry.HledanyCas = optimum;
                b.beh.spust();
                const std::string pripad = std::to_string(vyrobku) + "x" + std::to_string(stroju) + " seed " +
                                           std::to_string(semeno) + " criterion " +
                                           std::to_string(int(kriterium));
                EXPECT_EQ(b.beh.NejlepsiHodnota, optimum) << pripad;
                Rozvrh nejlepsi = b.beh.Nejlepsi;
                EXPECT_EQ(CasDoslovne(nejlepsi, kriterium), optimum) << pripad;
                EXPECT_LE(dolniMez(*ulohaBloku(zadani, b.beh.Kontrolni), kriterium), optimum) << pripad;
            }
        }
    }
}

TEST(KritickeBloky, JedenPruchodSeSeminkemSeOpakujeAPocitaKrokNaTah) {
    const Rozvrh zadani = sNavraty(4, 6, 6, 3);
    for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
        std::vector<Poradi> vysledky;
        for (int opakovani = 0; opakovani < 2; ++opakovani) {
            BehBloky b(zadani, kriterium);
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
            EXPECT_EQ(CasDoslovne(nejlepsi, kriterium), beh.NejlepsiHodnota);
            EXPECT_EQ(pozorovatel.nejlepsi.back(), std::to_string(beh.NejlepsiHodnota));
            vysledky.push_back(poradi(beh.Nejlepsi));
        }
        EXPECT_EQ(vysledky[0], vysledky[1]);
    }
    // A walk with many restarts (through the elite, along paths and from perturbations)
    // repeats itself move by move.
    const Problem p(zadani);
    for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
        std::vector<std::int64_t> hodnoty[2];
        for (auto& h : hodnoty) {
            ChuzeBloky chuze(p.uloha, kriterium, 5);
            chuze.mezNecinnosti = 30;
            chuze.tahuPredbehu = 300;
            ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
            for (int krok = 0; krok < 2000 && chuze.krok(); ++krok) h.push_back(chuze.hodnota());
        }
        EXPECT_EQ(hodnoty[0], hodnoty[1]);
        EXPECT_EQ(hodnoty[0].size(), 2000u);
    }
}

TEST(KritickeBloky, KazdyTahZachovaPoradiVyrobkuAKontrolniDvojice) {
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Problem p(sNavraty(3 + int(semeno % 3), 5, 7, semeno));
        std::size_t paru = 0;
        for (const auto& pary : p.kontrolni) paru += pary.size();
        ASSERT_GT(paru, 0u) << "the fixture must put pairs on the machines";
        for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
            ChuzeBloky chuze(p.uloha, kriterium, semeno);
            chuze.mezNecinnosti = 50;  // restarts too
            chuze.tahuPredbehu = 100;  // idle-time moves too
            ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
            for (int krok = 0; krok < 400 && chuze.krok(); ++krok) {
                ASSERT_TRUE(p.platny(chuze.poradi())) << semeno << " " << krok;
                ASSERT_EQ(chuze.hodnota(), hodnotaPoradi(p.uloha, chuze.poradi(), kriterium));
            }
            EXPECT_EQ(hodnotaPoradi(p.uloha, chuze.nejlepsiPoradi(), kriterium), chuze.nejlepsiHodnota());
        }
    }
}

// An idle-time walk starts on the production time: its value is the idle time of that
// walk's schedule and its best the lowest met, it goes on from that best when the stretch
// ends, and the stretch ends at once when the production time is at its bound or cannot move.
TEST(KritickeBloky, ChuzeProstojuZacinaNaCaseVyroby) {
    bool kratsi = false;
    for (std::uint32_t semeno = 1; semeno <= 4; ++semeno) {
        const Problem p(sNavraty(4, 6, 5, semeno));
        ChuzeBloky chuze(p.uloha, Prostoje, semeno);
        chuze.tahuPredbehu = 200;
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        const std::int64_t delka = hodnotaPoradi(p.uloha, chuze.poradi(), CasVyroby);
        std::int64_t nejnizsi = chuze.hodnota();
        int kroku = 0;
        while (chuze.vPredbehu()) {
            ASSERT_TRUE(chuze.krok());
            ++kroku;
            ASSERT_EQ(chuze.hodnota(), hodnotaPoradi(p.uloha, chuze.poradi(), Prostoje));
            nejnizsi = std::min(nejnizsi, chuze.hodnota());
            ASSERT_EQ(chuze.nejlepsiHodnota(), nejnizsi);
            kratsi = kratsi || hodnotaPoradi(p.uloha, chuze.poradi(), CasVyroby) < delka;
        }
        EXPECT_LE(kroku, 200);
        EXPECT_EQ(chuze.poradi(), chuze.nejlepsiPoradi()) << semeno;
        EXPECT_EQ(chuze.pocetTahu(), std::uint64_t(kroku));
    }
    EXPECT_TRUE(kratsi) << "the first stretch shortens the production time";
    // One machine at its load, and one product through three machines.
    for (const char* text : {"2 1\n0 3\n0 4\n", "1 3\n0 5 1 3 2 4\n"}) {
        const Problem p(zadaniJobShop(text));
        ChuzeBloky chuze(p.uloha, Prostoje, 1);
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        EXPECT_TRUE(chuze.vPredbehu());
        chuze.krok();
        EXPECT_FALSE(chuze.vPredbehu()) << text;
    }
}

// An idle-time walk whose restarts no longer better its region starts a new one, again on
// the production time from its first order; its best never gets worse and stays its own.
TEST(KritickeBloky, ChuzeProstojuBezZlepseniZacneNovouOblast) {
    for (std::uint32_t semeno = 1; semeno <= 3; ++semeno) {
        const Problem p(sNavraty(4, 6, 5, semeno));
        ChuzeBloky chuze(p.uloha, Prostoje, semeno);
        chuze.mezNecinnosti = 20;
        chuze.tahuPredbehu = 40;
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        int oblasti = 1;
        bool vPredbehu = chuze.vPredbehu();
        std::int64_t nejlepsi = chuze.nejlepsiHodnota();
        for (int krok = 0; krok < 3000 && chuze.krok(); ++krok) {
            oblasti += chuze.vPredbehu() && !vPredbehu;
            vPredbehu = chuze.vPredbehu();
            ASSERT_EQ(chuze.hodnota(), hodnotaPoradi(p.uloha, chuze.poradi(), Prostoje));
            ASSERT_LE(chuze.nejlepsiHodnota(), nejlepsi);
            nejlepsi = chuze.nejlepsiHodnota();
        }
        EXPECT_GT(oblasti, 2) << semeno;
        EXPECT_EQ(hodnotaPoradi(p.uloha, chuze.nejlepsiPoradi(), Prostoje), chuze.nejlepsiHodnota());
    }
}

// A relinked path leads from one schedule to the other, one pair of a machine nearer at
// every exchange, and every schedule on it keeps the product order and the control pairs.
TEST(KritickeBloky, CestaMeziRozvrhyVedeAzKCiliAZachovaPoradiAPary) {
    std::size_t kroku = 0;
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Problem p(sNavraty(3 + int(semeno % 3), 5, 7, semeno));
        std::mt19937 nahoda(semeno);
        ChuzeBloky chuze(p.uloha, CasVyroby, semeno);
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        for (int krok = 0; krok < 300; ++krok) chuze.krok();
        const PoradiBloku cil = chuze.poradi();
        GrafBloku graf(p.uloha);
        ASSERT_TRUE(graf.nastav(poradiZadani(p.uloha)));
        CestaKCili cesta(p.uloha);
        cesta.nastavCil(cil);
        std::int64_t vzdalenost = vzdalenostPoradi(p.uloha, graf.poradi(), cil);
        ASSERT_GT(vzdalenost, 10) << "the fixture's ends must lie apart";
        while (cesta.krok(graf, nahoda)) {
            ASSERT_EQ(vzdalenostPoradi(p.uloha, graf.poradi(), cil), --vzdalenost) << semeno;
            ASSERT_TRUE(p.platny(graf.poradi())) << semeno;
            ++kroku;
        }
        EXPECT_EQ(graf.poradi(), cil) << semeno;
    }
    EXPECT_GT(kroku, 100u);
}

// After every move, refused ones included, the graph's order is topological, and its heads
// and the objectives' tails are those of a graph built afresh on the same order.
TEST(KritickeBloky, CasyPoTazichOdpovidajiNovemuVypoctu) {
    std::size_t odmitnutych = 0, provedenych = 0;
    for (std::uint32_t semeno = 1; semeno <= 5; ++semeno) {
        const Problem p(sNavraty(4, 6, 5, semeno));
        std::mt19937 nahoda(semeno);
        GrafBloku graf(p.uloha);
        CilDelky delka(p.uloha);
        CilProstoju prostoje(p.uloha);
        ASSERT_TRUE(graf.nastav(poradiPravidlem(p.uloha)));
        for (int krok = 0; krok < 300; ++krok) {
            const auto s = std::uniform_int_distribution<std::int32_t>(0, p.uloha.pocetStroju() - 1)(nahoda);
            const std::int32_t n = p.uloha.delkaFronty(s);
            if (n < 2)
                continue;
            const auto odkud = std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
            const auto kam = std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
            const PoradiBloku pred = graf.poradi();
            if (!graf.posun(s, odkud, kam)) {
                ASSERT_EQ(graf.poradi(), pred);
                ++odmitnutych;
            } else {
                ++provedenych;
            }
            // Tails are brought up only now and then, over several moves at once.
            if (krok % 3 != 0)
                continue;
            // A graph has one keeper of tails: the second objective works on a copy.
            GrafBloku kopie = graf;
            delka.prepocitej(graf);
            prostoje.prepocitej(kopie);
            GrafBloku znovu(p.uloha);
            ASSERT_TRUE(znovu.nastav(graf.poradi()));
            GrafBloku znovuKopie = znovu;
            CilDelky delkaZnovu(p.uloha);
            CilProstoju prostojeZnovu(p.uloha);
            delkaZnovu.prepocitej(znovu);
            prostojeZnovu.prepocitej(znovuKopie);
            // The graph's order stays topological: every operation after its predecessors.
            std::vector<std::int32_t> misto(std::size_t(p.uloha.pocetOperaci()));
            for (std::size_t i = 0; i < graf.topo().size(); ++i)
                misto[std::size_t(graf.topo()[i])] = std::int32_t(i);
            for (std::int32_t k = 0; k < p.uloha.pocetOperaci(); ++k)
                for (const std::int32_t d : {p.uloha.predVyrobku[std::size_t(k)], graf.predStroje(k)})
                    ASSERT_TRUE(d == -1 || misto[std::size_t(d)] < misto[std::size_t(k)])
                        << semeno << " " << krok;
            for (std::int32_t k = 0; k < p.uloha.pocetOperaci(); ++k) {
                ASSERT_EQ(graf.hlava(k), znovu.hlava(k)) << semeno << " " << krok;
                ASSERT_EQ(delka.ocas(k), delkaZnovu.ocas(k)) << semeno << " " << krok;
                for (std::int32_t m = 0; m < p.uloha.pocetStroju(); ++m)
                    ASSERT_EQ(prostoje.ocas(k, m) < 0 ? -1 : prostoje.ocas(k, m),
                              prostojeZnovu.ocas(k, m) < 0 ? -1 : prostojeZnovu.ocas(k, m));
            }
        }
    }
    EXPECT_GT(odmitnutych, 50u) << "the fixture must make cycles";
    EXPECT_GT(provedenych, 50u);
}

// A random schedule: again and again the next operation of a random product is put at the
// end of its machine's order.
PoradiBloku nahodnyRozvrh(const UlohaBloku& uloha, std::mt19937& nahoda) {
    std::vector<std::int32_t> dalsi;
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k)
        if (uloha.predVyrobku[std::size_t(k)] == -1)
            dalsi.push_back(k);
    PoradiBloku poradi(std::size_t(uloha.pocetOperaci()));
    std::vector<std::int32_t> naplneno(std::size_t(uloha.pocetStroju()), 0);
    while (!dalsi.empty()) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, dalsi.size() - 1)(nahoda);
        const std::int32_t k = dalsi[i];
        const auto s = std::size_t(uloha.stroj[std::size_t(k)]);
        poradi[std::size_t(uloha.zacatekStroje[s] + naplneno[s]++)] = k;
        dalsi[i] = uloha.naslVyrobku[std::size_t(k)];
        if (dalsi[i] == -1) {
            dalsi[i] = dalsi.back();
            dalsi.pop_back();
        }
    }
    return poradi;
}

// The walk's value is the program's evaluation on every order, deadlocked ones included:
// random schedules, with random swaps of neighbours that often deadlock.
TEST(KritickeBloky, HodnotaPoradiJeHodnocenimProgramu) {
    std::size_t uvaznutych = 0, proveditelnych = 0;
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Problem p(sNavraty(3 + int(semeno % 3), 6, 6, semeno));
        std::mt19937 nahoda(semeno);
        Rozvrh rozvrh;
        for (int i = 0; i < 100; ++i) {
            PoradiBloku poradi = nahodnyRozvrh(p.uloha, nahoda);
            for (int j = 0; j < i % 4; ++j) {
                const auto k = std::uniform_int_distribution<std::size_t>(0, poradi.size() - 2)(nahoda);
                if (p.uloha.stroj[std::size_t(poradi[k])] == p.uloha.stroj[std::size_t(poradi[k + 1])])
                    std::swap(poradi[k], poradi[k + 1]);
            }
            rozvrhZPoradi(p.uloha, p.zadani, poradi, rozvrh);
            for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
                const std::int64_t hodnota = hodnotaPoradi(p.uloha, poradi, kriterium);
                ASSERT_EQ(hodnota, CasDoslovne(rozvrh, kriterium)) << semeno << " " << i;
            }
            ++(hodnotaPoradi(p.uloha, poradi, CasVyroby) == -1 ? uvaznutych : proveditelnych);
        }
    }
    EXPECT_GT(uvaznutych, 50u) << "the fixture must deadlock";
    EXPECT_GT(proveditelnych, 50u);
}

Rozvrh ctvereckyBezNavratu(std::uint32_t semeno) {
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
    return zadaniJobShop(text);
}

// The neighbour of `poradi` that `tah` makes.
PoradiBloku soused(const UlohaBloku& uloha, PoradiBloku poradi, const TahBloku& tah) {
    auto* fronta = poradi.data() + uloha.zacatekStroje[std::size_t(tah.stroj)];
    if (tah.odkud < tah.kam)
        std::rotate(fronta + tah.odkud, fronta + tah.odkud + 1, fronta + tah.kam + 1);
    else
        std::rotate(fronta + tah.kam, fronta + tah.odkud, fronta + tah.odkud + 1);
    return poradi;
}

// For a swap of two neighbours in a critical block, the estimate of the production time is
// the exact length of the longest path through either of them after the swap, and never
// above the production time. For idle time it is exact for every machine end the longest
// paths reach avoiding the pair, and never above the exact idle time.
TEST(KritickeBloky, OdhadKritickeVymenyJePresny) {
    std::size_t vymen = 0, presnychProstoju = 0, vymenProstoju = 0;
    for (std::uint32_t semeno = 1; semeno <= 8; ++semeno) {
        const Problem p(ctvereckyBezNavratu(semeno));
        for (const KriteriumVypoctu kriterium : {CasVyroby, Prostoje}) {
            ChuzeBloky chuze(p.uloha, kriterium, semeno);
            chuze.tahuPredbehu = 0;
            ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
            for (int krok = 0; krok < 30; ++krok) {
                const std::vector<TahBloku> tahy = chuze.sousede();
                for (const TahBloku& tah : tahy) {
                    if (std::abs(tah.odkud - tah.kam) != 1)
                        continue;
                    const PoradiBloku s = soused(p.uloha, chuze.poradi(), tah);
                    GrafBloku presne(p.uloha);
                    ASSERT_TRUE(presne.nastav(s)) << "a critical swap never makes a cycle";
                    if (kriterium == CasVyroby) {
                        CilDelky ocasy(p.uloha);
                        ocasy.prepocitej(presne);
                        std::int64_t pres = 0;
                        for (const std::int32_t k :
                             {presne.naPozici(tah.stroj, tah.odkud), presne.naPozici(tah.stroj, tah.kam)})
                            pres = std::max(pres, presne.konec(k) + ocasy.ocas(k));
                        EXPECT_EQ(tah.odhad, pres);
                        EXPECT_LE(tah.odhad, presne.delka());
                        ++vymen;
                    } else {
                        EXPECT_LE(tah.odhad, presne.prostoje());
                        presnychProstoju += tah.odhad == presne.prostoje();
                        ++vymenProstoju;
                    }
                }
                chuze.krok();
            }
        }
    }
    EXPECT_GT(vymen, 100u);
    EXPECT_GT(vymenProstoju, 100u);
    EXPECT_GT(presnychProstoju * 2, vymenProstoju) << "most estimates of idle time are exact";
}

// For idle time the best estimated moves of each neighbourhood carry their exact values
// (a move that makes a cycle the largest one), and making them leaves the walk's schedule
// and times as they were.
TEST(KritickeBloky, NejlepsiTahyProstojuJsouOhodnocenyPresne) {
    std::size_t presnych = 0, kroku = 0;
    for (std::uint32_t semeno = 1; semeno <= 4; ++semeno) {
        const Problem p(sNavraty(5, 8, 6, semeno));
        ChuzeBloky chuze(p.uloha, Prostoje, semeno);
        chuze.tahuPredbehu = 0;
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        for (int krok = 0; krok < 40; ++krok) {
            const PoradiBloku pred = chuze.poradi();
            const std::vector<TahBloku> tahy = chuze.sousede();
            ASSERT_EQ(chuze.poradi(), pred);
            GrafBloku znovu(p.uloha);
            ASSERT_TRUE(znovu.nastav(pred));
            for (std::int32_t k = 0; k < p.uloha.pocetOperaci(); ++k)
                ASSERT_EQ(chuze.graf().hlava(k), znovu.hlava(k));
            std::size_t zde = 0;
            for (const TahBloku& tah : tahy) {
                const std::int64_t presne = hodnotaPoradi(p.uloha, soused(p.uloha, pred, tah), Prostoje);
                zde += tah.odhad == (presne == -1 ? std::numeric_limits<std::int64_t>::max() : presne);
            }
            EXPECT_GE(zde, std::min<std::size_t>(tahy.size(), 2)) << semeno << " " << krok;
            presnych += zde;
            ++kroku;
            if (!chuze.krok())
                break;
        }
    }
    EXPECT_GT(presnych, 4 * kroku) << "several moves of each neighbourhood are exact";
}

// The longest path through the moved stretch in its new order, from the old heads before the
// stretch and the old tails after it, worked out operation by operation.
std::int64_t delkaPresUsek(const GrafBloku& graf, const CilDelky& ocasy, const TahBloku& tah) {
    const UlohaBloku& uloha = graf.uloha();
    const PoradiBloku nove = soused(uloha, graf.poradi(), tah);
    const auto op = [&](std::int32_t i) {
        return nove[std::size_t(uloha.zacatekStroje[std::size_t(tah.stroj)] + i)];
    };
    const auto trvani = [&](std::int32_t k) { return uloha.trvani[std::size_t(k)]; };
    const std::int32_t od = std::min(tah.odkud, tah.kam), po = std::max(tah.odkud, tah.kam);
    std::vector<std::int64_t> hlavy;
    std::int64_t konec = od > 0 ? graf.konec(op(od - 1)) : 0;
    for (std::int32_t i = od; i <= po; ++i) {
        const std::int32_t p = uloha.predVyrobku[std::size_t(op(i))];
        hlavy.push_back(std::max(konec, p == -1 ? 0 : graf.konec(p)));
        konec = hlavy.back() + trvani(op(i));
    }
    std::int64_t zbytek = 0, delka = 0;
    if (po + 1 < uloha.delkaFronty(tah.stroj))
        zbytek = ocasy.ocas(op(po + 1)) + trvani(op(po + 1));
    for (std::int32_t i = po; i >= od; --i) {
        const std::int32_t d = uloha.naslVyrobku[std::size_t(op(i))];
        const std::int64_t t = std::max(zbytek, d == -1 ? 0 : ocasy.ocas(d) + trvani(d));
        delka = std::max(delka, hlavy[std::size_t(i - od)] + trvani(op(i)) + t);
        zbytek = t + trvani(op(i));
    }
    return delka;
}

// Every move's estimate of the production time, of every kind and length up to the window
// of a long block, is the longest path through its stretch worked out along the new order;
// also with products that come back to a machine.
TEST(KritickeBloky, OdhadKazdehoTahuJeNejdelsiCestouPresUsek) {
    std::size_t delsich = 0, naOkraji = 0;
    for (std::uint32_t semeno = 1; semeno <= 6; ++semeno) {
        const Problem p(semeno % 2 ? sNavraty(2, 14, 6, semeno) : ctvereckyBezNavratu(semeno));
        ChuzeBloky chuze(p.uloha, CasVyroby, semeno);
        ASSERT_TRUE(chuze.zacni(poradiPravidlem(p.uloha)));
        for (int krok = 0; krok < 60; ++krok) {
            GrafBloku graf(p.uloha);
            ASSERT_TRUE(graf.nastav(chuze.poradi()));
            CilDelky ocasy(p.uloha);
            ocasy.prepocitej(graf);
            for (const TahBloku& tah : chuze.sousede()) {
                ASSERT_EQ(tah.odhad, delkaPresUsek(graf, ocasy, tah)) << semeno << " " << krok;
                delsich += std::abs(tah.odkud - tah.kam) > 1;
                naOkraji += std::abs(tah.odkud - tah.kam) == OknoBloku;
            }
            chuze.krok();
        }
    }
    EXPECT_GT(delsich, 1000u);
    EXPECT_GT(naOkraji, 0u) << "the fixture must have blocks longer than the window";
}

// Schedules that lie close together: only a better one takes the place of its neighbour. The
// best is always held, and no two held lie close together.
TEST(KritickeBloky, ElitaDrziNejlepsiARozptyleneRozvrhy) {
    const Problem p(ctvercovaUloha(5, 8, 3));
    ElitaBloku elita(p.uloha, 4);
    std::mt19937 nahoda(3);
    std::int64_t nejlepsi = -1;
    for (int i = 0; i < 400; ++i) {
        const PoradiBloku poradi = nahodnyRozvrh(p.uloha, nahoda);
        const std::int64_t hodnota = hodnotaPoradi(p.uloha, poradi, CasVyroby);
        ASSERT_NE(hodnota, -1);
        elita.nabidni(poradi, hodnota);
        if (nejlepsi == -1 || hodnota < nejlepsi)
            nejlepsi = hodnota;
        const std::vector<ElitaBloku::Clen> clenove = elita.clenove();
        ASSERT_LE(clenove.size(), 4u);
        ASSERT_EQ(elita.nejlepsiHodnota(), nejlepsi);
        ASSERT_TRUE(std::any_of(clenove.begin(), clenove.end(),
                                [&](const ElitaBloku::Clen& c) { return c.hodnota == nejlepsi; }));
        for (std::size_t a = 0; a < clenove.size(); ++a)
            for (std::size_t b = a + 1; b < clenove.size(); ++b)
                ASSERT_GE(vzdalenostPoradi(p.uloha, clenove[a].poradi, clenove[b].poradi), elita.blizko());
    }
    EXPECT_EQ(elita.clenove().size(), 4u);
    // A worse schedule next to a held one does not enter; a better one takes its place.
    const ElitaBloku::Clen drzeny = elita.clenove().back();
    for (const std::int64_t hodnota : {drzeny.hodnota + 1, drzeny.hodnota - 1}) {
        elita.nabidni(drzeny.poradi, hodnota);
        const std::vector<ElitaBloku::Clen> clenove = elita.clenove();
        EXPECT_EQ(clenove.size(), 4u);
        EXPECT_EQ(std::count_if(clenove.begin(), clenove.end(),
                                [&](const ElitaBloku::Clen& c) { return c.poradi == drzeny.poradi; }),
                  1);
        EXPECT_TRUE(std::any_of(clenove.begin(), clenove.end(), [&](const ElitaBloku::Clen& c) {
            return c.poradi == drzeny.poradi && c.hodnota == std::min(hodnota, drzeny.hodnota);
        }));
    }
}

// A walk that moves to the run's elite holds the run's schedules instead of its own, and
// keeps its own best value when that is the lower one.
TEST(KritickeBloky, ElitaPrevezmeRozvrhyJineAPodrziSvouNejlepsiHodnotu) {
    const Problem p(ctvercovaUloha(5, 8, 3));
    std::mt19937 nahoda(5);
    ElitaBloku vlastni(p.uloha, 4), behu(p.uloha, 4);
    std::int64_t nejlepsiVlastni = -1;
    for (int i = 0; i < 200; ++i) {
        const PoradiBloku poradi = nahodnyRozvrh(p.uloha, nahoda);
        const std::int64_t hodnota = hodnotaPoradi(p.uloha, poradi, CasVyroby);
        if (i % 2 == 0) {
            vlastni.nabidni(poradi, hodnota);
            nejlepsiVlastni = nejlepsiVlastni == -1 ? hodnota : std::min(nejlepsiVlastni, hodnota);
        } else {
            behu.nabidni(poradi, hodnota);
        }
    }
    vlastni.prevezmi(behu);
    const auto klice = [](const ElitaBloku& e) {
        std::vector<std::pair<std::int64_t, PoradiBloku>> k;
        for (const ElitaBloku::Clen& c : e.clenove()) k.emplace_back(c.hodnota, c.poradi);
        std::sort(k.begin(), k.end());
        return k;
    };
    EXPECT_EQ(klice(vlastni), klice(behu));
    EXPECT_EQ(vlastni.nejlepsiHodnota(), std::min(nejlepsiVlastni, behu.nejlepsiHodnota()));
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
    EXPECT_TRUE(b.pozorovatel.optima.empty());
    EXPECT_EQ(beh.PocetKroku, 0);
}

// A schedule without a block of two operations that a move could change, or one at the lower
// bound, is optimal: the run ends there as an optimal one, says so once, and its progress
// log record carries the mark after its values. Without logging nothing is written.
TEST(KritickeBloky, OptimalniRozvrhUkonciBehAOhlasiSe) {
    const struct {
        const char* uloha;
        KriteriumVypoctu kriterium;
        std::int32_t optimum;
    } pripady[] = {
        {"1 2\n0 4 1 6\n", CasVyroby, 10},   // one product through two machines: the path is the product
        {"2 1\n0 5\n0 7\n", CasVyroby, 12},  // two one-operation products on one machine
        {"2 1\n0 5\n0 7\n", Prostoje, 0},
        {"2 2\n0 5 1 5\n0 5 1 5\n", Prostoje, 5},  // the second machine waits 5 before its first
        {"3 3\n0 9 1 1 2 1\n1 9 2 1 0 1\n2 9 0 1 1 1\n", CasVyroby, 11},
    };
    for (const auto& p : pripady) {
        BehBloky b(zadaniJobShop(p.uloha), p.kriterium);
        b.beh.parametry.ZapisovatPrubeh = 1;
        b.beh.parametry.PouzitMaxKroku = true;
        b.beh.parametry.MaxKroku = 100000;
        b.beh.spust();
        EXPECT_EQ(b.beh.NejlepsiHodnota, p.optimum) << p.uloha;
        EXPECT_LT(b.beh.PocetKroku, 100000) << p.uloha;
        EXPECT_TRUE(b.beh.dosazenoOptima()) << p.uloha;
        EXPECT_FALSE(b.beh.Zauzleni) << p.uloha;
        EXPECT_TRUE(b.pozorovatel.zauzleni.empty()) << p.uloha;
        EXPECT_EQ(b.pozorovatel.optima, std::vector<std::string>{std::string(TextOptima)}) << p.uloha;
        ASSERT_EQ(b.pozorovatel.zaznamy.size(), 1u);
        EXPECT_EQ(b.pozorovatel.zaznamy[0],
                  "\r\n\r\n TABU  K " + std::to_string(p.optimum) + " " + std::string(ZnackaOptima))
            << p.uloha;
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
    EXPECT_EQ(CasDoslovne(r, CasVyroby), 13);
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
