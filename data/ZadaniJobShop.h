#pragma once
// A job-shop file (the standard text format, see engine/JobShop.h) as an input the windows
// can work on: machines "Stroj 0" ... without setup time, one product "Zakázka n" of one
// piece per job, its operations in the job's order with the durations as times per piece.
#include "VstupniData.h"

#include <QByteArray>

namespace data {

// Throws Chyba naming the line that is wrong.
VstupniTabulky zadaniJobShop(const QByteArray& obsah);

// The job-shop file at `cesta`; errors as zadaniZeSouboru gives them.
VstupniTabulky nactiSouborJobShop(const QString& cesta);

}  // namespace data
