#pragma once
// Input tables for the batch tests and measurements: rows written as the three table files
// of a folder, and the square problems of the engine benchmark as rows.
#include "engine/Naplneni.h"

#include <QString>
#include <cstdint>

// Writes "mashiny.dbf", "vyrobky.dbf" and "operace.dbf" into `slozka`, rows in their order.
void zapisZadani(const QString& slozka, const VstupniTabulky& zadani);

// The problem Ctvercova_uloha(stroju, vyrobku, semeno) as table rows: machine IDs 1 to
// `stroju`, one piece per product, no setup times, and the operations machine by machine in
// queue order, so that the model built from the rows is that problem exactly.
VstupniTabulky ctvercoveZadani(int stroju, int vyrobku, std::uint32_t semeno);
