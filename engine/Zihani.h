#pragma once
// The acceptance rule of simulated annealing for a neighbour that is not better than the
// current schedule.
#include <cstdint>

// `los` is a uniform draw from 0 to 999; the neighbour is taken when los / 1000 is below
// e^(-ztrata / teplota). An equal neighbour (ztrata 0) is always taken, also at temperature 0.
bool prijmoutHorsiPriLosu(std::int64_t ztrata, double teplota, int los);
