#include "Hodnoceni.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

std::uint64_t klic(std::int32_t idv, std::int32_t poradi) {
    return (std::uint64_t(std::uint32_t(idv)) << 32) | std::uint32_t(poradi);
}

std::uint64_t rozptyl(std::uint64_t k) { return k * 0x9E3779B97F4A7C15ull; }

}  // namespace

std::int32_t Hodnotitel::najdiSkupinu(std::int32_t idv, std::int32_t poradi) const {
    if (skupinaKlice_.empty()) return -1;
    const std::uint64_t k = klic(idv, poradi);
    for (std::uint64_t i = rozptyl(k) & maska_;; i = (i + 1) & maska_) {
        if (skupinaKlice_[i] < 0) return -1;
        if (klice_[i] == k) return skupinaKlice_[i];
    }
}

// Rebuilds the group table from the records of this schedule; runs only when a schedule
// brings a (IDV, Poradi) the table does not know, so in a search only on the first call.
void Hodnotitel::sestavSkupiny(const Rozvrh& rozvrh) {
    std::size_t zaznamu = 0;
    for (const FrontaStroje& fronta : rozvrh) zaznamu += fronta.size();
    const std::size_t kapacita = std::bit_ceil(std::max<std::size_t>(8, 2 * zaznamu));
    klice_.assign(kapacita, 0);
    skupinaKlice_.assign(kapacita, -1);
    maska_ = kapacita - 1;
    pocetSkupin_ = 0;
    for (const FrontaStroje& fronta : rozvrh) {
        for (const TZaznamOperace& z : fronta) {
            const std::uint64_t k = klic(z.IDV, z.Poradi);
            std::uint64_t i = rozptyl(k) & maska_;
            while (skupinaKlice_[i] >= 0 && klice_[i] != k) i = (i + 1) & maska_;
            if (skupinaKlice_[i] < 0) {
                klice_[i] = k;
                skupinaKlice_[i] = pocetSkupin_++;
            }
        }
    }
    predchudce_.assign(std::size_t(pocetSkupin_), -1);
    for (std::size_t i = 0; i < kapacita; ++i) {
        if (skupinaKlice_[i] < 0) continue;
        const auto idv = static_cast<std::int32_t>(klice_[i] >> 32);
        const auto poradi = static_cast<std::int32_t>(std::uint32_t(klice_[i]));
        if (poradi != std::numeric_limits<std::int32_t>::min())
            predchudce_[std::size_t(skupinaKlice_[i])] = najdiSkupinu(idv, poradi - 1);
    }
}

// Clears the machine totals, lays out the flat arrays and gives every record its group;
// false when a record's group is unknown.
bool Hodnotitel::priradSkupiny(const Rozvrh& rozvrh) {
    std::size_t index = 0;
    for (std::size_t m = 0; m < rozvrh.size(); ++m) {
        const FrontaStroje& fronta = rozvrh[m];
        stavy_[m] = {0, 0, 0, static_cast<std::int32_t>(index)};
        std::int32_t soucet = 0;
        soucetDob_[index + m] = 0;
        for (const TZaznamOperace& z : fronta) {
            const std::int32_t g = najdiSkupinu(z.IDV, z.Poradi);
            if (g < 0) return false;
            skupina_[index] = g;
            soucet += z.Trvani;
            ++index;
            soucetDob_[index + m] = soucet;
        }
    }
    return true;
}

// Tries to place the next operation of machine m; false when its predecessor is not placed.
bool Hodnotitel::umistiDalsi(Rozvrh& rozvrh, std::size_t m) {
    StavStroje& s = stavy_[m];
    TZaznamOperace& x = rozvrh[m][std::size_t(s.umisteno)];
    const std::size_t index = std::size_t(s.zacatek + s.umisteno);
    std::int32_t uvolneni = s.VolnyOd;
    if (x.Poradi != 1) {
        const std::int32_t skupinaPredchudce = predchudce_[std::size_t(skupina_[index])];
        if (skupinaPredchudce < 0) return false;
        const Umisteni predchudce = umisteni_[std::size_t(skupinaPredchudce)];
        if (predchudce.stroj < 0) return false;
        const StavStroje& k = stavy_[std::size_t(predchudce.stroj)];
        const std::size_t soucty = std::size_t(k.zacatek + predchudce.stroj);
        const std::int32_t dobaPo = soucetDob_[soucty + std::size_t(k.umisteno)] -
                                    soucetDob_[soucty + std::size_t(predchudce.pozice) + 1];
        uvolneni = k.VolnyOd - dobaPo;
    }
    std::int32_t start = s.VolnyOd;
    if (s.VolnyOd <= uvolneni) {
        s.Prostoj += uvolneni - s.VolnyOd;
        start = uvolneni;
    }
    s.VolnyOd = start + x.Trvani;
    x.ZacatekOp = start;
    x.KonecOp = s.VolnyOd;

    Umisteni& skupina = umisteni_[std::size_t(skupina_[index])];
    const auto stroj = static_cast<std::int32_t>(m);
    if (skupina.stroj < 0 || stroj <= skupina.stroj) skupina = {stroj, s.umisteno};
    ++s.umisteno;
    return true;
}

std::int32_t Hodnotitel::Cas(Rozvrh& rozvrh, std::int32_t kriterium) {
    std::size_t zaznamu = 0;
    for (FrontaStroje& fronta : rozvrh) {
        zaznamu += fronta.size();
        for (TZaznamOperace& z : fronta) z.CasStroje = z.ProstojStroje = 0;
    }
    stavy_.resize(rozvrh.size());
    skupina_.resize(zaznamu);
    soucetDob_.resize(zaznamu + rozvrh.size());
    if (!priradSkupiny(rozvrh)) {
        sestavSkupiny(rozvrh);
        priradSkupiny(rozvrh);
    }
    umisteni_.assign(std::size_t(pocetSkupin_), {-1, 0});

    aktivni_.clear();
    for (std::size_t m = 0; m < rozvrh.size(); ++m)
        if (!rozvrh[m].empty()) aktivni_.push_back(static_cast<std::uint32_t>(m));
    for (bool umisteno = true; umisteno && !aktivni_.empty();) {
        umisteno = false;
        std::size_t zustava = 0;
        for (std::size_t i = 0; i < aktivni_.size(); ++i) {
            const std::size_t m = aktivni_[i];
            if (umistiDalsi(rozvrh, m)) umisteno = true;
            if (std::size_t(stavy_[m].umisteno) < rozvrh[m].size()) aktivni_[zustava++] = aktivni_[i];
        }
        aktivni_.resize(zustava);
    }
    if (!aktivni_.empty()) return -1;

    std::int32_t vysledek = 0;
    for (std::size_t m = 0; m < rozvrh.size(); ++m) {
        const StavStroje& s = stavy_[m];
        if (!rozvrh[m].empty()) {
            rozvrh[m].front().CasStroje = s.VolnyOd;
            rozvrh[m].front().ProstojStroje = s.Prostoj;
        }
        if (kriterium == 1)
            vysledek = std::max(vysledek, s.VolnyOd);
        else
            vysledek += s.Prostoj;
    }
    return vysledek;
}
