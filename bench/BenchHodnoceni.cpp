// The fast evaluation and the literal one on the same feasible schedules of square problems
// (machines x products, every product visits every machine once, in a random machine order
// per product). Two sets of schedules: ones a search meets, 100 feasible exchanges apart on a
// random walk from the table order; and the table order with its near neighbours, where
// every queue still runs product after product.
#include "engine/Hodnoceni.h"
#include "podpora/CasDoslovne.h"
#include "podpora/Ulohy.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<Rozvrh> rozvrhy(const benchmark::State& state, int rozestup) {
    const Rozvrh uloha = Ctvercova_uloha(int(state.range(0)), int(state.range(1)), 42);
    return Proveditelne_rozvrhy(uloha, 32, rozestup, 7);
}

template <class Hodnoceni>
void hodnot(benchmark::State& state, int rozestup, Hodnoceni hodnoceni) {
    std::vector<Rozvrh> r = rozvrhy(state, rozestup);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hodnoceni(r[i], KriteriumVypoctu::CasVyroby));
        i = (i + 1) % r.size();
    }
    state.SetItemsProcessed(state.iterations());
}

std::int32_t rychle(Rozvrh& r, KriteriumVypoctu kriterium) {
    static Hodnotitel hodnotitel;
    return hodnotitel.Cas(r, kriterium);
}

void BM_Cas(benchmark::State& state) { hodnot(state, 100, rychle); }
void BM_CasLiteral(benchmark::State& state) { hodnot(state, 100, CasDoslovne); }
void BM_CasPoradiTabulky(benchmark::State& state) { hodnot(state, 1, rychle); }
void BM_CasLiteralPoradiTabulky(benchmark::State& state) { hodnot(state, 1, CasDoslovne); }

}  // namespace

BENCHMARK(BM_Cas)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasLiteral)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasPoradiTabulky)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasLiteralPoradiTabulky)->Args({10, 10})->Args({20, 20})->Args({50, 20});
