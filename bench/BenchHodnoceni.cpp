// The evaluation beside the literal one and beside a plain earliest-start decoder, on the
// same feasible schedules of square problems (machines x products, every product visits
// every machine once, in a random machine order per product). Two sets of schedules: ones a
// search meets, 100 feasible exchanges apart on a random walk from the table order; and the
// table order with its near neighbours, where every queue still runs product after product.
#include "engine/Hodnoceni.h"
#include "tests/engine/podpora/CasDoslovne.h"
#include "tests/engine/podpora/Ulohy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

std::vector<Rozvrh> rozvrhy(const benchmark::State& state, int rozestup) {
    const Rozvrh uloha = ctvercovaUloha(int(state.range(0)), int(state.range(1)), 42);
    return proveditelneRozvrhy(uloha, 32, rozestup, 7);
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

// The yardstick of the evaluation's speed: earliest-start times of a machine order on flat
// arrays built once per problem, each operation taken once. A machine is ready when its next
// operation's product predecessor has ended; placing an operation can make ready its own
// machine and the machine of its product successor.
class PlainDecoder {
public:
    explicit PlainDecoder(const Rozvrh& uloha) {
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> index;
        for (const FrontaStroje& f : uloha)
            for (const TZaznamOperace& z : f) {
                index[{z.IDV, z.Poradi}] = std::int32_t(trvani_.size());
                indexIdo_[z.IDO] = std::int32_t(trvani_.size());
                trvani_.push_back(z.Trvani);
            }
        pred_.assign(trvani_.size(), -1);
        nasl_.assign(trvani_.size(), -1);
        for (std::int32_t m = 0; m < std::int32_t(uloha.size()); ++m)
            for (const TZaznamOperace& z : uloha[std::size_t(m)]) {
                const std::int32_t x = index.at({z.IDV, z.Poradi});
                stroj_.resize(trvani_.size());
                stroj_[std::size_t(x)] = m;
                if (const auto p = index.find({z.IDV, z.Poradi - 1}); p != index.end()) {
                    pred_[std::size_t(x)] = p->second;
                    nasl_[std::size_t(p->second)] = x;
                }
            }
        zacatek_.push_back(0);
        for (const FrontaStroje& f : uloha) zacatek_.push_back(zacatek_.back() + std::int32_t(f.size()));
        konec_.resize(trvani_.size());
        pozice_.resize(uloha.size());
        volno_.resize(uloha.size());
        pripravene_.reserve(uloha.size());
    }

    // The machine order of a schedule of the problem, as the decoder reads it.
    std::vector<std::int32_t> poradi(const Rozvrh& r) const {
        std::vector<std::int32_t> v;
        for (const FrontaStroje& f : r)
            for (const TZaznamOperace& z : f) v.push_back(indexIdo_.at(z.IDO));
        return v;
    }

    std::int32_t operator()(const std::vector<std::int32_t>& poradi) {
        const auto n = std::int32_t(trvani_.size()), stroju = std::int32_t(pozice_.size());
        std::fill(konec_.begin(), konec_.end(), -1);
        pripravene_.clear();
        const auto zkus = [&](std::int32_t m) {
            const std::int32_t i = pozice_[std::size_t(m)];
            if (i == zacatek_[std::size_t(m) + 1])
                return;
            const std::int32_t p = pred_[std::size_t(poradi[std::size_t(i)])];
            if (p < 0 || konec_[std::size_t(p)] >= 0)
                pripravene_.push_back(m);
        };
        for (std::int32_t m = 0; m < stroju; ++m) {
            pozice_[std::size_t(m)] = zacatek_[std::size_t(m)];
            volno_[std::size_t(m)] = 0;
            zkus(m);
        }
        std::int32_t umisteno = 0, delka = 0;
        while (!pripravene_.empty()) {
            const std::int32_t m = pripravene_.back();
            pripravene_.pop_back();
            const std::int32_t x = poradi[std::size_t(pozice_[std::size_t(m)]++)];
            const std::int32_t p = pred_[std::size_t(x)];
            const std::int32_t start = std::max(volno_[std::size_t(m)], p < 0 ? 0 : konec_[std::size_t(p)]);
            volno_[std::size_t(m)] = konec_[std::size_t(x)] = start + trvani_[std::size_t(x)];
            delka = std::max(delka, volno_[std::size_t(m)]);
            ++umisteno;
            zkus(m);
            if (const std::int32_t s = nasl_[std::size_t(x)]; s >= 0 && stroj_[std::size_t(s)] != m) {
                const std::int32_t ms = stroj_[std::size_t(s)];
                const std::int32_t i = pozice_[std::size_t(ms)];
                if (i < zacatek_[std::size_t(ms) + 1] && poradi[std::size_t(i)] == s)
                    pripravene_.push_back(ms);
            }
        }
        return umisteno == n ? delka : -1;
    }

private:
    std::vector<std::int32_t> trvani_, pred_, nasl_, stroj_, zacatek_, konec_, pozice_, volno_, pripravene_;
    std::map<std::int32_t, std::int32_t> indexIdo_;
};

void BM_DekoderPrimy(benchmark::State& state) {
    const Rozvrh uloha = ctvercovaUloha(int(state.range(0)), int(state.range(1)), 42);
    PlainDecoder dekoder(uloha);
    std::vector<std::vector<std::int32_t>> poradi;
    for (const Rozvrh& r : rozvrhy(state, 100)) poradi.push_back(dekoder.poradi(r));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dekoder(poradi[i]));
        i = (i + 1) % poradi.size();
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
BENCHMARK(BM_DekoderPrimy)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasLiteral)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasPoradiTabulky)->Args({10, 10})->Args({20, 20})->Args({50, 20});
BENCHMARK(BM_CasLiteralPoradiTabulky)->Args({10, 10})->Args({20, 20})->Args({50, 20});
