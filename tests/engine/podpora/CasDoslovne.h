#pragma once
// A second evaluation of a schedule, written step by step in the plainest way and without
// regard to speed, to check the fast one against.
#include "engine/Model.h"
#include "engine/ParametryBehu.h"

#include <cstdint>

std::int32_t CasDoslovne(Rozvrh& rozvrh, KriteriumVypoctu kriterium);
