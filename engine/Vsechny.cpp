// Every schedule there is: every order of the first machine's queue combined with every
// order of the second's, and so on (the first machine varies slowest), without any check;
// a deadlocked schedule is evaluated and never taken. Kandidat is built one position at a
// time; a stop returns through every level at once.
#include "BehVypoctu.h"

void BehVypoctu::Vsechny() {
    zacniMetodu(MetodaVypoctu::Vsechny);
    Kandidat.clear();
    Kandidat.reserve(Aktualni.size());
    hloubka_ = 0;
    pozice_.assign(Aktualni.size() + 1, 0);
    delky_.assign(Aktualni.size() + 1, 0);
    if (!Aktualni.empty())
        DalsiStroj();
}

// Opens the next machine. A machine without operations has one order, the empty one.
void BehVypoctu::DalsiStroj() {
    const std::size_t d = ++hloubka_;
    Kandidat.emplace_back().reserve(Aktualni[d - 1].size());
    pozice_[d] = 0;
    delky_[d] = Aktualni[d - 1].size();
    if (delky_[d] == 0)
        Po_fronte(d);
    else
        DalsiPozice(d);
    if (Kon_ko())
        return;
    Kandidat.pop_back();
    --hloubka_;
}

// Fills the next position of machine d's queue with each operation not yet in it, in the
// order of the queue handed over.
void BehVypoctu::DalsiPozice(std::size_t d) {
    const std::size_t p = ++pozice_[d];
    Kandidat[d - 1].emplace_back();
    for (const TZaznamOperace& s : Aktualni[d - 1]) {
        FrontaStroje& fronta = Kandidat[d - 1];
        bool pouzita = false;
        for (std::size_t i = 0; i + 1 < p && !pouzita; ++i) pouzita = fronta[i].IDO == s.IDO;
        if (pouzita)
            continue;
        TZaznamOperace& z = fronta[p - 1];
        z.IDO = s.IDO;
        z.IDV = s.IDV;
        z.Trvani = s.Trvani;
        z.Poradi = s.Poradi;
        z.CasStroje = s.CasStroje;
        z.ProstojStroje = s.ProstojStroje;
        if (p < delky_[d])
            DalsiPozice(d);
        else
            Po_fronte(d);
        if (Kon_ko())
            return;
    }
    Kandidat[d - 1].pop_back();
    --pozice_[d];
}

// Machine d's queue is complete: go on with the next machine, or evaluate the schedule.
void BehVypoctu::Po_fronte(std::size_t d) {
    if (d < Aktualni.size())
        DalsiStroj();
    else
        Vyhodnot_uplny();
}

void BehVypoctu::Vyhodnot_uplny() {
    const std::int32_t hodnota = vyhodnotKrok(Kandidat, Kriterium);
    if (zlepsuje(hodnota))
        prijmiNejlepsi(Kandidat, hodnota);
}
