#pragma once
// A job-shop file (the standard text format, see engine/JobShop.h) as an input the windows
// can work on: machines "Stroj 0" ... without setup time, one product "Zakázka n" of one
// piece per job, its operations in the job's order with the durations as times per piece.
#include "data/VstupniData.h"

#include <QByteArray>

namespace data {

// Throws Chyba naming the line that is wrong.
VstupniTabulky zadaniJobShop(const QByteArray& obsah);

// The job-shop file at `cesta`; errors as zadaniZeSouboru gives them.
VstupniTabulky nactiSouborJobShop(const QString& cesta);

// Whether the bytes are a job-shop file: the first line that is neither blank nor a comment
// holds two whole numbers and nothing else, which no sheet's header does.
bool jeJobShop(const QByteArray& obsah);

// A job-shop file or a spreadsheet sheet (ListZadani.h), as jeJobShop tells them apart.
VstupniTabulky nactiSouborZadani(const QString& cesta);

}  // namespace data
