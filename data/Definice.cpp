// The four tables of the program with their fields in binding order. Numbers are 11 wide,
// enough for every signed 32-bit value ("-2147483648"); names are 40 wide, room for a real
// machine, product, operation or saved-input name ("Soustruh SUI 40 – hrubování hřídelí").
#include "Tabulka.h"

namespace data {

namespace {

constexpr int sirkaCisla = 11;
constexpr int sirkaJmena = 40;

DefinicePole cislo(const char* jmeno) { return {QString::fromLatin1(jmeno), true, sirkaCisla}; }
DefinicePole jmeno() { return {QStringLiteral("JMENO"), false, sirkaJmena}; }

}  // namespace

const DefiniceTabulky& tabulkaStroju() {
    static const DefiniceTabulky definice{QStringLiteral("mashiny.dbf"),
                                          {cislo("IDM"), jmeno(), cislo("SER_CAS")}};
    return definice;
}

const DefiniceTabulky& tabulkaVyrobku() {
    static const DefiniceTabulky definice{QStringLiteral("vyrobky.dbf"),
                                          {cislo("IDV"), jmeno(), cislo("POC_VYR")}};
    return definice;
}

const DefiniceTabulky& tabulkaOperaci() {
    static const DefiniceTabulky definice{
        QStringLiteral("operace.dbf"),
        {cislo("IDO"), cislo("IDM"), cislo("IDV"), cislo("CAS"), jmeno(), cislo("IDO_Z_IDV")}};
    return definice;
}

const DefiniceTabulky& tabulkaAdresare() {
    static const DefiniceTabulky definice{QStringLiteral("adresar.dbf"),
                                          {jmeno(), cislo("CISLO")}};
    return definice;
}

}  // namespace data
