#pragma once
// The progress log: a run records the best value at step 1 and at every 500th step up to step
// 9500 into 20 slots; at the run's end the slots become one record of "Prubeh.txt".
#include "engine/ParametryBehu.h"

#include <array>
#include <cstdint>
#include <string>

// Slots 1 to 20 at indices 0 to 19; 0 = nothing recorded.
using SlotyPrubehu = std::array<std::int32_t, 20>;

// The slot (1 to 20) in which step `krok` records the best value, or 0 when it records none.
int slotPrubehu(int krok);

// One record of the log, Windows-1250 text (here plain ASCII): CR LF twice, the method tag,
// the neighbourhood tag, then the slots from the first, each followed by one blank, up to
// the last slot before the first later slot holding 0. No line end follows.
std::string zaznamPrubehu(MetodaVypoctu metoda, FunkceHledani funkce, Sousedstvi sousedstvi,
                          const SlotyPrubehu& sloty);
