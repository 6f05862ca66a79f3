#pragma once
// The problem of the critical-block search in flat form, the machine orders it searches, and
// what is known of them without searching: the dispatching rule's order, the lower bounds of
// both objectives and the distance of two orders.
//
// Operation k is the k-th record of the schedule in table order, counted queue after queue,
// so the operations of machine s are k = zacatekStroje[s] ... zacatekStroje[s + 1] - 1. Every
// operation waits for its product predecessor (order number one lower) and for its
// predecessor in its machine's order, and starts as soon as both have ended: these
// earliest-start times are the program's evaluation of the machine orders.
#include "engine/Model.h"
#include "engine/ParametryBehu.h"

#include <cstdint>
#include <optional>
#include <vector>

struct UlohaBloku {
    std::vector<std::int64_t> trvani;
    std::vector<std::int32_t> stroj;
    std::vector<std::int32_t> predVyrobku;  // the product predecessor, -1 for a first operation
    std::vector<std::int32_t> naslVyrobku;  // the product successor, -1 for a last operation
    std::vector<std::int32_t> zacatekStroje;
    std::int32_t pocetVyrobku = 0;

    std::int32_t pocetOperaci() const { return std::int32_t(trvani.size()); }
    std::int32_t pocetStroju() const { return std::int32_t(zacatekStroje.size()) - 1; }
    std::int32_t delkaFronty(std::int32_t s) const {
        return zacatekStroje[std::size_t(s) + 1] - zacatekStroje[std::size_t(s)];
    }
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

// A value no schedule of the problem can go below. Production time: the largest load of a
// machine or total time of a product. Idle time: per machine, it cannot end before its
// operations are done when each starts no earlier than its product's earlier operations
// allow (the shortest such sequence of the machine alone, earliest release first), less its
// load, summed over the machines.
std::int64_t dolniMez(const UlohaBloku& uloha, KriteriumVypoctu kriterium);

// How far apart two orders are: the pairs of operations of one machine that they put in
// opposite order, over all machines. An adjacent exchange changes it by one.
std::int64_t vzdalenostPoradi(const UlohaBloku& uloha, const PoradiBloku& a, const PoradiBloku& b);
