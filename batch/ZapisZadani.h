#pragma once
// The batch program's writing of the input it read, in place of a computation:
//
//   --zapsat-tabulky DIR   the three tables of DIR replaced as one whole (data::zapisTabulky)
//   --zapsat-csv FILE      the sheet, written whole
//   --ulozit-zadani NAME   a new saved input of the working folder --vystup (UlozeniZadani.h)
//
// Each is written under the folder lock: a folder a running copy of the program holds, or a
// saved input ZADANI_n of its working folder, is refused.
#include "batch/Volby.h"

namespace batch {

// An input the editors could not have made, and one without any operation where tables or
// a saved input are asked for, are refused with Chyba before anything is written.
void zapisZadani(const VolbyVypoctu& volby);

}  // namespace batch
