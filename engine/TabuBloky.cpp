// Tabu search over critical blocks: one walk on this thread, which counts the steps and
// talks to the observer, and walks with other seeds on worker threads, which only compute.
// All of them share one elite: they hand it their better schedules and go on from it when
// they restart, and this thread takes its best as the run's best. A walk's value is the
// program's evaluation of its machine orders, which the run checks before it takes a
// schedule as its best.
//
// The run ends as optimal when the best value reaches the problem's lower bound, or when a
// walk finds a schedule that no move can improve.
#include "engine/BehVypoctu.h"

#include "engine/ElitaBloku.h"
#include "engine/KritickeBloky.h"
#include "engine/TextyVypoctu.h"

#include <atomic>
#include <thread>

namespace {

struct Pracovnici {
    std::atomic<bool> konec{false};
    std::atomic<std::uint64_t> tahu{0};
};

void pracuj(const UlohaBloku& uloha, KriteriumVypoctu kriterium, const PoradiBloku& start,
            std::uint32_t semeno, ElitaBloku& elita, Pracovnici& pracovnici) {
    ChuzeBloky chuze(uloha, kriterium, semeno, &elita);
    chuze.zacni(start);
    std::uint64_t tahu = 0;
    while (!pracovnici.konec.load(std::memory_order_relaxed) && !elita.optimum()) {
        ++tahu;
        if (!chuze.krok())
            break;
    }
    pracovnici.tahu.fetch_add(tahu, std::memory_order_relaxed);
}

// The order the walks start from: the dispatching rule's, or the table order when that is
// better.
PoradiBloku startBloku(const UlohaBloku& uloha, KriteriumVypoctu kriterium) {
    PoradiBloku start = poradiPravidlem(uloha);
    PoradiBloku zadani = poradiZadani(uloha);
    const std::int64_t hodnotaZadani = hodnotaPoradi(uloha, zadani, kriterium);
    if (hodnotaZadani != -1 && hodnotaZadani < hodnotaPoradi(uloha, start, kriterium))
        start = std::move(zadani);
    return start;
}

}  // namespace

int BehVypoctu::pocetJader() { return std::max(1, int(std::thread::hardware_concurrency())); }

int BehVypoctu::pocetVlaken() const {
    return parametry.PocetVlaken > 0 ? parametry.PocetVlaken : pocetJader();
}

void BehVypoctu::tabuBloky() {
    zacniMetodu(MetodaVypoctu::Tabu);
    const std::optional<UlohaBloku> uloha = ulohaBloku(Zadani, Kontrolni);
    if (!uloha) {
        // No schedule keeping the control pairs can be timed: the search cannot move.
        Zauzleni = true;
        Kon_ko();
        return;
    }
    const PoradiBloku start = startBloku(*uloha, parametry.Kriterium);
    const std::int64_t mez = dolniMez(*uloha, parametry.Kriterium);

    ElitaBloku elita(*uloha, VelikostElity);
    ChuzeBloky chuze(*uloha, parametry.Kriterium, std::uint32_t(nahoda_()), &elita);
    chuze.zacni(start);
    Pracovnici pracovnici;
    std::vector<std::jthread> vlakna;
    for (int i = 1; i < pocetVlaken(); ++i)
        vlakna.emplace_back(pracuj, std::cref(*uloha), parametry.Kriterium, std::cref(start),
                            std::uint32_t(nahoda_()), std::ref(elita), std::ref(pracovnici));
    struct Konec {
        Pracovnici& p;
        ~Konec() { p.konec = true; }
    } konec{pracovnici};

    PoradiBloku poradi;
    std::int64_t prevzato = -1;
    const auto prevezmi = [&] {
        if (elita.nejlepsiHodnota() == prevzato)
            return;
        prevzato = elita.nejlepsi(poradi);
        rozvrhZPoradi(*uloha, Zadani, poradi, Kandidat);
        const std::int32_t cas = Cas(Kandidat, parametry.Kriterium);
        if (zlepsuje(cas))
            prijmiNejlepsi(Kandidat, cas);
    };
    const auto optimalni = [&] {
        return elita.optimum() || (NejlepsiHodnota != -1 && NejlepsiHodnota <= mez);
    };
    for (;;) {
        const bool pohyb = chuze.krok();
        pocitejKrok();
        prevezmi();
        zaznamenejKrok(std::int32_t(chuze.hodnota()));
        pozorovatel_.zpracujUdalosti();
        if (Kon_ko() || !pohyb || optimalni())
            break;
    }
    pracovnici.konec = true;
    vlakna.clear();
    tahuVlaken_ = pracovnici.tahu.load();
    prevezmi();
    if (optimalni()) {
        optimum_ = true;
        pozorovatel_.oznamOptimum(std::string(TextOptima));
    }
}
