// The neighbourhood steps: the full walk of the tabu search and the random draw of random
// descent and annealing, with the admissibility checks they use.
#include "BehVypoctu.h"

void BehVypoctu::Prohod_Nahodne(FrontaStroje& fronta) { ::Prohod_Nahodne(fronta, TypSousedstvi, nahoda_); }

bool BehVypoctu::Kontrola_Simul(const Rozvrh& rozvrh) const { return Dodrzuje_pary(rozvrh, Kontrolni); }

bool BehVypoctu::Kontrola_Tabu(const Rozvrh& rozvrh) const {
    return !TabuSeznam.obsahuje(rozvrh) && Kontrola_Simul(rozvrh);
}

// The walk changes one queue at a time, so the fingerprint and the pair check of the other
// queues are taken once, before it.
bool BehVypoctu::Najdi_Okoli_Tabu(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    const std::size_t stroju = rozvrh.size();
    otiskyFront_.resize(stroju);
    paryFront_.resize(stroju);
    std::uint64_t otisk = 0;
    std::size_t porusenychFront = 0;
    for (std::size_t q = 0; q < stroju; ++q) {
        otiskyFront_[q] = Otisk_fronty(q, rozvrh[q]);
        otisk += otiskyFront_[q];
        paryFront_[q] = q >= Kontrolni.size() || Dodrzuje_pary(rozvrh[q], Kontrolni[q]);
        if (!paryFront_[q])
            ++porusenychFront;
    }

    std::int32_t nejlepsiSoused = -1;
    bool pohybMozny = false;
    const bool zastaveno = Projdi_okoli(rozvrh, [&](std::size_t q) {
        const bool jinePary = porusenychFront == (paryFront_[q] ? 0u : 1u);
        if (!jinePary || (q < Kontrolni.size() && !Dodrzuje_pary(rozvrh[q], Kontrolni[q])))
            return;
        pohybMozny = true;
        if (TabuSeznam.obsahuje(rozvrh, otisk - otiskyFront_[q] + Otisk_fronty(q, rozvrh[q])))
            return;
        const std::int32_t hodnota = vyhodnotKrok(rozvrh, kriterium);
        if (nejlepsiSoused == -1 || (hodnota != -1 && hodnota < nejlepsiSoused)) {
            Kopie(Kandidat, rozvrh);
            nejlepsiSoused = hodnota;
        }
    });
    if (zastaveno)
        return false;
    TabuSeznam.pridej(Kandidat);
    return !pohybMozny;
}

void BehVypoctu::Najdi_Okoli_Simul(const Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    for (int odmitnuto = 0;;) {
        pocitejKrok();
        Kopie(Kandidat, rozvrh);
        if (!Kandidat.empty()) {
            const auto posledni = static_cast<int>(Kandidat.size()) - 1;
            FrontaStroje& fronta =
                Kandidat[std::size_t(std::uniform_int_distribution<int>(0, posledni)(nahoda_))];
            if (fronta.size() == 2)
                Prohod(fronta, 1, 2);
            else if (fronta.size() >= 3)
                Prohod_Nahodne(fronta);
        }
        zaznamenejKrok(Cas(Kandidat, kriterium));
        if (Kontrola_Simul(Kandidat))
            return;
        if (++odmitnuto == MezOdmitnuti) {
            Kopie(Kandidat, rozvrh);
            Cas(Kandidat, kriterium);
            return;
        }
    }
}
