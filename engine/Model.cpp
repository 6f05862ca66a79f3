#include "engine/Model.h"

KontrolniSeznam Naplneni_Kontrolni(const Rozvrh& zadani) {
    KontrolniSeznam kontrolni;
    kontrolni.reserve(zadani.size());
    for (const FrontaStroje& fronta : zadani) {
        std::vector<TKontrolniPar>& pary = kontrolni.emplace_back();
        for (std::size_t a = 0; a + 1 < fronta.size(); ++a) {
            for (std::size_t b = a + 1; b < fronta.size(); ++b) {
                if (fronta[b].IDV == fronta[a].IDV) {
                    pary.push_back({fronta[a].IDO, fronta[b].IDO});
                    break;
                }
            }
        }
    }
    return kontrolni;
}
