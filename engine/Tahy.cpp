#include "engine/Tahy.h"

#include <algorithm>
#include <utility>

void Prohod(FrontaStroje& fronta, int a, int b) {
    std::swap(fronta[std::size_t(a - 1)], fronta[std::size_t(b - 1)]);
}

void posunPrvni(FrontaStroje& fronta, int j) {
    std::rotate(fronta.begin(), fronta.begin() + 1, fronta.begin() + j);
}

void vratPrvni(FrontaStroje& fronta, int j) {
    std::rotate(fronta.begin(), fronta.begin() + (j - 1), fronta.begin() + j);
}

void Prohod_Nahodne(FrontaStroje& fronta, Sousedstvi sousedstvi, std::mt19937& nahoda) {
    const auto n = static_cast<int>(fronta.size());
    if (n < 2)
        return;
    if (sousedstvi == Sousedstvi::VsechnyVetsi) {
        std::uniform_int_distribution<int> pozice(1, n);
        const int i = pozice(nahoda);
        int j = pozice(nahoda);
        while (j == i) j = pozice(nahoda);
        Prohod(fronta, i, j);
    } else {
        const int j = std::uniform_int_distribution<int>(1, n - 1)(nahoda);
        if (j > 1)
            posunPrvni(fronta, j);
    }
}

bool dodrzujePary(const FrontaStroje& fronta, const std::vector<TKontrolniPar>& pary) {
    for (const TKontrolniPar& par : pary) {
        for (const TZaznamOperace& z : fronta) {
            if (z.IDO == par.Prvni)
                break;
            if (z.IDO == par.Druhy)
                return false;
        }
    }
    return true;
}

bool dodrzujePary(const Rozvrh& rozvrh, const KontrolniSeznam& kontrolni) {
    for (std::size_t m = 0; m < rozvrh.size() && m < kontrolni.size(); ++m)
        if (!dodrzujePary(rozvrh[m], kontrolni[m]))
            return false;
    return true;
}
