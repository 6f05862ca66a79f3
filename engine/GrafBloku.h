#pragma once
// The machine orders of a problem as a disjunctive graph on earliest-start times: per
// operation its machine neighbours and its end (the head, its start, is the end less its
// time), and a topological order of all operations.
//
// A move reorders a stretch of one machine's order. Of its new arcs only one can go against
// the topological order, and only operations within the stretch's span of that order that
// the arc connects change places, which is also where a cycle would show; an order with a
// cycle is refused and left as it was. Heads can change only from the span's start on, and
// tails (what an objective keeps of the time after each operation) only up to its end: the
// graph recomputes the heads at once and leaves the tails to whoever keeps them, telling up
// to where they are stale.
#include "engine/UlohaBloku.h"

#include <cstdint>
#include <vector>

class GrafBloku {
public:
    explicit GrafBloku(const UlohaBloku& uloha);

    // Takes `poradi`; false (and nothing changed) when it has a cycle.
    bool nastav(const PoradiBloku& poradi);
    // The operation at position `odkud` of machine `stroj` goes to position `kam`, the ones
    // between moving one place towards `odkud`; false (and nothing changed) on a cycle.
    bool posun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam);

    const UlohaBloku& uloha() const { return uloha_; }
    const PoradiBloku& poradi() const { return poradi_; }
    bool prazdny() const { return poradi_.empty(); }

    std::int32_t pozice(std::int32_t op) const { return pozice_[std::size_t(op)]; }
    std::int32_t predStroje(std::int32_t op) const { return predStroje_[std::size_t(op)]; }
    std::int32_t naslStroje(std::int32_t op) const { return naslStroje_[std::size_t(op)]; }
    // The operation at position i of machine s.
    std::int32_t naPozici(std::int32_t s, std::int32_t i) const {
        return poradi_[std::size_t(uloha_.zacatekStroje[std::size_t(s)] + i)];
    }
    // The last operation of machine s, -1 for a machine without operations.
    std::int32_t posledni(std::int32_t s) const {
        const std::int32_t n = uloha_.delkaFronty(s);
        return n > 0 ? naPozici(s, n - 1) : -1;
    }
    std::int64_t hlava(std::int32_t op) const { return konec(op) - uloha_.trvani[std::size_t(op)]; }
    // The end of `op`, 0 for -1 (no operation).
    std::int64_t konec(std::int32_t op) const { return konec_[std::size_t(op + 1)]; }

    // The chain of operations without slack from time 0 to `op`, in time order: always the
    // machine predecessor where it has none, so that blocks come out long.
    void cestaDo(std::int32_t op, std::vector<std::int32_t>& cesta) const;

    // Production time and idle time, kept from the machines' last operations.
    std::int64_t delka() const { return delka_; }
    std::int64_t prostoje() const { return prostoje_; }
    std::int64_t hodnota(KriteriumVypoctu kriterium) const {
        return kriterium == KriteriumVypoctu::CasVyroby ? delka() : prostoje();
    }

    // The topological order; tails of the operations at its places 0 ... ocasyNeplatneDo()
    // may be stale (-1: none). The one who keeps tails for the graph recomputes them and
    // calls ocasyPrepocteny.
    const std::vector<std::int32_t>& topo() const { return topo_; }
    std::int32_t ocasyNeplatneDo() const { return ocasyNeplatneDo_; }
    void ocasyPrepocteny() { ocasyNeplatneDo_ = -1; }

private:
    void nastavSousedy(std::int32_t stroj, std::int32_t od, std::int32_t po);
    void presun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam);
    bool serad();
    bool doplnOblouk(std::int32_t x, std::int32_t y);
    void prepocitejHlavy(std::int32_t od);
    void spoctiHodnoty();

    const UlohaBloku& uloha_;
    PoradiBloku poradi_;
    std::vector<std::int32_t> pozice_;  // of each operation in its machine's order
    std::vector<std::int32_t> predStroje_, naslStroje_;
    // The ends one place on (konec_[op + 1]), so that a missing neighbour (-1) reads 0 from
    // konec_[0]: the sweeps over the topological order then need no test for one.
    std::vector<std::int64_t> konec_;
    std::vector<std::int32_t> topo_, mistoTopo_;
    std::int32_t ocasyNeplatneDo_ = -1;
    std::int64_t celkemTrvani_ = 0;
    std::int64_t delka_ = 0, prostoje_ = 0;

    // Scratch of the sorting, and of its update after a move: a stamp per operation for the
    // ones met, and the operations that reach the new arc and those it reaches.
    std::vector<std::int32_t> vstupu_, fronta_;
    // 64 bits: a stamp of 32 would come round again after a few hours of moves.
    std::vector<std::uint64_t> navstiveno_;
    std::uint64_t razitko_ = 0;
    std::vector<std::int32_t> zaX_, zaY_, mista_;
};

// The value of `poradi` under the objective on earliest-start times, or -1 when it has a cycle.
std::int64_t hodnotaPoradi(const UlohaBloku& uloha, const PoradiBloku& poradi, KriteriumVypoctu kriterium);
