#pragma once
// An input as the editors keep it, in the one shape of an input (engine/VstupniTabulky.h):
// read from the open tables, checked by the editors' rules, and written as a folder of tables
// with the ids the editors give (1, 2, ... in order) and each product's operations numbered
// 1..k in their order.
//
//   open tables --nactiTabulky--> VstupniTabulky --zapisTabulky--> folder of three table files
//                                      ^ sheets, job-shop files, ...    (ZapisTabulek.h)
#include "data/Tabulka.h"
#include "engine/VstupniTabulky.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace data {

// The width of the table's name field JMENO.
int sirkaJmena(const DefiniceTabulky& definice);

// The rule a name breaks in a text field `sirka` wide, as a Czech phrase ("jméno je
// prázdné", ...), or the empty text. `jmeno` is the name as it will be stored: composed and
// without surrounding blanks (see posudJmeno).
QString porusenePravidloJmena(const QString& jmeno, int sirka);

// The rule a number breaks between `nejmensi` and `nejvetsi`, or the empty text.
QString porusenePravidloCisla(int cislo, int nejmensi, int nejvetsi);

// The limits the editors keep.
inline constexpr int nejmensiSerizovaciCas = 0;
inline constexpr int nejmensiPocetKusu = 1;
inline constexpr int nejmensiCasNaKus = 1;

// Every rule of the editors that the input breaks, one Czech line each naming the machine,
// product or operation by its place: names as above and unique (machines, products,
// operations within their product), numbers within their limits, operations naming an
// existing machine and product. Empty when the input could have been entered through the
// editors. An operation names its machine and product by their ids.
QStringList zavadyVstupu(const VstupniTabulky& vstup);

// The one reader of the input tables: every record of the three open tables in record
// order, every operation whatever the view shows. The view and current records are left as
// they were.
VstupniTabulky nactiTabulky(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace);

// The input the editors show of the open tables: as read, without an operation whose
// machine or product does not exist.
VstupniTabulky zTabulek(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace);

// The place of each id among the rows, from 0 (the last row of an id that repeats).
template <class Radek>
QHash<std::int32_t, int> poradiId(const std::vector<Radek>& radky, std::int32_t Radek::*id) {
    QHash<std::int32_t, int> poradi;
    for (std::size_t i = 0; i < radky.size(); ++i) poradi.insert(radky[i].*id, int(i));
    return poradi;
}

// The input a file holds, read whole and handed to `cti`, the reader of its format: a file
// that cannot be read, or that the reader refuses (Chyba), throws Chyba naming the file
// above the reason.
VstupniTabulky zadaniZeSouboru(const QString& cesta, VstupniTabulky (*cti)(const QByteArray& obsah));

}  // namespace data
