#include "engine/JobShop.h"

#include "base/Chyba.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Radek {
    int cislo;
    std::vector<std::string> slova;
};

// The lines that are neither empty nor comments, split at blanks.
std::vector<Radek> vyznamneRadky(const std::string& text) {
    std::vector<Radek> radky;
    int cislo = 0;
    for (std::size_t zacatek = 0; zacatek < text.size();) {
        std::size_t konec = text.find('\n', zacatek);
        if (konec == std::string::npos)
            konec = text.size();
        ++cislo;
        Radek radek{cislo, {}};
        for (std::size_t i = zacatek; i < konec;) {
            if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
                ++i;
                continue;
            }
            if (radek.slova.empty() && text[i] == '#')
                break;
            std::size_t j = i;
            while (j < konec && text[j] != ' ' && text[j] != '\t' && text[j] != '\r') ++j;
            radek.slova.push_back(text.substr(i, j - i));
            i = j;
        }
        if (!radek.slova.empty())
            radky.push_back(std::move(radek));
        zacatek = konec + 1;
    }
    return radky;
}

[[noreturn]] void chyba(int radek, const std::string& co) {
    throw Chyba("Řádek " + std::to_string(radek) + ": " + co);
}

std::int32_t cislo(const Radek& radek, const std::string& slovo, std::int32_t nejmene, const char* co) {
    std::int32_t hodnota = 0;
    const auto [konec, chybaPrevodu] = std::from_chars(slovo.data(), slovo.data() + slovo.size(), hodnota);
    if (chybaPrevodu != std::errc() || konec != slovo.data() + slovo.size() || hodnota < nejmene)
        chyba(radek.cislo, "„" + slovo + "“ není " + co + ".");
    return hodnota;
}

}  // namespace

VstupniTabulky nactiJobShop(const std::string& text) {
    const std::vector<Radek> radky = vyznamneRadky(text);
    if (radky.empty())
        throw Chyba("Soubor neobsahuje řádek s počtem zakázek a strojů.");
    const Radek& hlavicka = radky.front();
    if (hlavicka.slova.size() != 2)
        chyba(hlavicka.cislo, "má obsahovat dvě čísla, počet zakázek a počet strojů.");
    const std::int32_t zakazek = cislo(hlavicka, hlavicka.slova[0], 1, "počet zakázek od 1");
    const std::int32_t stroju = cislo(hlavicka, hlavicka.slova[1], 1, "počet strojů od 1");
    if (radky.size() - 1 < std::size_t(zakazek))
        throw Chyba("Soubor končí po řádku " + std::to_string(radky.back().cislo) + ", chybí zakázka č. " +
                    std::to_string(radky.size()) + " z " + std::to_string(zakazek) + ".");
    if (radky.size() - 1 > std::size_t(zakazek))
        chyba(radky[std::size_t(zakazek) + 1].cislo,
              "za poslední zakázkou (" + std::to_string(zakazek) + ") už nic být nemá.");

    VstupniTabulky tabulky;
    for (std::int32_t s = 0; s < stroju; ++s)
        tabulky.stroje.push_back({s + 1, "Stroj " + std::to_string(s), 0});
    for (std::int32_t z = 0; z < zakazek; ++z) {
        const Radek& radek = radky[std::size_t(z) + 1];
        if (radek.slova.size() % 2 != 0)
            chyba(radek.cislo, "má obsahovat dvojice stroj a doba, počet čísel je lichý.");
        tabulky.vyrobky.push_back({z + 1, "Zakázka " + std::to_string(z + 1), 1});
        for (std::size_t i = 0; i < radek.slova.size(); i += 2) {
            const std::int32_t stroj = cislo(radek, radek.slova[i], 0, "číslo stroje od 0");
            if (stroj >= stroju)
                chyba(radek.cislo, "stroj " + std::to_string(stroj) + " neexistuje, stroje jsou 0 až " +
                                       std::to_string(stroju - 1) + ".");
            // The tables hold a time per piece of at least 1.
            const std::int32_t doba = cislo(radek, radek.slova[i + 1], 1, "doba od 1");
            const auto poradi = std::int32_t(i / 2) + 1;
            tabulky.operace.push_back({std::int32_t(tabulky.operace.size()) + 1, stroj + 1, z + 1, doba,
                                       "Operace " + std::to_string(z + 1) + "." + std::to_string(poradi),
                                       poradi});
        }
    }
    kontrolaZadani(tabulky);
    return tabulky;
}
