#pragma once
// An input saved by the batch program as a new saved input of a working folder, as the
// windows' "Záloha zadání" saves the current input (saved::SpravaZaloh):
//
//   input --zapisTabulky--> W/.nove_zadani-XXXXXX/ (the three tables)
//         --SpravaZaloh::ulozZeSlozky--> W/ZADANI_n + entry (JMENO, n) in W/adresar.dbf
//
// under the folder lock of W, so never while a copy of the program works there; the windows
// then restore it with "Obnovení zadání". A program ended at any moment leaves what the next
// start of the program (or the next save) finishes or removes.
#include "data/VstupniData.h"

#include <QString>

namespace batch {

// Returns the number n of the new saved input. Throws Chyba naming the folder and the reason.
int ulozZadani(const VstupniTabulky& vstup, const QString& pracovniAdresar, const QString& jmeno);

}  // namespace batch
