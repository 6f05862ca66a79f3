#pragma once
// The problem model the search works on. A schedule is nothing but an order: one queue of
// operation records per machine, position 1 (index 0) processed first. Searches only ever
// reorder records inside a queue, never move one to another machine, so every schedule of
// one run holds the same queues with the same sets of records.
//
//   Rozvrh = [FrontaStroje per machine, machines in table order]
//   FrontaStroje = [TZaznamOperace, in processing order]
//   KontrolniSeznam = [per machine: pairs (Prvni, Druhy) that must keep their order]
//
// All are plain values: copying one is a deep copy and nothing is shared.
#include <cstdint>
#include <vector>

// One operation on its machine. The last four fields are written by the evaluation;
// CasStroje and ProstojStroje mean something only on the first record of a queue.
struct TZaznamOperace {
    std::int32_t IDO = 0;
    std::int32_t IDV = 0;
    std::int32_t Trvani = 0;  // pieces x time per piece + setup of the machine, seconds
    std::int32_t Poradi = 0;  // order number within the product, 1 = first
    std::int32_t ZacatekOp = 0;
    std::int32_t KonecOp = 0;
    std::int32_t CasStroje = 0;
    std::int32_t ProstojStroje = 0;
};

using FrontaStroje = std::vector<TZaznamOperace>;
using Rozvrh = std::vector<FrontaStroje>;

// Two operations of one product on one machine: Prvni must be met in the queue before Druhy.
struct TKontrolniPar {
    std::int32_t Prvni = 0;
    std::int32_t Druhy = 0;
};

using KontrolniSeznam = std::vector<std::vector<TKontrolniPar>>;

// A remembered schedule of the tabu list: per machine, the IDO sequence of its queue.
using TabuZaznam = std::vector<std::vector<std::int32_t>>;

// Replaces the schedule held in `cil` by a deep copy of `zdroj` (storage of `cil` is reused).
inline void Kopie(Rozvrh& cil, const Rozvrh& zdroj) { cil = zdroj; }

// The control pairs of a schedule in its present order: on every machine, each operation is
// linked to the next operation of the same product further back in the queue.
KontrolniSeznam Naplneni_Kontrolni(const Rozvrh& zadani);
