#pragma once
// Evaluation of a schedule: the machines work through their queues strictly in queue order
// in passes (machine 1 to n, each placing at most its next operation per pass) until a pass
// places nothing. An operation other than its product's first waits for the release second R
// of its product predecessor (same IDV, order number one lower): the predecessor's end. So
// every operation starts at the later of its machine's previous end and its product
// predecessor's end. When several placed records match, the one on the machine first in
// queue order wins, and on it the one placed last.
//
// Writes ZacatekOp and KonecOp of every placed operation, clears CasStroje and ProstojStroje
// everywhere and, when every operation was placed, puts each machine's total time and idle
// time on the first record of its queue. The result is the value of the schedule under the
// objective, or -1 when the schedule deadlocks.
//
// The evaluator keeps its working arrays between calls, so that evaluating schedules of one
// size allocates nothing. Records are grouped by (IDV, Poradi); each group remembers the
// placed record a successor takes as its predecessor, so R is found without searching.
//
// While every group holds one record (what the editors make), each operation has one
// predecessor, its times do not depend on the order of placing, and the operations are
// placed in one sweep: a machine is ready when its next operation's predecessor is placed,
// else it waits on the predecessor's group, and placing a record makes ready its own machine
// and the one waiting on its group. The same operations are placed as in passes, with the
// same times. The sweep finds a group of several records when it places a group's second
// record or a second machine waits for one group, and leaves the schedule to the passes.
//
// When a group holds several records, which of them a successor takes depends on what is
// placed by then, so the passes are followed: a pass visits only the machines whose next
// operation can be placed in it; a waiting machine is woken by the group's first placed
// record, in the same pass when it comes after the placing machine, else in the next one.
// The visits left out are exactly those that would place nothing. Sets of machines are bit
// masks there, which keeps the unpredictable decisions free of branches.
#include "engine/Model.h"
#include "engine/ParametryBehu.h"

#include <cstdint>
#include <vector>

class Hodnotitel {
public:
    std::int32_t Cas(Rozvrh& rozvrh, KriteriumVypoctu kriterium);

private:
    struct StavStroje {
        std::int32_t VolnyOd;
        std::int32_t Prostoj;
        std::int32_t umisteno;  // operations placed so far, always the first ones of the queue
        std::int32_t delka;
        TZaznamOperace* zaznamy;  // the queue's records
        // The next operation to place, taken up when the previous one was placed.
        std::int32_t skupina;
        std::int32_t skupinaPred;
        std::int32_t Trvani;
    };
    // The groups of a record.
    struct Operace {
        std::uint64_t klic;  // (IDV, Poradi) the groups below were found for
        std::int32_t skupina;
        std::int32_t skupinaPred;  // the predecessor's group, or one of the two below
    };
    // How far the sweep got: everything it could place, or to a group it does not know, or to
    // a group of several records.
    enum class Umisteni { Vse, NeznamaSkupina, SkupinaViceZaznamu };
    // Two groups beyond the real ones: one counts as placed for good and stands for the
    // predecessor of a product's first operation; one is never placed and stands for a
    // predecessor that no record of the schedule can be.
    std::int32_t skupinaBezPredchudce() const { return pocetSkupin_; }
    std::int32_t skupinaBezZaznamu() const { return pocetSkupin_ + 1; }

    struct StavSkupiny {
        std::int32_t stroj;     // machine of the record successors take; -1 while none is placed
        std::int32_t konec;     // that record's KonecOp
        std::int32_t cekajici;  // one record per group: the machine waiting for it, or -1
    };

    void sestavSkupiny(const Rozvrh& rozvrh);
    std::int32_t najdiSkupinu(std::int32_t idv, std::int32_t poradi) const;
    const Operace* skupinyZaznamu(const TZaznamOperace& z);
    bool znaSkupiny(const Rozvrh& rozvrh);
    void zapisDalsi(StavStroje& s) const;
    void zacniUmistovani();
    Umisteni pripravDalsiHned(std::size_t m);
    Umisteni umistiHned();
    void pripravDalsi(std::size_t m, std::uint64_t* pruchod);
    void umisti(std::size_t m);
    void umistiVPruchodech();

    // Groups in an open-addressing table keyed by (IDV, Poradi).
    std::vector<std::uint64_t> klice_;
    std::vector<std::int32_t> skupinaKlice_;  // -1 marks a free slot
    std::vector<std::int32_t> predchudce_;    // per group: the group one order number lower, or -1
    std::uint64_t maska_ = 0;
    int posun_ = 64;
    std::int32_t pocetSkupin_ = 0;

    // A record's groups by its IDO, looked up again only when the IDO stands for another
    // (IDV, Poradi) than before, which in a search is never; a record whose IDO lies
    // outside goes through one entry of its own.
    std::vector<Operace> podleIdo_;
    Operace mimoCache_{0, -1, -1};

    // Per call.
    std::vector<StavSkupiny> skupiny_;
    std::vector<StavStroje> stavy_;
    std::vector<std::int32_t> pripravene_;  // ready machines of the sweep, a stack
    std::size_t pocetPripravenych_ = 0;
    // Machine sets, `slov_` words each: per group the machines waiting for it, and the
    // machines to visit in this pass and in the next.
    std::size_t slov_ = 0;
    std::vector<std::uint64_t> cekajici_;
    std::vector<std::uint64_t> tentoPruchod_;
    std::vector<std::uint64_t> dalsiPruchod_;
    std::size_t umisteno_ = 0;
};
