// Every schedule there is: every order of the first machine's queue combined with every
// order of the second's, and so on (the first machine varies slowest), without any check;
// a deadlocked schedule is evaluated and never taken. Kandidat is built one position at a
// time; a stop returns through every level at once.
#include "engine/BehVypoctu.h"

// The enumeration's place: per open machine (from 1), its filled positions and its length.
class BehVypoctu::VycetVsech {
public:
    explicit VycetVsech(BehVypoctu& beh)
        : beh_(beh), pozice_(beh.Aktualni.size() + 1, 0), delky_(beh.Aktualni.size() + 1, 0) {}
    void DalsiStroj();

private:
    void DalsiPozice(std::size_t d);
    void poFronte(std::size_t d);

    BehVypoctu& beh_;
    std::size_t hloubka_ = 0;
    std::vector<std::size_t> pozice_;
    std::vector<std::size_t> delky_;
};

void BehVypoctu::Vsechny() {
    zacniMetodu(MetodaVypoctu::Vsechny);
    Kandidat.clear();
    Kandidat.reserve(Aktualni.size());
    if (!Aktualni.empty())
        VycetVsech(*this).DalsiStroj();
}

// Opens the next machine. A machine without operations has one order, the empty one.
void BehVypoctu::VycetVsech::DalsiStroj() {
    const std::size_t d = ++hloubka_;
    beh_.Kandidat.emplace_back().reserve(beh_.Aktualni[d - 1].size());
    pozice_[d] = 0;
    delky_[d] = beh_.Aktualni[d - 1].size();
    if (delky_[d] == 0)
        poFronte(d);
    else
        DalsiPozice(d);
    if (beh_.Kon_ko())
        return;
    beh_.Kandidat.pop_back();
    --hloubka_;
}

// Fills the next position of machine d's queue with each operation not yet in it, in the
// order of the queue handed over.
void BehVypoctu::VycetVsech::DalsiPozice(std::size_t d) {
    const std::size_t p = ++pozice_[d];
    beh_.Kandidat[d - 1].emplace_back();
    for (const TZaznamOperace& s : beh_.Aktualni[d - 1]) {
        FrontaStroje& fronta = beh_.Kandidat[d - 1];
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
            poFronte(d);
        if (beh_.Kon_ko())
            return;
    }
    beh_.Kandidat[d - 1].pop_back();
    --pozice_[d];
}

// Machine d's queue is complete: go on with the next machine, or evaluate the schedule.
void BehVypoctu::VycetVsech::poFronte(std::size_t d) {
    if (d < beh_.Aktualni.size()) {
        DalsiStroj();
        return;
    }
    const std::int32_t hodnota = beh_.vyhodnotKrok(beh_.Kandidat, beh_.parametry.Kriterium);
    if (beh_.zlepsuje(hodnota))
        beh_.prijmiNejlepsi(beh_.Kandidat, hodnota);
}
