#pragma once
// One computation as the progress window carries it out: made from the problem and the
// run's parameters in one step, heard by an observer (the progress window, the batch
// program's, a test's), started with spust(); afterwards Nejlepsi, PocetKroku,
// textNejlepsi() and textTrvani() are its figures.
//
//   spust:   Zacatek -> the chosen method (or the eight runs of all methods) -> log record
//   method:  title, start time, Nejlepsi := Aktualni -> steps until Kon_ko says stop
//   step:    PocetKroku + 1 -> Cas -> progress slot -> chart point
//
// A value v improves on the best when v is not -1 and either nothing feasible has been
// found yet or v is lower; a schedule without idle time (0) is therefore a solution.
#include "engine/Hodiny.h"
#include "engine/Hodnoceni.h"
#include "engine/Model.h"
#include "engine/ParametryBehu.h"
#include "engine/Pozorovatel.h"
#include "engine/Prubeh.h"
#include "engine/SeznamTabu.h"
#include "engine/Tahy.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

class BehVypoctu {
public:
    // The control pairs are built from `zadani`.
    BehVypoctu(Rozvrh zadani, ParametryBehu parametryBehu, PozorovatelBehu& pozorovatel,
               Hodiny& hodiny = systemoveHodiny());

    // Set at the start and changed by the run itself: annealing lengthens PocetIteraci, and
    // the sequence of all methods sets the method, the descent and the neighbourhood of each
    // of its runs.
    ParametryBehu parametry;

    // The problem in table order and its control pairs; never changed by a run.
    Rozvrh Zadani;
    KontrolniSeznam Kontrolni;

    // The run: prepared by Zacatek, released by ukonceni.
    Rozvrh Aktualni;
    Rozvrh Kandidat;
    Rozvrh Nejlepsi;
    std::int32_t NejlepsiHodnota = 0;  // -1 while nothing feasible has been found
    SeznamTabu TabuSeznam;
    SlotyPrubehu HodnotyPrubehu{};
    bool Zauzleni = false;  // stuck: a sweep of steepest descent brought nothing,
                            // or tabu search can never move
    int PocetKroku = 0;     // stops at the largest int rather than wrapping

    const std::string& textNejlepsi() const { return textNejlepsi_; }  // "0", decimal or " Nenalezen "
    const std::string& textTrvani() const { return textTrvani_; }      // hh:mm:ss

    // What the first press of the start button runs. Throws Chyba for a problem without
    // machines, before anything has changed.
    void spust();
    void Zacatek();
    void ukonceni();
    void spustVsechnyMetody();

    void Vsechny();
    void Lokal();
    void Simul();
    void Tabu();
    void tabuBloky();
    int pocetVlaken() const;
    // The processor's cores, at least 1: the most walks that run side by side.
    static int pocetJader();
    // Moves of the worker walks in the last critical-block search, for measuring.
    std::uint64_t tahuVlaken() const { return tahuVlaken_; }
    // Whether the last run proved its best schedule optimal (the critical blocks only).
    bool dosazenoOptima() const { return optimum_; }

    // Evaluates, then lets pending events be handled.
    std::int32_t Cas(Rozvrh& rozvrh, KriteriumVypoctu kriterium);

    bool Kon_ko();
    bool Kontrola_Casu();

    // Walks every neighbour of `rozvrh` (left as it was), evaluates the admissible ones and
    // leaves the best in Kandidat; a walk that is not stopped appends Kandidat to the tabu
    // list. True when the walk went through every neighbour and none kept the control
    // pairs, so that the search can never move.
    bool Najdi_Okoli_Tabu(Rozvrh& rozvrh, KriteriumVypoctu kriterium);
    // Draws random neighbours of `rozvrh` into Kandidat, each one a step, until one keeps
    // the control pairs; after MezOdmitnuti refused draws in a row (as where no neighbour
    // can keep them) Kandidat is `rozvrh` unchanged.
    void Najdi_Okoli_Simul(const Rozvrh& rozvrh, KriteriumVypoctu kriterium);
    static constexpr int MezOdmitnuti = 1000;

    void Prohod_Nahodne(FrontaStroje& fronta);
    bool Kontrola_Simul(const Rozvrh& rozvrh) const;
    bool Kontrola_Tabu(const Rozvrh& rozvrh) const;

private:
    void spustMetodu();
    void Zapis_prubehu();
    void zacniMetodu(MetodaVypoctu metoda);
    void ukazNejlepsi();
    bool zlepsuje(std::int32_t hodnota) const;
    void prijmiNejlepsi(const Rozvrh& rozvrh, std::int32_t hodnota);
    void pocitejKrok();
    void zaznamenejKrok(std::int32_t hodnota);
    std::int32_t vyhodnotKrok(Rozvrh& rozvrh, KriteriumVypoctu kriterium);
    bool prijmoutHorsi(std::int64_t ztrata, double teplota);

    void nejstrmejsiSpad();
    void nahodnySpad();

    // The enumeration of every order, with its place in it (Vsechny.cpp).
    class VycetVsech;

    template <class Zkus>
    bool projdiOkoli(Rozvrh& rozvrh, Zkus&& zkus);

    PozorovatelBehu& pozorovatel_;
    Hodiny& hodiny_;
    Hodnotitel hodnotitel_;
    std::mt19937 nahoda_;
    std::chrono::steady_clock::duration startMetody_{};
    long long zobrazeneSekundy_ = -1;
    std::string textNejlepsi_ = "0";
    std::string textTrvani_ = "00:00:00";
    std::uint64_t tahuVlaken_ = 0;
    bool optimum_ = false;
    OtiskyFront otiskyFront_;  // the tabu walk's, kept for its storage
};

// Every neighbour of `rozvrh` in the order of the chosen neighbourhood: each is made in
// place, handed to `zkus` with its machine, and undone. The stop test follows every
// neighbour, every first position of the exchange neighbourhood and every machine; true
// when it said stop.
template <class Zkus>
bool BehVypoctu::projdiOkoli(Rozvrh& rozvrh, Zkus&& zkus) {
    for (std::size_t q = 0; q < rozvrh.size(); ++q) {
        FrontaStroje& fronta = rozvrh[q];
        const auto n = static_cast<int>(fronta.size());
        if (parametry.TypSousedstvi == Sousedstvi::VsechnyVetsi) {
            for (int i = 1; i <= n - 1; ++i) {
                for (int j = i + 1; j <= n; ++j) {
                    Prohod(fronta, i, j);
                    zkus(q);
                    Prohod(fronta, i, j);
                    if (Kon_ko())
                        return true;
                }
                if (Kon_ko())
                    return true;
            }
        } else {
            for (int j = 2; j <= n; ++j) {
                posunPrvni(fronta, j);
                zkus(q);
                vratPrvni(fronta, j);
                if (Kon_ko())
                    return true;
            }
        }
        if (Kon_ko())
            return true;
    }
    return false;
}
