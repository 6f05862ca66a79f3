#pragma once
// An input written as the three input tables of a folder, which change from the old input
// to the new one as one whole:
//
//   .nove_tabulky.tmp/  mashiny.dbf vyrobky.dbf operace.dbf   written whole and synced
//   .nove_tabulky.tmp --rename--> .nove_tabulky                the one step that decides
//   .nove_tabulky/f --rename--> f, in the spelling the folder has for f (Vyrobky.dbf ...),
//                               other spellings of f removed, .nove_tabulky removed
//
// A kill before the step leaves the old tables; one after it leaves .nove_tabulky, from
// which the next opening of the folder (dokonciZapisTabulek: the program's start, the batch
// program's reading, a restore of a saved input) finishes the switch. Readers of the folder
// therefore see the old input or the new one, never a mix.
#include "data/VstupniData.h"

#include "base/Chyba.h"

#include <QString>

namespace data {

// A write whose switch was decided but could not be finished: the folder holds the new
// tables once it is opened next (dokonciZapisTabulek).
class ZapisNedokoncen : public Chyba {
public:
    using Chyba::Chyba;
};

// Makes the folder and any folders above it that are missing; throws Chyba naming the
// folder and the reason (a file of that name, no permission, ...).
void vytvorSlozku(const QString& slozka);

// Writes the input as "mashiny.dbf", "vyrobky.dbf" and "operace.dbf" in `slozka` (made when
// missing), replacing the tables there whatever the letter case of their names, so that one
// file of each remains. An input with faults (zavadyVstupu) is refused with Chyba listing
// them, before anything is written. A failure before the switch leaves the old tables and
// throws Chyba naming the user's file and the reason; a failure after it throws
// ZapisNedokoncen.
void zapisTabulky(const VstupniTabulky& vstup, const QString& slozka);

// Finishes the switch a write into `slozka` cut short after deciding it, and removes the new
// tables of one cut short before. Throws Chyba when the folder cannot be changed so.
void dokonciZapisTabulek(const QString& slozka);

}  // namespace data
