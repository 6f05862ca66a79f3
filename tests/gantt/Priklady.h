#pragma once
// Schedules the chart tests draw: a small one with known times, and a workshop evaluated by
// the engine.
#include "gantt/Diagram.h"

#include "engine/Naplneni.h"

// Machines in queue order "Bruska", "Automat", "CNC frézka" and "Dělička" (no operations);
// products in table order "Šroub M8", "Čep" (no operations), "Převodovka", "Žací lišta".
// Times: Bruska Soustružení 0-12; Automat Frézování 0-10, Broušení 12-17; CNC frézka
// Řezání 0-5, Vrtání 12-15. Total production time 17 s.
VstupniTabulky tabulkyZnamehoRozvrhu();
compute::VysledekVypoctu znamyRozvrh();

// A workshop of `stroju` machines and `vyrobku` products with three or four operations each,
// in table order and evaluated on the total production time.
compute::VysledekVypoctu dilna(int stroju, int vyrobku);
