#pragma once
// The rules of the computation dialog that need no window: reading its five numbers, which
// controls each method enables, and reading the best value back from the progress window.
#include "engine/ParametryBehu.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace compute {

// A whole number of at least 1 as the dialog accepts it: leading blanks and a sign are
// allowed; an empty text, any other character or a number outside 32 bits is not.
std::optional<std::int32_t> kladneCislo(const QString& text);

struct CislaVypoctu {
    std::int32_t PocetIteraci = 0;
    std::int32_t Teplota = 0;
    std::int32_t HledanyCas = 0;
    std::int32_t DobaHledani = 0;
    std::int32_t MaxKroku = 0;
};

// Reads the texts of Edit1 to Edit5 into `cisla` (a wrong text leaves its number as it
// was) and returns the message of the first wrong one, or nothing when all five are right.
std::optional<QString> prevedCisla(const std::array<QString, 5>& texty, CislaVypoctu& cisla);

// Which controls the chosen method enables; the others it disables.
struct PovoleniMetody {
    bool parametryZihani;  // temperature and iterations, their labels and group
    bool funkceHledani;    // steepest or random descent
    bool sousedstvi;
    bool casoveMeze;  // true: the target and time limit edits are enabled; false: left alone
};
PovoleniMetody povoleniMetody(MetodaVypoctu metoda);

// The best value from the progress window's label: " Nenalezen " (nothing feasible found)
// and anything else that is not a number give -1.
std::int32_t hodnotaNejlepsiho(const QString& popisek);

}  // namespace compute
