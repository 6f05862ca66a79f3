#pragma once
// A whole input as one sheet of a spreadsheet: one row per operation, machines and products
// named by their names, under a header row that names the seven columns
//
//   Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas; Čas na kus
//
// in any order, found by their names whatever their letter case and surrounding blanks;
// other columns are left out. A product or a machine without operations is a row with the
// operation columns empty. A product's piece count and a machine's setup time may stand on
// any of its rows (blank on the others); where they are given twice they must agree.
#include "data/Csv.h"
#include "data/VstupniData.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <functional>

namespace data {

const QStringList& hlavickaListu();

// The input as rows of the sheet, one after the other to `radek`, the header first: every
// machine on a row of its own in the machines' order, then every product likewise, then the
// operations in their order with each one's order number within its product, so that the
// sheet read back gives the same machines, products and operations in the same order.
void radkyListu(const VstupniTabulky& vstup, const std::function<void(const QStringList& radek)>& radek);

// The input a sheet holds: machines in the order they first appear, products likewise,
// operations in row order, each product's in the order of its "Pořadí" column where its
// rows give one, else in row order. Names lose their surrounding blanks; a name that differs
// from another machine's (product's, the product's operation's) only in letter case is a
// fault. A number cell holds decimal digits, with blanks or no-break spaces between groups
// of three, and nothing else. Every cell is held to the editors' rules; a sheet that
// breaks any is refused whole with Chyba whose Czech text has a line for each of the first
// 20 faults naming the row of the file (the lines left out above the records counted), the
// column and the rule, and a last line counting the others. A header that lacks a column,
// or names one twice, is refused naming it.
VstupniTabulky nactiList(const ZaznamyCsv& list);

// A CSV file of a spreadsheet program read as a sheet, record by record (CteniCsv).
VstupniTabulky nactiCsv(const QByteArray& bajty);

// The input as a CSV file (radkyListu, ZapisCsv).
QByteArray csvZadani(const VstupniTabulky& vstup);

// Reads the CSV file at `cesta` as a sheet (nactiCsv); a file that cannot be read, or is
// refused, throws Chyba naming it above the reason or the faults.
VstupniTabulky nactiSouborCsv(const QString& cesta);

// Writes the input as a CSV file at `cesta`: the whole file appears at once, or the old one
// stays; a failure throws Chyba naming the file.
void zapisSouborCsv(const VstupniTabulky& vstup, const QString& cesta);

}  // namespace data
