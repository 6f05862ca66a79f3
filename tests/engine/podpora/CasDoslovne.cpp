#include "tests/engine/podpora/CasDoslovne.h"

#include <vector>

namespace {

struct TStavStroje {
    std::int32_t VolnyOd;
    std::int32_t Zbyva;
    std::int32_t Prostoj;
};

bool Konec(const std::vector<TStavStroje>& stavy) {
    for (const TStavStroje& s : stavy)
        if (s.Zbyva != 0)
            return false;
    return true;
}

}  // namespace

std::int32_t CasDoslovne(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    for (FrontaStroje& fronta : rozvrh) {
        for (TZaznamOperace& z : fronta) {
            z.CasStroje = 0;
            z.ProstojStroje = 0;
        }
    }
    std::vector<TStavStroje> stavy;
    for (const FrontaStroje& fronta : rozvrh)
        stavy.push_back({0, static_cast<std::int32_t>(fronta.size()), 0});

    const std::size_t n = rozvrh.size();
    bool umisteno = true;
    while (umisteno) {
        umisteno = false;
        for (std::size_t m = 0; m < n; ++m) {
            if (stavy[m].Zbyva == 0)
                continue;
            const auto delka = static_cast<std::int32_t>(rozvrh[m].size());
            TZaznamOperace& x = rozvrh[m][std::size_t(delka - stavy[m].Zbyva)];
            std::int32_t r = 0;
            bool nalezen = false;
            if (x.Poradi == 1) {
                r = stavy[m].VolnyOd;
                nalezen = true;
            } else {
                for (std::size_t k = 0; k < n && !nalezen; ++k) {
                    const auto umistenych = static_cast<std::int32_t>(rozvrh[k].size()) - stavy[k].Zbyva;
                    for (std::int32_t p = umistenych - 1; p >= 0; --p) {
                        const TZaznamOperace& y = rozvrh[k][std::size_t(p)];
                        if (y.IDV == x.IDV && y.Poradi + 1 == x.Poradi) {
                            r = y.KonecOp;
                            nalezen = true;
                            break;
                        }
                    }
                }
            }
            if (!nalezen)
                continue;
            std::int32_t start;
            if (stavy[m].VolnyOd > r) {
                start = stavy[m].VolnyOd;
            } else {
                stavy[m].Prostoj += r - stavy[m].VolnyOd;
                start = r;
            }
            stavy[m].VolnyOd = start + x.Trvani;
            x.ZacatekOp = start;
            x.KonecOp = stavy[m].VolnyOd;
            stavy[m].Zbyva -= 1;
            umisteno = true;
        }
    }
    if (!Konec(stavy))
        return -1;
    std::int32_t vysledek = 0;
    for (std::size_t m = 0; m < n; ++m) {
        if (!rozvrh[m].empty()) {
            rozvrh[m][0].CasStroje = stavy[m].VolnyOd;
            rozvrh[m][0].ProstojStroje = stavy[m].Prostoj;
        }
        if (kriterium == KriteriumVypoctu::CasVyroby) {
            if (stavy[m].VolnyOd > vysledek)
                vysledek = stavy[m].VolnyOd;
        } else {
            vysledek += stavy[m].Prostoj;
        }
    }
    return vysledek;
}
