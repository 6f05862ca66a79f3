#pragma once
// The program's evaluation of a machine order on the flat problem of the critical-block
// search: the machines place their next operations in passes, machine after machine in
// queue order, and a product's next operation is released at its predecessor machine's
// idle time now plus that machine's placed times up to the predecessor. It gives the same
// value as Hodnotitel::Cas on the schedule of the order, without building the schedule
// (the problem's products have one operation per order number, so every predecessor is
// one operation).
#include "KritickeBloky.h"

#include <cstdint>
#include <vector>

class HodnoceniBloku {
public:
    explicit HodnoceniBloku(const UlohaBloku& uloha);

    // The production time, or -1 when the order deadlocks.
    std::int64_t operator()(const PoradiBloku& poradi);

private:
    const UlohaBloku& uloha_;
    std::vector<std::int64_t> soucetDo_;  // its machine's placed times up to and including it
    std::vector<char> umisteno_;
    // A machine's placed times are its free time less its idle time.
    struct Stroj {
        std::int64_t volnyOd, prostoj;
        std::int32_t umisteno;
    };
    std::vector<Stroj> stroje_;
};
