#pragma once
// The choices and numbers of one run, as the computation dialog and the batch program hand
// them to the engine. The enumerators keep the numbers the choices have always had (the
// items of the dialog's groups; 1 and 2 for the objective), so that whatever is told by
// number stays as it was.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class MetodaVypoctu : std::int32_t {
    Vsechny = 0,  // every order of every machine
    LokalniMinimum = 1,
    Zihani = 2,  // simulated annealing
    Tabu = 3,
};

enum class KriteriumVypoctu : std::int32_t {
    CasVyroby = 1,  // end of the machine that finishes last
    Prostoje = 2,   // sum of the idle times of all machines
};

// How local search moves.
enum class FunkceHledani : std::int32_t {
    NejstrmejsiSpad = 0,  // to the best neighbour, sweep by sweep
    NahodnySpad = 1,      // to a drawn neighbour that improves
};

enum class Sousedstvi : std::int32_t {
    VsechnyVetsi = 0,   // exchange of two positions of a machine's queue
    Shift = 1,          // the queue's first operation moved further back
    KritickeBloky = 2,  // moves inside the critical blocks; tabu search only
};

// Every value of each choice, in the order the dialog offers them.
inline constexpr std::array NabidkaMetod{MetodaVypoctu::Vsechny, MetodaVypoctu::LokalniMinimum,
                                         MetodaVypoctu::Zihani, MetodaVypoctu::Tabu};
inline constexpr std::array NabidkaKriterii{KriteriumVypoctu::CasVyroby, KriteriumVypoctu::Prostoje};
inline constexpr std::array NabidkaFunkci{FunkceHledani::NejstrmejsiSpad, FunkceHledani::NahodnySpad};
inline constexpr std::array NabidkaSousedstvi{Sousedstvi::VsechnyVetsi, Sousedstvi::Shift,
                                              Sousedstvi::KritickeBloky};

// The critical blocks are a neighbourhood of tabu search alone; the other neighbourhoods go
// with every method.
constexpr bool sousedstviPlati(Sousedstvi sousedstvi, MetodaVypoctu metoda) {
    return sousedstvi != Sousedstvi::KritickeBloky || metoda == MetodaVypoctu::Tabu;
}

struct ParametryBehu {
    std::int32_t MaxKroku = 0;
    KriteriumVypoctu Kriterium = KriteriumVypoctu::CasVyroby;
    std::int32_t PocetIteraci = 0;  // attempts of the first annealing stage; +50 per stage
    std::int32_t Teplota = 0;       // initial annealing temperature
    std::int32_t HledanyCas = 0;    // target value
    std::int32_t DobaHledani = 0;   // time limit, minutes
    std::string CasStartu;          // time of day the current method started
    MetodaVypoctu ZvolenaMetoda = MetodaVypoctu::Vsechny;
    FunkceHledani LokalniFunkce = FunkceHledani::NejstrmejsiSpad;
    Sousedstvi TypSousedstvi = Sousedstvi::VsechnyVetsi;
    std::int32_t PocetVlaken = 0;  // walks of the critical-block search; 0 = one per core
    std::int32_t ZapisovatPrubeh = 0;
    std::int32_t ZapisovatVse = 0;  // with ZapisovatPrubeh: the eight runs of all methods
    bool PouzitHledanyCas = false;
    bool PouzitDobuHledani = false;
    bool PouzitMaxKroku = false;
    std::optional<std::uint32_t> semeno;  // every run draws from it; none: from the clock

    bool vsechnyMetody() const { return ZapisovatVse == 1 && ZapisovatPrubeh == 1; }
};
