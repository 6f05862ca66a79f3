#pragma once
// Building the problem model from the rows of the three input tables, and the checks that
// an input can be computed on.
#include "engine/Model.h"
#include "engine/ParametryBehu.h"
#include "engine/VstupniTabulky.h"

#include <cstdint>

// Refuses an input the search cannot work on: throws Chyba naming the first faulty operation
// when one repeats another's IDO, belongs to a machine or product that does not exist or
// exists more than once, has an order number below 1 or one its product already uses, or
// leaves a gap in its product's order numbers; then when a time is negative, or an
// operation's time or the sum of all times does not fit in 32 bits. Everything the editors
// produce is accepted.
void kontrolaZadani(const VstupniTabulky& tabulky);

// Refuses, before a run, an input whose figures the run cannot hold in 32-bit numbers under
// the objective `kriterium`, naming the operation from which on they do not fit; the input
// passed kontrolaZadani. Only the idle time needs more: the sum of all idle times, at most
// the busy time of each machine times the number of machines that may wait for it.
void kontrolaKriteria(const VstupniTabulky& tabulky, KriteriumVypoctu kriterium);

// The schedule in table order: one queue per machine row, each with that machine's
// operations in row order; Trvani = POC_VYR x CAS + SER_CAS. Checks the input first
// (kontrolaZadani) and builds nothing when it is refused.
Rozvrh Naplneni_Zaklad(const VstupniTabulky& tabulky);

// The number of operations on the machine whose IDM is `idm`.
int Poc_vet_op(const VstupniTabulky& tabulky, std::int32_t idm);
