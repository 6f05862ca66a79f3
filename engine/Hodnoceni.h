#pragma once
// Evaluation of a schedule: the machines work through their queues strictly in queue order
// in passes (machine 1 to n, each placing at most its next operation per pass) until a pass
// places nothing. An operation other than its product's first waits for the release second R
// of its product predecessor (same IDV, order number one lower): the predecessor machine's
// VolnyOd minus the times it has placed after the predecessor. When several placed records
// match, the one on the machine first in queue order wins, and on it the one placed last.
//
// Writes ZacatekOp and KonecOp of every placed operation, clears CasStroje and ProstojStroje
// everywhere and, when every operation was placed, puts each machine's total time and idle
// time on the first record of its queue. The result is the latest machine end (kriterium 1)
// or the sum of idle times (any other kriterium), or -1 when the schedule deadlocks.
//
// The evaluator keeps its working arrays between calls, so that evaluating schedules of one
// size allocates nothing. It finds a predecessor through a per-call table of the placed
// records by (IDV, Poradi) instead of searching the placed operations of every machine.
#include "Model.h"

#include <cstdint>
#include <vector>

class Hodnotitel {
public:
    std::int32_t Cas(Rozvrh& rozvrh, std::int32_t kriterium);

private:
    struct StavStroje {
        std::int32_t VolnyOd;
        std::int32_t Prostoj;
        std::int32_t umisteno;  // operations placed so far, always the first ones of the queue
        std::int32_t zacatek;   // index of the queue's first record in the flat arrays
    };
    // The placed record of a (IDV, Poradi) group that a successor takes as its predecessor.
    struct Umisteni {
        std::int32_t stroj;   // -1 while no record of the group is placed
        std::int32_t pozice;
    };

    bool priradSkupiny(const Rozvrh& rozvrh);
    void sestavSkupiny(const Rozvrh& rozvrh);
    std::int32_t najdiSkupinu(std::int32_t idv, std::int32_t poradi) const;
    bool umistiDalsi(Rozvrh& rozvrh, std::size_t m);

    // Groups of records with equal (IDV, Poradi), in an open-addressing table keyed by both.
    std::vector<std::uint64_t> klice_;
    std::vector<std::int32_t> skupinaKlice_;  // -1 marks a free slot
    std::vector<std::int32_t> predchudce_;    // per group: the group one order number lower, or -1
    std::uint64_t maska_ = 0;
    std::int32_t pocetSkupin_ = 0;

    // Per call, indexed like the records flattened queue after queue.
    std::vector<std::int32_t> skupina_;     // group of each record
    std::vector<std::int32_t> soucetDob_;   // per queue: prefix sums of Trvani (length + 1 each)
    std::vector<Umisteni> umisteni_;        // per group
    std::vector<StavStroje> stavy_;
    std::vector<std::uint32_t> aktivni_;    // machines with operations left, in queue order
};
