#pragma once
// One computation without windows, carried out as the computation dialog carries it out:
//
//   tables of FOLDER (read only), or those a sheet or a job-shop file makes -> model -> input report "vysledek.txt", empty "Prubeh.txt"
//   -> the run (observer: progress line, stop flag, log records) -> figures taken back
//   -> report with results, when a solution was found
//   -> the outputs the options ask for, on the workshop's calendar when there is one
//
// Every failure (a folder or table file that is missing or damaged, input the model refuses,
// a file that cannot be written) throws Chyba with a text naming what is wrong.
#include "batch/Volby.h"

#include "calendar/Kalendar.h"
#include "compute/VysledekVypoctu.h"
#include "engine/Pozorovatel.h"
#include "engine/VstupniTabulky.h"

#include <optional>
#include <string>

namespace batch {

// The progress log in the output folder.
std::string souborPrubehu(const VolbyVypoctu& volby);

// The computation the options ask for (compute::Vypocet), with its report, log and outputs.
compute::VysledekVypoctu vypocitej(const VolbyVypoctu& volby, PozorovatelBehu& pozorovatel);

// The calendar the outputs are on: the file of --kalendar, else the "kalendar.txt" of the
// input folder when it has one; none for a sheet or a job-shop file without --kalendar.
// Throws Chyba naming the file and, for a malformed one, its line.
std::optional<calendar::Kalendar> kalendarVolby(const VolbyVypoctu& volby);

// The input the options name, as plain values: the sheet of --csv, the job-shop file of
// --jssp, else the tables of the folder (read only).
VstupniTabulky nactiZadani(const VolbyVypoctu& volby);

// An input that breaks the editors' rules is refused with Chyba: `uvod` above all its faults.
void odmitniZavady(const VstupniTabulky& vstup, const QString& uvod);

// The line printed on standard output: nejlepsi=V kroky=S trvani=HH:MM:SS, followed by
// " optimum" when the run proved V optimal.
std::string radekVysledku(const compute::VysledekVypoctu& vysledek);

}  // namespace batch
