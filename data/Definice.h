#pragma once
// The four tables of the program: their files and their fields in binding order. Reading and
// writing address a field by its position, declared here once for each table; locating,
// filtering and the grids address it by its name.
#include <QString>
#include <vector>

namespace data {

struct DefinicePole {
    QString jmeno;  // field name, upper case
    bool cislo;     // true: whole number ('N'), false: text ('C')
    int sirka;      // field width in the file
};

struct DefiniceTabulky {
    QString soubor;                  // file name, lower case, e.g. "mashiny.dbf"
    std::vector<DefinicePole> pole;  // fields in binding order
};

// Field positions (1-based) in each table's records.
namespace poleStroje {
inline constexpr int IDM = 1;
inline constexpr int JMENO = 2;
inline constexpr int SER_CAS = 3;  // setup time, s
}  // namespace poleStroje

namespace poleVyrobku {
inline constexpr int IDV = 1;
inline constexpr int JMENO = 2;
inline constexpr int POC_VYR = 3;  // piece count
}  // namespace poleVyrobku

namespace poleOperace {
inline constexpr int IDO = 1;
inline constexpr int IDM = 2;
inline constexpr int IDV = 3;
inline constexpr int CAS = 4;  // time per piece, s
inline constexpr int JMENO = 5;
inline constexpr int IDO_Z_IDV = 6;  // order within the product, from 1
}  // namespace poleOperace

namespace poleAdresare {
inline constexpr int JMENO = 1;
inline constexpr int CISLO = 2;  // n of the folder ZADANI_n
}  // namespace poleAdresare

const DefiniceTabulky& tabulkaStroju();    // mashiny.dbf
const DefiniceTabulky& tabulkaVyrobku();   // vyrobky.dbf
const DefiniceTabulky& tabulkaOperaci();   // operace.dbf
const DefiniceTabulky& tabulkaAdresare();  // adresar.dbf

}  // namespace data
