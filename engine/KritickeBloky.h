#pragma once
// Tabu search over critical blocks for the total production time.
//
// The search sees a schedule as a disjunctive graph: every operation waits for its product
// predecessor (order number one lower) and for its predecessor in its machine's queue, and
// starts as soon as both have ended (earliest-start times). Heads (start) and tails (the time
// from an operation's end to the end of the schedule) come from one pass over a topological
// order each; an order with a cycle is refused there. A critical path is a chain of
// operations without slack from time 0 to the production time; a block is a run of its
// operations that follow each other on one machine. These earliest-start times are the
// program's evaluation of the machine orders, so the walk's production time is the value
// the run reports.
//
//   move:      one operation of a block goes to the block's start or end, or the first or
//              last one goes inside the block (the swaps of the first and last pair included)
//   estimate:  heads and tails of the moved stretch recomputed from its neighbours' old ones
//   step:      the move with the best estimate that is not tabu (or beats the walk's best),
//              applied and evaluated exactly; refused and the next one taken if it makes a cycle
//   tabu:      a move that puts b before a forbids putting a before b again for a tenure of
//              L + rand(0..L) moves, L from the numbers of products and machines
//   restart:   after too many moves without a better schedule, back to an elite schedule of
//              the walk and a few random moves of critical pairs from there
//
// Control pairs are always kept: a pair links two operations of one product on one machine
// in the product's order, so an order that broke one would have a cycle. A pair against the
// product order makes every schedule that keeps it deadlock; such a problem is not searched.
//
// Everything a walk needs is allocated when it is created; a step allocates nothing.
#include "Model.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The problem in flat form. Operation k is the k-th record of the schedule in table order,
// counted queue after queue, so the operations of machine s are k = zacatekStroje[s] ...
// zacatekStroje[s + 1] - 1.
struct UlohaBloku {
    std::vector<std::int64_t> trvani;
    std::vector<std::int32_t> stroj;
    std::vector<std::int32_t> predVyrobku;  // the product predecessor, -1 for a first operation
    std::vector<std::int32_t> naslVyrobku;  // the product successor, -1 for a last operation
    std::vector<std::int32_t> zacatekStroje;
    std::int32_t pocetVyrobku = 0;

    std::int32_t pocetOperaci() const { return std::int32_t(trvani.size()); }
    std::int32_t pocetStroju() const { return std::int32_t(zacatekStroje.size()) - 1; }
};

// The problem of a schedule in table order, or nothing when the search cannot work on it: a
// product whose order numbers leave a gap or repeat, or a control pair against the product
// order (no schedule that keeps the pairs can then be timed).
std::optional<UlohaBloku> ulohaBloku(const Rozvrh& zadani, const KontrolniSeznam& kontrolni);

// A machine order: per machine (zacatekStroje), the operations in processing order.
using PoradiBloku = std::vector<std::int32_t>;

// The table order itself.
PoradiBloku poradiZadani(const UlohaBloku& uloha);

// The order a dispatching rule builds: again and again the operation that can start earliest
// of those whose product predecessor is placed, of two the one whose product has more work
// left (and of those the one met first). It never has a cycle.
PoradiBloku poradiPravidlem(const UlohaBloku& uloha);

// The schedule of `zadani` (the table order the problem was built from) in order `poradi`.
void rozvrhZPoradi(const UlohaBloku& uloha, const Rozvrh& zadani, const PoradiBloku& poradi, Rozvrh& cil);

// The production time of `poradi` on earliest-start times, or -1 when it has a cycle.
std::int64_t delkaPoradi(const UlohaBloku& uloha, const PoradiBloku& poradi);

// One move: the operation at position `odkud` of machine `stroj`'s order goes to position
// `kam`, the ones between moving one place towards `odkud`.
struct TahBloku {
    std::int32_t stroj = 0;
    std::int32_t odkud = 0;
    std::int32_t kam = 0;
    std::int64_t odhad = 0;  // estimated production time after the move
};

class ChuzeBloky {
public:
    ChuzeBloky(const UlohaBloku& uloha, std::uint32_t semeno);

    // Starts the walk from `poradi`; false (and nothing changed) when it has a cycle.
    bool zacni(const PoradiBloku& poradi);

    // One move of the walk (a restart counts as the move that follows it). False when the
    // schedule has no block of two operations, so that no move can shorten it: it is optimal.
    bool krok();

    std::int64_t delka() const { return delka_; }
    const PoradiBloku& poradi() const { return poradi_; }
    // The walk's best schedule, the shortest it has met, and its production time.
    std::int64_t nejlepsiHodnota() const { return nejkratsi_; }
    const PoradiBloku& nejlepsiPoradi() const { return elita_.front(); }
    std::uint64_t pocetTahu() const { return pocetTahu_; }

    // The neighbourhood of the current schedule with each move's estimate.
    const std::vector<TahBloku>& sousede();
    // Applies a move and evaluates the result exactly; false (and the move undone) when it
    // makes a cycle.
    bool proved(const TahBloku& tah);

    // Heads and tails of the current schedule, for checking the estimate.
    std::int64_t hlava(std::int32_t op) const { return hlava_[std::size_t(op)]; }
    std::int64_t ocas(std::int32_t op) const { return ocas_[std::size_t(op)]; }

    // The tenure's base L and the moves without a better schedule before a restart.
    std::int32_t zakladTabu() const { return zakladTabu_; }
    std::int32_t mezNecinnosti = 0;

private:
    void nastavPozice();
    bool prepocitej();
    void kritickaCesta();
    void pridejTah(std::int32_t stroj, std::int32_t odkud, std::int32_t kam);
    std::int64_t odhadni(std::int32_t stroj, std::int32_t odkud, std::int32_t kam);
    void posun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam);
    bool jeTabu(const TahBloku& tah) const;
    void zakaz(const TahBloku& tah);
    std::int64_t& tabuDo(std::int32_t pred, std::int32_t po);
    std::int64_t tabuDo(std::int32_t pred, std::int32_t po) const;
    void porovnejSNejlepsim();
    void restart();

    const UlohaBloku& uloha_;
    std::mt19937 nahoda_;
    std::int32_t zakladTabu_ = 0;

    PoradiBloku poradi_;
    std::vector<std::int32_t> pozice_;  // of each operation in its machine's order
    std::vector<std::int64_t> hlava_;
    std::vector<std::int64_t> ocas_;
    std::int64_t delka_ = -1;

    // Topological order and the counts it is found with.
    std::vector<std::int32_t> topo_;
    std::vector<std::int32_t> vstupu_;

    std::vector<std::int32_t> cesta_;
    std::vector<TahBloku> tahy_;
    std::vector<std::int64_t> odhadHlav_;  // scratch of the estimate

    // Per machine, per ordered pair of its operations (by their place in the table order):
    // the move number up to which putting the first before the second is tabu.
    std::vector<std::int64_t> tabu_;
    std::vector<std::int64_t> zacatekTabu_;

    std::uint64_t pocetTahu_ = 0;
    std::uint64_t posledniZlepseni_ = 0;
    std::int64_t nejkratsi_ = -1;  // the shortest production time the walk has met

    // The walk's shortest few schedules, shortest first; restarts begin from one of them.
    std::vector<PoradiBloku> elita_;
};
