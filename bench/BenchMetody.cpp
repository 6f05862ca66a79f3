// Search steps at 20x20: how much of a step is spent outside its evaluations, measured as
// the run's time against the evaluation time of the schedules the same run evaluates; and
// memory over a run of one million steps.
#include "engine/BehVypoctu.h"
#include "tests/engine/podpora/Ulohy.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace {

struct Metoda {
    MetodaVypoctu zvolena;
    FunkceHledani funkce;
    Rozvrh BehVypoctu::*hodnoceny;  // where a step's evaluated schedule stands
};

using enum MetodaVypoctu;
using enum FunkceHledani;
const Metoda tabu{Tabu, NejstrmejsiSpad, &BehVypoctu::Aktualni};
const Metoda zihani{Zihani, NejstrmejsiSpad, &BehVypoctu::Kandidat};
const Metoda spad{LokalniMinimum, NejstrmejsiSpad, &BehVypoctu::Kandidat};
const Metoda nahodnySpad{LokalniMinimum, NahodnySpad, &BehVypoctu::Kandidat};
const Metoda vycet{Vsechny, NejstrmejsiSpad, &BehVypoctu::Kandidat};

ParametryBehu parametry(const Metoda& m, int kroku) {
    ParametryBehu p;
    p.ZvolenaMetoda = m.zvolena;
    p.LokalniFunkce = m.funkce;
    p.PocetIteraci = 10;
    p.Teplota = 100;
    p.PouzitMaxKroku = true;
    p.MaxKroku = kroku;
    p.semeno = 1;
    return p;
}

// Times, inside the run, a second evaluation of every schedule the run evaluates as a step,
// right after the run's own (same schedule, same times written, data as warm as in the run).
// The engine's time is the run's time less these evaluations and their clock readings, so
// both figures come from the same run under the same load.
struct MericiPozorovatel : TichyPozorovatel {
    Rozvrh* hodnoceny = nullptr;
    Hodnotitel hodnotitel;
    std::chrono::steady_clock::duration doba{};
    long long druhych = 0;
    long long hodnoceni = 0;  // the engine's own
    void zpracujUdalosti() override { ++hodnoceni; }
    void Graf_ukaz(int, int) override {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hodnotitel.Cas(*hodnoceny, KriteriumVypoctu::CasVyroby));
        doba += std::chrono::steady_clock::now() - start;
        ++druhych;
    }
};

double cteniHodin() {
    constexpr int opakovani = 100000;
    std::chrono::steady_clock::duration doba{};
    for (int i = 0; i < opakovani; ++i) {
        const auto start = std::chrono::steady_clock::now();
        doba += std::chrono::steady_clock::now() - start;
    }
    return std::chrono::duration<double>(doba).count() / opakovani;
}

void krokyMetody(benchmark::State& state, const Metoda& m, int kroku) {
    const Rozvrh uloha = ctvercovaUloha(20, 20, 42);
    const double hodiny = cteniHodin();
    double motor = 0, hodnoceni = 0;
    long long poctuHodnoceni = 0;
    for (auto _ : state) {
        MericiPozorovatel pozorovatel;
        BehVypoctu beh(uloha, parametry(m, kroku), pozorovatel);
        pozorovatel.hodnoceny = &(beh.*m.hodnoceny);
        const auto start = std::chrono::steady_clock::now();
        beh.spust();
        const double celkem = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double druha = std::chrono::duration<double>(pozorovatel.doba).count();
        const double naHodnoceni = druha / double(pozorovatel.druhych) - hodiny;
        motor += celkem - druha - double(pozorovatel.druhych) * hodiny;
        hodnoceni += double(pozorovatel.hodnoceni) * naHodnoceni;
        poctuHodnoceni += pozorovatel.hodnoceni;
    }
    const double kroky = double(state.iterations()) * kroku;
    state.counters["us_na_krok"] = 1e6 * motor / kroky;
    state.counters["hodnoceni_na_krok"] = double(poctuHodnoceni) / kroky;
    state.counters["us_na_hodnoceni"] = 1e6 * hodnoceni / double(poctuHodnoceni);
    state.counters["podil_mimo_hodnoceni"] = 1.0 - hodnoceni / motor;
}

// The tabu walks of 20 machines with 20 operations each: 3800 neighbours per walk.
void BM_TabuKrok(benchmark::State& state) { krokyMetody(state, tabu, 19000); }
void BM_ZihaniPokus(benchmark::State& state) { krokyMetody(state, zihani, 20000); }
void BM_SpadKrok(benchmark::State& state) { krokyMetody(state, spad, 19000); }

long rssKB() {
    long stranek = 0, rezidentnich = 0;
    std::ifstream("/proc/self/statm") >> stranek >> rezidentnich;
    return rezidentnich * sysconf(_SC_PAGESIZE) / 1024;
}

long maxRssKB() {
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    return vyuziti.ru_maxrss;
}

// One engine runs 100 000 steps to settle, then one million: the resident memory and its peak
// must not grow with the steps.
void pametBehu(benchmark::State& state, const Metoda& m) {
    const Rozvrh uloha = ctvercovaUloha(10, 10, 42);
    for (auto _ : state) {
        TichyPozorovatel pozorovatel;
        BehVypoctu beh(uloha, parametry(m, 100'000), pozorovatel);
        beh.spust();
        const long rssPred = rssKB(), maxPred = maxRssKB();
        beh.parametry.MaxKroku = 1'000'000;
        beh.spust();
        state.counters["kroku"] = beh.PocetKroku;
        state.counters["rss_pred_kB"] = double(rssPred);
        state.counters["rss_prirustek_kB"] = double(rssKB() - rssPred);
        state.counters["maxrss_prirustek_kB"] = double(maxRssKB() - maxPred);
    }
}

void BM_PametTabu(benchmark::State& state) { pametBehu(state, tabu); }
void BM_PametZihani(benchmark::State& state) { pametBehu(state, zihani); }
void BM_PametNahodnySpad(benchmark::State& state) { pametBehu(state, nahodnySpad); }
void BM_PametVycet(benchmark::State& state) { pametBehu(state, vycet); }

}  // namespace

BENCHMARK(BM_TabuKrok)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZihaniPokus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpadKrok)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PametTabu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PametZihani)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PametNahodnySpad)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PametVycet)->Unit(benchmark::kMillisecond)->Iterations(1);
