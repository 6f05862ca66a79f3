#pragma once
// An input as plain values, apart from any table: machines, products and operations in
// their order. Ids are not kept; a written input gets them as the editors give them (1, 2,
// ... in order), and each product's operations get the order numbers 1..k in their order.
//
//   open tables --zTabulek--> VstupniData --zapisTabulky (ZapisTabulek.h)--> folder of three table files
//                                  ^ sheets, job-shop files, ...
#include "Tabulka.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

struct StrojVstupu {
    QString jmeno;
    int serizovaciCas = 0;
    bool operator==(const StrojVstupu&) const = default;
};

struct VyrobekVstupu {
    QString jmeno;
    int pocetKusu = 1;
    bool operator==(const VyrobekVstupu&) const = default;
};

struct OperaceVstupu {
    int vyrobek = 0;  // index into VstupniData::vyrobky
    int stroj = 0;    // index into VstupniData::stroje
    QString jmeno;
    int casNaKus = 1;
    bool operator==(const OperaceVstupu&) const = default;
};

struct VstupniData {
    std::vector<StrojVstupu> stroje;
    std::vector<VyrobekVstupu> vyrobky;
    std::vector<OperaceVstupu> operace;  // a product's operations stand in their order

    bool operator==(const VstupniData&) const = default;
};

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

// Every rule of the editors that the input breaks, one Czech line each naming the
// machine, product or operation: names as above and unique (machines, products, operations
// within their product), numbers within their limits, operations naming an existing machine
// and product. Empty when the input could have been entered through the editors.
QStringList zavadyVstupu(const VstupniData& vstup);

// The input held by the three open tables: records in record order, every operation
// whatever the view shows; an operation whose machine or product does not exist is left
// out. The view and current records are left as they were.
VstupniData zTabulek(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace);

// The input a file holds, read whole and handed to `cti`, the reader of its format: a file
// that cannot be read, or that the reader refuses (Chyba), throws Chyba naming the file
// above the reason.
VstupniData zadaniZeSouboru(const QString& cesta, VstupniData (*cti)(const QByteArray& obsah));

}  // namespace data
