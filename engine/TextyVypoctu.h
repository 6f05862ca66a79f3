#pragma once
// The names and texts of the run's choices, one row per value: what the dialog lists, what
// the progress window shows while a method runs, what the report and the progress log
// write. Texts are UTF-8; every blank in them belongs to the text.
#include "engine/ParametryBehu.h"

#include <string_view>

struct TextyMetody {
    std::string_view nazev;    // item of the dialog's method group
    std::string_view titulek;  // the progress window's title line while the method runs
    std::string_view sestava;  // after "Použitá metoda : " in the report
    std::string_view znacka;   // tag of the method's progress log record
};
// Local search has a row for each descent and tabu search one for the critical blocks, which
// differs from the other tabu search in its title and in the name the report gives it; every
// other method ignores `funkce` and `sousedstvi`.
const TextyMetody& textyMetody(MetodaVypoctu metoda, FunkceHledani funkce = FunkceHledani::NejstrmejsiSpad,
                               Sousedstvi sousedstvi = Sousedstvi::VsechnyVetsi);

struct TextyKriteria {
    std::string_view nazev;     // item of the dialog's objective group, the Gantt chart's title
    std::string_view cil;       // end of the report's heading "Výsledek hledání ..."
    std::string_view nalezeno;  // the dialog's result label before the value
};
const TextyKriteria& textyKriteria(KriteriumVypoctu kriterium);

std::string_view nazevFunkce(FunkceHledani funkce);  // item of the dialog's descent group

struct TextySousedstvi {
    std::string_view nazev;   // item of the dialog's neighbourhood group
    std::string_view znacka;  // tag of the progress log record
};
const TextySousedstvi& textySousedstvi(Sousedstvi sousedstvi);

// A run of the critical blocks that has proved its best schedule optimal says so in a
// message, and its progress log record ends with the mark after its values.
inline constexpr std::string_view TextOptima = "Nalezené řešení je optimální. Výpočet bude ukončen !!";
inline constexpr std::string_view ZnackaOptima = "OPTIMUM";
