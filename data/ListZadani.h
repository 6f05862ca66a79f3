#pragma once
// A whole input as one sheet of a spreadsheet: one row per operation, machines and products
// named by their names, under the header row
//
//   Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas; Čas na kus
//
// A product or a machine without operations is a row with the operation columns empty. A
// product's piece count and a machine's setup time may stand on any of its rows (blank on
// the others); where they are given twice they must agree.
#include "Csv.h"
#include "VstupniData.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace data {

const QStringList& hlavickaListu();

// The input as rows of the sheet, the header first: products in their order with their
// operations in order, a product without operations on a row of its own, then the machines
// that have no operation.
QList<QStringList> listZadani(const VstupniTabulky& vstup);

// The input a sheet holds: machines in the order they first appear, products likewise,
// operations in row order, each product's in the order of its "Pořadí" column where its
// rows give one, else in row order. Every cell is held to the editors' rules; a sheet that
// breaks any is refused whole with Chyba whose Czech text has a line for each of the first
// 20 faults naming the row of the file (the lines left out above the records counted), the
// column and the rule, and a last line counting the others.
VstupniTabulky nactiList(const ZaznamyCsv& list);

// A CSV file of a spreadsheet program (prectiCsv) read as a sheet.
VstupniTabulky nactiCsv(const QByteArray& bajty);

// The input as a CSV file (zapisCsv).
QByteArray csvZadani(const VstupniTabulky& vstup);

// Reads the CSV file at `cesta` as a sheet (nactiCsv); a file that cannot be read, or is
// refused, throws Chyba naming it above the reason or the faults.
VstupniTabulky nactiSouborCsv(const QString& cesta);

// Writes the input as a CSV file at `cesta`: the whole file appears at once, or the old one
// stays; a failure throws Chyba naming the file.
void zapisSouborCsv(const VstupniTabulky& vstup, const QString& cesta);

}  // namespace data
