#include "tests/gantt/Priklady.h"

#include "engine/Hodnoceni.h"

#include <random>
#include <string>

VstupniTabulky tabulkyZnamehoRozvrhu() {
    VstupniTabulky t;
    t.stroje = {{2, "Bruska", 0}, {1, "Automat", 0}, {3, "CNC frézka", 0}, {4, "Dělička", 0}};
    t.vyrobky = {{2, "Šroub M8", 1}, {4, "Čep", 1}, {1, "Převodovka", 1}, {3, "Žací lišta", 1}};
    t.operace = {{1, 2, 2, 12, "Soustružení", 1},
                 {2, 1, 1, 10, "Frézování", 1},
                 {3, 1, 2, 5, "Broušení", 2},
                 {4, 3, 3, 5, "Řezání", 1},
                 {5, 3, 1, 3, "Vrtání", 2}};
    return t;
}

namespace {

// A result on the production time without method and date.
compute::VysledekVypoctu vysledek(const Rozvrh& rozvrh, const VstupniTabulky& tabulky, std::int32_t hodnota) {
    compute::VysledekVypoctu v;
    v.rozvrh = rozvrh;
    v.jmena = compute::JmenaVypoctu(tabulky);
    v.parametry.Kriterium = KriteriumVypoctu::CasVyroby;
    v.hodnota = hodnota;
    return v;
}

}  // namespace

compute::VysledekVypoctu znamyRozvrh() {
    //                IDO IDV Trvani Poradi Zacatek Konec
    const Rozvrh rozvrh = {
        {{1, 2, 12, 1, 0, 12, 12, 0}},
        {{2, 1, 10, 1, 0, 10, 17, 2}, {3, 2, 5, 2, 12, 17, 0, 0}},
        {{4, 3, 5, 1, 0, 5, 15, 7}, {5, 1, 3, 2, 12, 15, 0, 0}},
        {},
    };
    return vysledek(rozvrh, tabulkyZnamehoRozvrhu(), 17);
}

compute::VysledekVypoctu dilna(int stroju, int vyrobku) {
    static const char* const jmenaStroju[] = {"Soustruh", "Frézka", "Vrtačka", "Bruska", "Lis"};
    static const char* const cinnosti[] = {"Soustružení", "Frézování", "Vrtání", "Broušení", "Lisování"};
    static const char* const jmenaVyrobku[] = {"Hřídel", "Převodovka", "Ložisko", "Šroub M8", "Příruba",
                                               "Čep",    "Pouzdro",    "Kolo",    "Víko",     "Těsnění"};
    std::mt19937 nahoda(7);
    auto mezi = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    VstupniTabulky t;
    for (int m = 0; m < stroju; ++m)
        t.stroje.push_back({m + 1, m < 5 ? jmenaStroju[m] : "Stroj " + std::to_string(m + 1), mezi(2, 8)});
    for (int v = 0; v < vyrobku; ++v)
        t.vyrobky.push_back(
            {v + 1, v < 10 ? jmenaVyrobku[v] : "Výrobek " + std::to_string(v + 1), mezi(1, 4)});
    // Order number before product in table order: every machine then meets a product's
    // operations in their order, so the table order never deadlocks.
    std::int32_t ido = 0;
    for (int poradi = 1; poradi <= 4; ++poradi)
        for (int v = 0; v < vyrobku; ++v) {
            if (poradi == 4 && v % 2 == 1)
                continue;
            const int m = (v + 2 * (poradi - 1)) % stroju;
            t.operace.push_back({++ido, m + 1, v + 1, mezi(2, 9), cinnosti[m % 5], poradi});
        }
    Rozvrh rozvrh = Naplneni_Zaklad(t);
    Hodnotitel hodnotitel;
    const std::int32_t hodnota = hodnotitel.Cas(rozvrh, KriteriumVypoctu::CasVyroby);
    return vysledek(rozvrh, t, hodnota);
}
