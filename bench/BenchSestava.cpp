// The report of an input of 10,000 operations (100 machines x 100 products, each product on
// every machine) against the computation's start-up on the same tables: reading the input
// and building the model and the names, as the computation dialog does when it opens. The
// report takes its names from the computation. Compare the two in one run.
#include "compute/Sestava.h"
#include "compute/Vypocet.h"
#include "data/Definice.h"
#include "data/VstupniData.h"
#include "data/ZapisTabulek.h"
#include "engine/Model.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int stroju = 100;
constexpr int vyrobku = 100;

// The tables, written once and opened read-only, the operations view filtered as the
// dialog leaves it.
struct Zadani {
    Zadani() {
        VstupniTabulky vstup;
        for (int i = 0; i < stroju; ++i)
            vstup.stroje.push_back({i + 1, "Stroj " + std::to_string(i + 1), i % 60});
        for (int j = 0; j < vyrobku; ++j)
            vstup.vyrobky.push_back({j + 1, "Výrobek " + std::to_string(j + 1), 1 + j % 7});
        for (int j = 0; j < vyrobku; ++j)
            for (int k = 0; k < stroju; ++k)
                vstup.operace.push_back({std::int32_t(vstup.operace.size()) + 1, (j + k) % stroju + 1, j + 1,
                                         1 + (j * k) % 97, "Operace " + std::to_string(k + 1), k + 1});
        data::zapisTabulky(vstup, slozka.path());
        uloziste.PracovniAdresar = slozka.path();
        uloziste.SledovatVyrobek = false;
        for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
            tabulka->otevri(uloziste.cestaSouboru(*tabulka), data::Rezim::JenCteni);
        uloziste.Table3.zapniFiltr(true);
        vypocet.emplace(uloziste);
    }
    QTemporaryDir slozka;
    data::Uloziste uloziste;
    std::optional<compute::Vypocet> vypocet;
};

Zadani& zadani() {
    static Zadani z;
    return z;
}

void BM_StartVypoctu(benchmark::State& stav) {
    Zadani& z = zadani();
    for (auto _ : stav) benchmark::DoNotOptimize(compute::Vypocet(z.uloziste));
}
BENCHMARK(BM_StartVypoctu)->Unit(benchmark::kMillisecond);

void BM_SestavaZadani(benchmark::State& stav) {
    Zadani& z = zadani();
    for (auto _ : stav)
        benchmark::DoNotOptimize(compute::radkySestavy(z.vypocet->zadani(), z.vypocet->jmena()));
}
BENCHMARK(BM_SestavaZadani)->Unit(benchmark::kMillisecond);

}  // namespace
