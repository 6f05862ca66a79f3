#pragma once
// Problems for tests and benchmarks.
#include "engine/Model.h"
#include "engine/VstupniTabulky.h"

#include <cstdint>
#include <random>

// Every product visits every machine once, in a random machine order per product, with
// times from 1 to 99; the queues stand in table order (product after product), which never
// deadlocks.
Rozvrh ctvercovaUloha(int stroju, int vyrobku, std::uint32_t semeno);

// Feasible schedules of a problem met on a random walk from its table order by exchanges
// that keep it feasible: every `rozestup`-th schedule of the walk, the first being the table
// order itself.
std::vector<Rozvrh> proveditelneRozvrhy(const Rozvrh& uloha, int pocet, int rozestup, std::uint32_t semeno);

// The problem ctvercovaUloha(stroju, vyrobku, semeno) as table rows: machine IDs 1 to
// `stroju`, one piece per product, no setup times, and the operations machine by machine in
// queue order, so that the model built from the rows is that problem exactly.
VstupniTabulky ctvercoveZadani(int stroju, int vyrobku, std::uint32_t semeno);
