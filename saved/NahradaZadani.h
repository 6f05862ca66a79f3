#pragma once
// Replacing the whole current input by another one in one step: the new tables are written
// whole in a folder beside the working folder's tables, and only then put in their place, all
// three or none (nahradSoubory). A failure, also a refused input, leaves the current tables as
// they were. A kill in the middle leaves each file a whole table, old or new; the next start
// empties the input tables anyway.
#include "saved/KopieSouboru.h"

#include "data/Uloziste.h"
#include "data/VstupniData.h"

namespace saved {

// The three input tables of `uloziste` hold `vstup` afterwards, open again for exclusive use,
// with the first product current. Throws Chyba with the reason.
void nahradZadani(data::Uloziste& uloziste, const VstupniTabulky& vstup,
                  const Kopirovani& kopiruj = kopirujSoubor);

}  // namespace saved
