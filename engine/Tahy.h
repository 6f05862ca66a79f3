#pragma once
// The moves that turn a schedule into a neighbour (always inside one machine queue) and the
// check that a schedule keeps the control pairs. Positions count from 1.
#include "engine/Model.h"
#include "engine/ParametryBehu.h"

#include <random>

// Exchanges the records at positions a and b.
void Prohod(FrontaStroje& fronta, int a, int b);

// Takes the record at position 1 out and puts it back at position j; the records at
// positions 2 to j move one place forward. vratPrvni(fronta, j) undoes it.
void posunPrvni(FrontaStroje& fronta, int j);
void vratPrvni(FrontaStroje& fronta, int j);

// One random move: VsechnyVetsi exchanges two different positions drawn uniformly; Shift
// moves the first record to a position drawn from 1 to n - 1 (1 leaves the
// queue as it is, the last position is never drawn). A queue of fewer than two records is
// left alone.
void Prohod_Nahodne(FrontaStroje& fronta, Sousedstvi sousedstvi, std::mt19937& nahoda);

// True when every pair of the machine holds: scanning the queue from position 1, its Prvni
// is met before its Druhy, or its Druhy is not met at all.
bool dodrzujePary(const FrontaStroje& fronta, const std::vector<TKontrolniPar>& pary);

// True when every machine keeps its pairs; a machine without a list of pairs keeps them.
bool dodrzujePary(const Rozvrh& rozvrh, const KontrolniSeznam& kontrolni);
