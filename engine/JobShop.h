#pragma once
// The standard job-shop text format, read into the rows of the three input tables:
//
//   # comment lines anywhere
//   JOBS MACHINES
//   machine duration machine duration ...     one line per job, machines counted from 0,
//                                             durations from 1
//
// Each job becomes a product of one piece, each machine a machine without setup time, each
// pair an operation of its job with the duration as its time per piece, numbered in the
// job's order. Rows stand job after job, ids count from 1.
#include "engine/Naplneni.h"

#include <string>

// Throws Chyba naming the line (counted from 1) and what is wrong with it.
VstupniTabulky nactiJobShop(const std::string& text);
