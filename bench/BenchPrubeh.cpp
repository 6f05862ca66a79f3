// A tabu run of 200,000 steps on 20 machines x 20 products, through the computation: without
// a window (the engine alone), and in the real progress window (offscreen platform) with the
// chart off and on, measured in one run of this program and given as ratios to the engine
// alone.
#include "compute/Vypocet.h"
#include "compute/okna/PrubehForm.h"
#include "dialogs/Dialogy.h"
#include "tests/engine/podpora/Ulohy.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kroku = 200000;

// The run as the computation dialog asks for it.
compute::PozadavekBehu pozadavek() {
    ParametryBehu p;
    p.ZvolenaMetoda = MetodaVypoctu::Tabu;
    p.PocetIteraci = 10;
    p.Teplota = 100;
    p.HledanyCas = 1000;
    p.PouzitMaxKroku = true;
    p.MaxKroku = kroku;
    p.semeno = 1;
    return {p, QStringLiteral("100"), QStringLiteral("10")};
}

const compute::Vypocet& vypocet() {
    static const compute::Vypocet vypocet(ctvercoveZadani(20, 20, 1));
    return vypocet;
}

double sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

double behJadra() {
    TichyPozorovatel pozorovatel;
    const auto od = std::chrono::steady_clock::now();
    const compute::VysledekVypoctu vysledek = vypocet().spust(pozadavek(), pozorovatel);
    const double cas = sekund(od);
    if (vysledek.pocetKroku != kroku)
        std::fprintf(stderr, "the engine's run made %d steps\n", vysledek.pocetKroku);
    return cas;
}

// The window runs the computation from its button, as the dialog hands it over.
double behOkna(bool graf) {
    static QTemporaryDir slozka;
    TPrubehForm okno(slozka.filePath(QStringLiteral("Prubeh.txt")));
    const compute::PozadavekBehu p = pozadavek();
    okno.nastavBeh([&p](PozorovatelBehu& pozorovatel) { vypocet().spust(p, pozorovatel); },
                   p.parametry.HledanyCas);
    okno.Stav_graf->setChecked(graf);
    okno.show();
    QCoreApplication::processEvents();
    const auto od = std::chrono::steady_clock::now();
    okno.Stavove_tlacitko->click();
    const double cas = sekund(od);
    if (okno.Label6->text() != QString::number(kroku))
        std::fprintf(stderr, "the window's run made %s steps\n", qPrintable(okno.Label6->text()));
    return cas;
}

double median(std::vector<double> casy) {
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

// The three runs one after another in every iteration, so that a change of the machine's
// load falls on all of them; the ratios compare the medians, and the fastest runs.
void BM_OknoProtiJadru(benchmark::State& state) {
    std::vector<double> jadro, bezGrafu, sGrafem;
    for (auto _ : state) {
        jadro.push_back(behJadra());
        bezGrafu.push_back(behOkna(false));
        sGrafem.push_back(behOkna(true));
    }
    const double j = median(jadro);
    state.counters["jadro_ms"] = j * 1000;
    state.counters["bez_grafu_ms"] = median(bezGrafu) * 1000;
    state.counters["s_grafem_ms"] = median(sGrafem) * 1000;
    state.counters["pomer_bez_grafu"] = median(bezGrafu) / j;
    state.counters["pomer_s_grafem"] = median(sGrafem) / j;
    const double nejrychlejsi = *std::min_element(jadro.begin(), jadro.end());
    state.counters["pomer_bez_grafu_min"] =
        *std::min_element(bezGrafu.begin(), bezGrafu.end()) / nejrychlejsi;
    state.counters["pomer_s_grafem_min"] = *std::min_element(sGrafem.begin(), sGrafem.end()) / nejrychlejsi;
}

BENCHMARK(BM_OknoProtiJadru)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    nastavVzhled(aplikace);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
