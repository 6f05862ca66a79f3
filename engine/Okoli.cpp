// The neighbourhood steps: the full walk of the tabu search and the random draw of random
// descent and annealing, with the admissibility checks they use.
#include "engine/BehVypoctu.h"

void BehVypoctu::Prohod_Nahodne(FrontaStroje& fronta) {
    ::Prohod_Nahodne(fronta, parametry.TypSousedstvi, nahoda_);
}

bool BehVypoctu::Kontrola_Simul(const Rozvrh& rozvrh) const { return dodrzujePary(rozvrh, Kontrolni); }

bool BehVypoctu::Kontrola_Tabu(const Rozvrh& rozvrh) const {
    return !TabuSeznam.obsahuje(rozvrh) && Kontrola_Simul(rozvrh);
}

bool BehVypoctu::Najdi_Okoli_Tabu(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    otiskyFront_.zmer(rozvrh, Kontrolni);
    std::int32_t nejlepsiSoused = -1;
    bool pohybMozny = false;
    const bool zastaveno = projdiOkoli(rozvrh, [&](std::size_t q) {
        if (!otiskyFront_.ostatniDodrzuji(q) ||
            (q < Kontrolni.size() && !dodrzujePary(rozvrh[q], Kontrolni[q])))
            return;
        pohybMozny = true;
        if (TabuSeznam.obsahuje(rozvrh, otiskyFront_.sFrontou(q, rozvrh[q])))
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
