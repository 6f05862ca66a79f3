#pragma once
// Tabu search over critical blocks, for the total production time and for the total idle
// time.
//
// A critical path is a chain of operations without slack from time 0 to the end it explains:
// the production time, or for idle time the end of each machine (the machine's idle time is
// its end less its load, so the sum of the machines' ends is what is minimised). A block is
// a run of a path's operations that follow each other on one machine; only reordering a
// block can shorten its path.
//
//   move:      one operation of a block goes to the block's start or end, or the first or
//              last one goes inside the block (the swaps of the first and last pair included);
//              in a long block only within a window of its ends
//   estimate:  heads and tails of the moved stretch recomputed from its neighbours' old ones
//              (for idle time one tail per machine end)
//   step:      the move with the best estimate that is not tabu (or beats the walk's best),
//              applied and evaluated exactly; refused and the next one taken if it makes a cycle
//   tabu:      a move that puts b before a forbids putting a before b again for a tenure of
//              L + rand(0..L/2) moves, L from the numbers of products and machines
//   start:     for idle time the walk first shortens the production time, by a walk of its
//              own on that objective whose moves cost a fraction, and goes on from the best
//              idle-time schedule that walk met: a schedule whose machines all end early is a
//              good one for idle time too, and the idle-time walk alone finds one slowly
//   restart:   after too many moves without a better schedule the walk offers its best of
//              the stretch to its elite (ElitaBloku) and goes on from there: along a path
//              between two elite schedules, or from one with a few random critical swaps;
//              among walks of a run, now and then along a path from its own elite towards
//              the run's shared one; on the production time a walk that lags behind the run
//              and has long found nothing better in its own region takes the run's elite
//   region:    an idle-time walk whose restarts have twice in a row found nothing better
//              than its region's best stretch leaves the region: its elite let go, it starts
//              again from its first order with a production-time walk of its own, and keeps
//              its best. Where that first stretch leaves an idle-time walk decides much of
//              its result, and its restarts seldom get it far from there
//
// Control pairs are always kept: a pair links two operations of one product on one machine
// in the product's order, so an order that broke one would have a cycle. A pair against the
// product order makes every schedule that keeps it deadlock; such a problem is not searched.
//
// Everything a walk needs is allocated when it is created; a move allocates nothing.
#include "engine/ElitaBloku.h"
#include "engine/GrafBloku.h"
#include "engine/UlohaBloku.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// One move: the operation at position `odkud` of machine `stroj`'s order goes to position
// `kam`, the ones between moving one place towards `odkud`.
struct TahBloku {
    std::int32_t stroj = 0;
    std::int32_t odkud = 0;
    std::int32_t kam = 0;
    std::int64_t odhad = 0;  // estimated value after the move
};

// What a walk minimises: its tails, its critical paths and the estimates of their moves.
class CilBloku {
public:
    virtual ~CilBloku() = default;
    // Brings the tails up to the graph's heads.
    virtual void prepocitej(GrafBloku& graf) = 0;
    // The moves of the graph's critical blocks, each with its estimate (tails up to date).
    virtual void sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) = 0;
    // Replaces the estimates of the most promising moves by exact values (a move that makes a
    // cycle gets the largest value); the graph ends as it was. Nothing by default.
    virtual void zpresni(GrafBloku& /*graf*/, std::vector<TahBloku>& /*tahy*/) {}
    // Operations that are followed on their machine by the next one of a critical path.
    virtual void kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) = 0;
};

std::unique_ptr<CilBloku> cilBloku(const UlohaBloku& uloha, KriteriumVypoctu kriterium);

// In a long block only the moves within this many places of its ends, unless told otherwise.
constexpr std::int32_t OknoBloku = 24;

// The moves of one block, positions a < b of machine s, to `pridej(stroj, odkud, kam)`; in a
// long block only the moves within `okno` places of its ends. The first block of a path gets
// no moves to its start and the last none to its end, which could not shorten the path.
template <class Pridej>
void tahyBloku(std::int32_t s, std::int32_t a, std::int32_t b, bool prvni, bool posledni, Pridej&& pridej,
               std::int32_t okno = OknoBloku) {
    if (!prvni)
        for (std::int32_t x = a + 1; x <= std::min(b, a + okno); ++x) pridej(s, x, a);
    if (!posledni)
        for (std::int32_t x = std::max(a, b - okno); x < b; ++x) pridej(s, x, b);
    // The first and the last operation inside the block (the moves next to them are the swaps
    // above).
    for (std::int32_t x = a + 2; x < std::min(b, a + okno); ++x) pridej(s, a, x);
    for (std::int32_t x = std::max(a + 1, b - okno); x < b - 1; ++x) pridej(s, b, x);
}

// The blocks of a critical path (GrafBloku::cestaDo) of at least two operations, to
// `blok(stroj, a, b, prvni, posledni)`: positions a < b of the machine's order, and whether
// the block starts or ends the path.
template <class Blok>
void blokyCesty(const GrafBloku& graf, const std::vector<std::int32_t>& cesta, Blok&& blok) {
    const auto delka = std::int32_t(cesta.size());
    for (std::int32_t i = 0; i < delka;) {
        std::int32_t j = i;
        while (j + 1 < delka && graf.naslStroje(cesta[std::size_t(j)]) == cesta[std::size_t(j) + 1]) ++j;
        if (j > i)
            blok(graf.uloha().stroj[std::size_t(cesta[std::size_t(i)])], graf.pozice(cesta[std::size_t(i)]),
                 graf.pozice(cesta[std::size_t(j)]), i == 0, j == delka - 1);
        i = j + 1;
    }
}

// Adds to `prvni` the operations of a critical path that are followed on their machine by the
// path's next operation.
inline void dvojiceCesty(const GrafBloku& graf, const std::vector<std::int32_t>& cesta,
                         std::vector<std::int32_t>& prvni) {
    for (std::size_t i = 0; i + 1 < cesta.size(); ++i)
        if (graf.naslStroje(cesta[i]) == cesta[i + 1])
            prvni.push_back(cesta[i]);
}

class ChuzeBloky {
public:
    // A walk with an elite of its own, which also hands its schedules to the run's elite
    // `spolecna` shared with other walks (nullptr: a walk alone).
    ChuzeBloky(const UlohaBloku& uloha, KriteriumVypoctu kriterium, std::uint32_t semeno,
               ElitaBloku* spolecna = nullptr);

    // Starts the walk from `poradi`; false (and nothing changed) when it has a cycle.
    bool zacni(const PoradiBloku& poradi);

    // One move of the walk (a restart counts as the move that follows it). False when the
    // schedule has no block of two operations, so that no move can improve it: it is optimal.
    bool krok();

    // The current schedule's value and orders (in the first stretch of an idle-time walk,
    // those of the production-time walk).
    std::int64_t hodnota() const { return aktualni().hodnota(kriterium_); }
    const PoradiBloku& poradi() const { return aktualni().poradi(); }
    // The walk's best schedule, the lowest value it has met, and that value.
    std::int64_t nejlepsiHodnota() const { return nejlepsiHodnota_; }
    const PoradiBloku& nejlepsiPoradi() const { return nejlepsi_; }
    std::uint64_t pocetTahu() const { return pocetTahu_; }

    // The neighbourhood of the current schedule with each move's estimate.
    const std::vector<TahBloku>& sousede();
    // Applies a move (exactly evaluated); false (and the move undone) when it makes a cycle.
    bool proved(const TahBloku& tah);

    const GrafBloku& graf() const { return graf_; }

    // The tenure's base L and the moves without a better schedule before a restart.
    std::int32_t zakladTabu() const { return zakladTabu_; }
    std::int32_t mezNecinnosti = 0;
    // The moves an idle-time walk first makes on the production time (0: none, and the walk
    // keeps its first region), taken when the walk starts; a later region makes twice as
    // many. That stretch ends early when the production time reaches its bound.
    std::int64_t tahuPredbehu = 0;
    bool vPredbehu() const { return zbyvaPredbehu_ > 0; }

private:
    const GrafBloku& aktualni() const { return vPredbehu() ? predbeh_->graf_ : graf_; }
    void krokPredbehu();
    bool jeTabu(const TahBloku& tah) const;
    void zakaz(const TahBloku& tah);
    void zapomenTabu();
    void porovnejSNejlepsim();
    void zacniUsek();
    void zacniOblast(std::int64_t predbehu);
    bool oblastVycerpana() const;
    bool maSpolecnou() const { return &spolecna_ != &elita_; }
    bool vyberStart();
    void pocitejMarneRestarty();
    bool zaostava() const;
    void restart();
    void cestaMeziElitou();
    void odbocka();
    bool vyberTah(TahBloku& tah);

    const UlohaBloku& uloha_;
    KriteriumVypoctu kriterium_;
    std::mt19937 nahoda_;
    std::int32_t zakladTabu_ = 0;
    std::int32_t rozptylTabu_ = 0;  // the random part of a tenure is 0 to this many moves
    GrafBloku graf_;
    std::unique_ptr<CilBloku> cil_;
    ElitaBloku elita_;
    ElitaBloku& spolecna_;

    std::vector<TahBloku> tahy_;

    // The production-time walk an idle-time walk starts each region with, the order it starts
    // from, the moves left to it, and the bound at which it ends.
    std::unique_ptr<ChuzeBloky> predbeh_;
    PoradiBloku start_;
    std::int64_t zbyvaPredbehu_ = 0;
    std::int64_t mezPredbehu_ = 0;

    // Tabu pairs: hashed by the pair, each slot the pair and the move number up to which
    // putting the first before the second is forbidden. A pair that loses its slot to another
    // is forgotten early; a pair is never forbidden by another's slot.
    struct Zakaz {
        std::int64_t par = -1;
        std::int64_t doTahu = 0;
    };
    std::vector<Zakaz> tabu_;
    std::uint32_t posunTabu_ = 0;
    std::int64_t hodinyTabu_ = 0;  // move number the tenures count in; jumps on a restart
    std::size_t slotTabu(std::int32_t pred, std::int32_t po) const;
    std::int64_t tabuDo(std::int32_t pred, std::int32_t po) const;

    std::uint64_t pocetTahu_ = 0;
    std::uint64_t posledniZlepseni_ = 0;
    // The best of the stretch since the last restart, and the best of the whole walk.
    std::int64_t usekHodnota_ = -1;
    PoradiBloku usek_;
    std::int64_t nejlepsiHodnota_ = -1;
    PoradiBloku nejlepsi_;
    // The best stretch since the walk came to its region (its start, or the run's elite), and
    // the restarts since one bettered it.
    std::int64_t nejlepsiOblasti_ = -1;
    std::int32_t marnychRestartu_ = 0;

    // Scratch of the restarts: the elite schedules drawn, the way from the one to the other
    // and the best schedule met on it, and critical exchanges to draw from.
    PoradiBloku startA_, startB_, naCeste_;
    CestaKCili cesta_;
    std::vector<std::int32_t> dvojice_;
};
