#pragma once
// Input tables for the batch tests and measurements: rows written as the three table files
// of a folder; the square problems of the engine benchmark as rows come with it.
#include "engine/Naplneni.h"
#include "tests/engine/podpora/Ulohy.h"

#include <QString>
#include <cstdint>

// Writes "mashiny.dbf", "vyrobky.dbf" and "operace.dbf" into `slozka`, rows in their order.
void zapisZadani(const QString& slozka, const VstupniTabulky& zadani);
