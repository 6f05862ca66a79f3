#include "engine/TextyVypoctu.h"

#include <array>

namespace {

// Rows in the order of the enumerators' numbers, one for every value the dialog offers.
constexpr std::array<TextyMetody, NabidkaMetod.size()> RadkyMetod{{
    {"Zpracovat všechno", "Hledání metodou procházení všech prvků", "Řešení se procházela postupně",
     " VSECHNY "},
    {"Lokální minimum", "Hledání metodou lokálního minima nejstrmějšího spádu",
     "Lokální minimum nejstrmějšího spádu", " LOK_S "},
    {"Simulované žíhání", "Hledání metodou simulovaného žíhání", " Simulované žíhání", " SIMUL "},
    {"Taboo search", "Hledání metodou Tabu search", "Standartní Tabu Search metoda", " TABU "},
}};
constexpr TextyMetody NahodnySpad{"Lokální minimum", "Hledání metodou lokálního minima náhodného spádu",
                                  "Lokální minimum náhodného spádu", " LOK_N "};
constexpr TextyMetody TabuBloky{"Taboo search", "Hledání metodou Tabu search (kritické bloky)",
                                "Tabu search – kritické bloky", " TABU "};

constexpr std::array<TextyKriteria, NabidkaKriterii.size()> RadkyKriterii{{
    {"Celkový čas výroby", "nejkratšího výrobního času", "Nalezený čas : "},
    {"Celkový čas prostojů", "nejmenších prostujů", "Nalezený prostoj : "},
}};

constexpr std::array<std::string_view, NabidkaFunkci.size()> NazvyFunkci{"Nejstrmější spád", "Náhodný spád"};

constexpr std::array<TextySousedstvi, NabidkaSousedstvi.size()> RadkySousedstvi{{
    {"Všechny větší", " V "},
    {"SHIFT sousedství", " S "},
    {"Kritické bloky", " K "},
}};

// A value added to an offer without its row leaves the last row empty.
static_assert(!RadkyMetod.back().nazev.empty() && !RadkyKriterii.back().nazev.empty() &&
              !NazvyFunkci.back().empty() && !RadkySousedstvi.back().nazev.empty());

// The row of `hodnota`; a number no enumerator has (only a cast can make one) has empty texts.
template <class Enum, class Radek, std::size_t N>
const Radek& radek(const std::array<Radek, N>& radky, Enum hodnota, std::int32_t prvni = 0) {
    static const Radek prazdny{};
    const auto i = static_cast<std::int64_t>(static_cast<std::int32_t>(hodnota)) - prvni;
    return i >= 0 && i < std::int64_t(N) ? radky[std::size_t(i)] : prazdny;
}

}  // namespace

const TextyMetody& textyMetody(MetodaVypoctu metoda, FunkceHledani funkce, Sousedstvi sousedstvi) {
    if (metoda == MetodaVypoctu::LokalniMinimum && funkce == FunkceHledani::NahodnySpad)
        return NahodnySpad;
    if (metoda == MetodaVypoctu::Tabu && sousedstvi == Sousedstvi::KritickeBloky)
        return TabuBloky;
    return radek(RadkyMetod, metoda);
}

const TextyKriteria& textyKriteria(KriteriumVypoctu kriterium) { return radek(RadkyKriterii, kriterium, 1); }

std::string_view nazevFunkce(FunkceHledani funkce) { return radek(NazvyFunkci, funkce); }

const TextySousedstvi& textySousedstvi(Sousedstvi sousedstvi) { return radek(RadkySousedstvi, sousedstvi); }
