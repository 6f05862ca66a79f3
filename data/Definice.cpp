// The four tables of the program. Numbers are 11 wide, enough for every signed 32-bit value
// ("-2147483648"); names are 40 wide, room for a real machine, product, operation or
// saved-input name ("Soustruh SUI 40 – hrubování hřídelí").
#include "data/Definice.h"

#include "data/soubory/JmenaTabulek.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace data {

namespace {

constexpr int sirkaCisla = 11;
constexpr int sirkaJmena = 40;

DefinicePole cislo(const char* jmeno) { return {QString::fromLatin1(jmeno), true, sirkaCisla}; }
DefinicePole jmeno() { return {QStringLiteral("JMENO"), false, sirkaJmena}; }

// Puts every field at its declared position, so that the positions alone give the order.
DefiniceTabulky tabulka(const char* soubor, std::initializer_list<std::pair<int, DefinicePole>> pole) {
    DefiniceTabulky definice{QString::fromLatin1(soubor), std::vector<DefinicePole>(pole.size())};
    for (const auto& [k, p] : pole) {
        DefinicePole& misto = definice.pole.at(static_cast<std::size_t>(k - 1));
        if (!misto.jmeno.isEmpty())
            throw std::logic_error("two fields of a table share one position");
        misto = p;
    }
    return definice;
}

}  // namespace

const DefiniceTabulky& tabulkaStroju() {
    static const DefiniceTabulky definice = tabulka(souborStroju, {{poleStroje::IDM, cislo("IDM")},
                                                                   {poleStroje::JMENO, jmeno()},
                                                                   {poleStroje::SER_CAS, cislo("SER_CAS")}});
    return definice;
}

const DefiniceTabulky& tabulkaVyrobku() {
    static const DefiniceTabulky definice =
        tabulka(souborVyrobku, {{poleVyrobku::IDV, cislo("IDV")},
                                {poleVyrobku::JMENO, jmeno()},
                                {poleVyrobku::POC_VYR, cislo("POC_VYR")}});
    return definice;
}

const DefiniceTabulky& tabulkaOperaci() {
    static const DefiniceTabulky definice =
        tabulka(souborOperaci, {{poleOperace::IDO, cislo("IDO")},
                                {poleOperace::IDM, cislo("IDM")},
                                {poleOperace::IDV, cislo("IDV")},
                                {poleOperace::CAS, cislo("CAS")},
                                {poleOperace::JMENO, jmeno()},
                                {poleOperace::IDO_Z_IDV, cislo("IDO_Z_IDV")}});
    return definice;
}

const DefiniceTabulky& tabulkaAdresare() {
    static const DefiniceTabulky definice =
        tabulka(souborAdresare, {{poleAdresare::JMENO, jmeno()}, {poleAdresare::CISLO, cislo("CISLO")}});
    return definice;
}

}  // namespace data
