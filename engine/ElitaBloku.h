#pragma once
// An elite of the critical-block walks: the best few distinct schedules met. Each walk keeps
// one of its own, and the walks of a run share one more, the run's: a walk comes to the
// run's only when it has a better schedule than its best, when it restarts, and when it
// finds a schedule that no move can improve; between those it works on its own, so the walks
// do not wait for each other.
//
// The elite keeps its spread: a schedule enters only when it is better than the worst one
// held, and when it lies within `blizko` of a held one (the pairs of operations that they
// order differently, vzdalenostPoradi) it can only take that one's place, and only when it
// is better.
//
// With one walk everything happens on its thread in its order, so a run with one walk and a
// seed repeats itself.
#include "engine/GrafBloku.h"
#include "engine/UlohaBloku.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

// The way from one schedule towards another (path relinking): exchanges of neighbours on a
// machine that the target orders the other way, each bringing the graph one pair nearer.
// The graph refuses an exchange that would make a cycle, so every schedule on the way keeps
// the product order and the control pairs (which the target keeps as well, so they are
// never exchanged).
class CestaKCili {
public:
    explicit CestaKCili(const UlohaBloku& uloha);
    // The target to walk to.
    void nastavCil(const PoradiBloku& cil);
    // One exchange, drawn among those left that make no cycle; false when none is left.
    bool krok(GrafBloku& graf, std::mt19937& nahoda);

private:
    const UlohaBloku& uloha_;
    std::vector<std::int32_t> mistoCile_;  // each operation's place in the target
    std::vector<std::int32_t> dvojice_;    // first operations of the exchanges to draw from
};

// How many schedules the walks' elites hold.
constexpr std::size_t VelikostElity = 8;

class ElitaBloku {
public:
    ElitaBloku(const UlohaBloku& uloha, std::size_t velikost);

    // Offers a schedule of value `hodnota`. Safe from any thread.
    void nabidni(const PoradiBloku& poradi, std::int64_t hodnota);
    // A schedule that no move can improve: it is optimal, and the search is over.
    void nabidniOptimum(const PoradiBloku& poradi, std::int64_t hodnota);

    // The lowest value offered (-1 before any) and whether it is known to be optimal; without
    // a lock.
    std::int64_t nejlepsiHodnota() const { return nejlepsiHodnota_.load(std::memory_order_acquire); }
    bool optimum() const { return optimum_.load(std::memory_order_acquire); }
    // The schedule of the lowest value; returns that value.
    std::int64_t nejlepsi(PoradiBloku& cil) const;

    // Where a walk goes on from: one of the schedules held (more often the best) into `a`, and
    // false; or, with a chance of `sanceCesty`, two different ones into `a` and `b`, and true.
    bool vyber(std::mt19937& nahoda, double sanceCesty, PoradiBloku& a, PoradiBloku& b) const;
    // One of the schedules held, more often the best.
    void vyberJeden(std::mt19937& nahoda, PoradiBloku& a) const;
    // Holds what `jina` holds instead of its own schedules (its lowest value kept, if lower).
    void prevezmi(const ElitaBloku& jina);
    // Lets go of the schedules held; the lowest value offered and its schedule stay.
    void vyprazdni();

    struct Clen {
        PoradiBloku poradi;
        std::int64_t hodnota;
    };
    // A copy of the schedules held.
    std::vector<Clen> clenove() const;
    std::int64_t blizko() const { return blizko_; }

private:
    void vyberJedenZamceno(std::mt19937& nahoda, PoradiBloku& a) const;

    const UlohaBloku& uloha_;
    std::size_t velikost_;
    std::int64_t blizko_;
    mutable std::mutex zamek_;
    std::vector<Clen> clenove_;  // guarded by zamek_
    PoradiBloku nejlepsi_;       // guarded by zamek_
    std::atomic<std::int64_t> nejlepsiHodnota_{-1};
    std::atomic<bool> optimum_{false};
};
