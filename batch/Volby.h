#pragma once
// The command line of koldrava-vypocet, read into the choices the computation dialog offers:
//
//   koldrava-vypocet [--metoda M] [--spad S] [--sousedstvi N] [--kriterium K] [--teplota N]
//                    [--iterace N] [--hledany-cas N] [--doba N] [--kroky N] [--zapisovat]
//                    [--seed N] [--vystup DIR] [--gantt FILE.png|FILE.pdf]
//                    [--pracovni-listy FILE.pdf] [--rozvrh-csv FILE] [--kalendar FILE]
//                    [--vlakna N] [--csv FILE | --jssp FILE | FOLDER]
//   koldrava-vypocet [--zapsat-tabulky DIR] [--zapsat-csv FILE] [--ulozit-zadani NAME] [--vystup DIR]
//                    [--csv FILE | --jssp FILE | FOLDER]
//
// Reading is a pure function of the arguments, so that tests check it without a process.
#include "compute/Vypocet.h"
#include "engine/ParametryBehu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace batch {

struct VolbyVypoctu {
    bool napoveda = false;  // --help: describe the options and do nothing else

    std::string slozka = ".";                        // the folder with the input tables
    std::optional<std::string> csv;                  // a sheet holding the input, in place of the folder
    std::optional<std::string> jssp;                 // a job-shop file holding it, in place of the folder
    bool zeSlozky() const { return !csv && !jssp; }  // the input is the folder's tables
    std::string vystup = ".";                        // where vysledek.txt and Prubeh.txt are written

    MetodaVypoctu metoda = MetodaVypoctu::LokalniMinimum;
    bool vsechnyMetody = false;  // --metoda vse: the eight logged runs
    FunkceHledani lokalniFunkce = FunkceHledani::NejstrmejsiSpad;
    Sousedstvi typSousedstvi = Sousedstvi::VsechnyVetsi;
    std::int32_t vlakna = 1;  // walks of the critical-block search
    KriteriumVypoctu kriterium = KriteriumVypoctu::CasVyroby;

    // The temperature and the iterations as typed (the report repeats them so) and as numbers.
    std::string textTeploty = std::to_string(compute::vychoziCisla.Teplota);
    std::string textIteraci = std::to_string(compute::vychoziCisla.PocetIteraci);
    std::int32_t teplota = compute::vychoziCisla.Teplota;
    std::int32_t iterace = compute::vychoziCisla.PocetIteraci;

    // Stop rules: each applies only when given; with none given, 5000 steps apply.
    std::optional<std::int32_t> hledanyCas;
    std::optional<std::int32_t> dobaHledani;  // minutes
    std::optional<std::int32_t> maxKroku;

    bool zapisovat = false;               // write the progress log
    std::optional<std::uint32_t> semeno;  // none: the engine seeds from the clock
    // Outputs of the best schedule, written when a solution was found.
    std::optional<std::string> gantt;          // the Gantt chart, PNG or PDF by the name's ending
    std::optional<std::string> pracovniListy;  // the work lists per machine, PDF
    std::optional<std::string> rozvrhCsv;      // the schedule as a CSV sheet
    // The workshop's calendar those outputs are on; none: the input folder's "kalendar.txt"
    // when there is one (a sheet or a job-shop file has no folder of its own).
    std::optional<std::string> kalendar;

    // The input read, written as tables into a folder or as a sheet, or saved as a new saved
    // input of the working folder (--vystup) under a name, in place of computing.
    std::optional<std::string> zapsatTabulky;
    std::optional<std::string> zapsatCsv;
    std::optional<std::string> ulozitZadani;
    bool jenZapis() const { return zapsatTabulky || zapsatCsv || ulozitZadani; }
};

// Reads the arguments after the program name. Throws Chyba naming the option or the value
// that is wrong: an unknown option, a missing value, a value outside its list, a number that
// is not a whole signed 32-bit number of at least 1, a second folder, two of a folder, a sheet and a job-shop file, the
// critical-block neighbourhood without tabu search.
VolbyVypoctu prectiVolby(const std::vector<std::string>& argumenty);

// The text --help prints.
const std::string& textNapovedy();

// The run's parameters as the dialog would give them for these choices: the five numbers,
// the method and its variants, the objective, which stop rules are on, and the seed. The
// start time is the caller's.
ParametryBehu parametryBehu(const VolbyVypoctu& volby);

}  // namespace batch
