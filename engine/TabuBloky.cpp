// Tabu search over critical blocks: one walk on this thread, which counts the steps and
// talks to the observer, and independent walks with other seeds on worker threads, which
// only compute and hand over a better schedule when they find one. A walk's production time
// is the program's evaluation of its machine orders, which the run checks before it takes a
// schedule as its best.
#include "BehVypoctu.h"

#include "KritickeBloky.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The best schedule of the worker walks, and the flag that ends them.
struct VysledekVlaken {
    std::mutex zamek;
    std::int64_t hodnota = -1;
    PoradiBloku poradi;
    std::atomic<std::uint32_t> verze{0};
    std::atomic<bool> konec{false};
    std::atomic<std::uint64_t> tahu{0};

    void nabidni(const ChuzeBloky& chuze) {
        const std::lock_guard<std::mutex> z(zamek);
        if (hodnota != -1 && chuze.nejlepsiHodnota() >= hodnota)
            return;
        hodnota = chuze.nejlepsiHodnota();
        poradi = chuze.nejlepsiPoradi();
        verze.fetch_add(1, std::memory_order_release);
    }
};

void pracuj(const UlohaBloku& uloha, const PoradiBloku& start, std::uint32_t semeno,
            VysledekVlaken& vysledek) {
    ChuzeBloky chuze(uloha, semeno);
    chuze.zacni(start);
    std::int64_t nabidnuto = -1;
    std::uint64_t tahu = 0;
    while (!vysledek.konec.load(std::memory_order_relaxed)) {
        const bool pohyb = chuze.krok();
        ++tahu;
        if (nabidnuto == -1 || chuze.nejlepsiHodnota() < nabidnuto) {
            nabidnuto = chuze.nejlepsiHodnota();
            vysledek.nabidni(chuze);
        }
        if (!pohyb)
            break;
    }
    vysledek.tahu.fetch_add(tahu, std::memory_order_relaxed);
}

// The order the walks start from: the dispatching rule's, or the table order when that is
// shorter.
PoradiBloku startBloku(const UlohaBloku& uloha) {
    PoradiBloku start = poradiPravidlem(uloha);
    PoradiBloku zadani = poradiZadani(uloha);
    const std::int64_t delkaZadani = delkaPoradi(uloha, zadani);
    if (delkaZadani != -1 && delkaZadani < delkaPoradi(uloha, start))
        start = std::move(zadani);
    return start;
}

}  // namespace

int BehVypoctu::pocetJader() { return std::max(1, int(std::thread::hardware_concurrency())); }

int BehVypoctu::pocetVlaken() const {
    return parametry.PocetVlaken > 0 ? parametry.PocetVlaken : pocetJader();
}

void BehVypoctu::Tabu_bloky() {
    zacniMetodu(MetodaVypoctu::Tabu);
    const std::optional<UlohaBloku> uloha =
        parametry.Kriterium == KriteriumVypoctu::CasVyroby ? ulohaBloku(Zadani, Kontrolni) : std::nullopt;
    if (!uloha) {
        // No schedule keeping the control pairs can be timed, or not the production time is
        // sought: the search cannot move.
        Zauzleni = true;
        Kon_ko();
        return;
    }
    const PoradiBloku start = startBloku(*uloha);
    ChuzeBloky chuze(*uloha, std::uint32_t(nahoda_()));
    chuze.zacni(start);
    VysledekVlaken vysledek;
    std::vector<std::jthread> vlakna;
    for (int i = 1; i < pocetVlaken(); ++i)
        vlakna.emplace_back(pracuj, std::cref(*uloha), std::cref(start), std::uint32_t(nahoda_()),
                            std::ref(vysledek));
    struct Konec {
        VysledekVlaken& v;
        ~Konec() { v.konec = true; }
    } konec{vysledek};

    const auto nabidni = [&](const PoradiBloku& poradi, std::int64_t hodnota) {
        if (NejlepsiHodnota != -1 && hodnota >= NejlepsiHodnota)
            return;
        rozvrhZPoradi(*uloha, Zadani, poradi, Kandidat);
        const std::int32_t cas = Cas(Kandidat, parametry.Kriterium);
        if (zlepsuje(cas))
            prijmiNejlepsi(Kandidat, cas);
    };
    std::int64_t prevzato = -1;
    std::uint32_t verze = 0;
    for (;;) {
        const bool pohyb = chuze.krok();
        pocitejKrok();
        if (chuze.nejlepsiHodnota() != prevzato) {
            prevzato = chuze.nejlepsiHodnota();
            nabidni(chuze.nejlepsiPoradi(), prevzato);
        }
        if (vysledek.verze.load(std::memory_order_acquire) != verze) {
            const std::lock_guard<std::mutex> z(vysledek.zamek);
            verze = vysledek.verze.load(std::memory_order_relaxed);
            nabidni(vysledek.poradi, vysledek.hodnota);
        }
        zaznamenejKrok(std::int32_t(chuze.delka()));
        pozorovatel_.zpracujUdalosti();
        // No block of two operations: no move can shorten the schedule, it is optimal and
        // the run is over.
        if (Kon_ko() || !pohyb)
            break;
    }
    vysledek.konec = true;
    vlakna.clear();
    tahuVlaken_ = vysledek.tahu.load();
}
