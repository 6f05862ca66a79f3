#include "engine/Hodnoceni.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace {

std::uint64_t klic(std::int32_t idv, std::int32_t poradi) {
    return (std::uint64_t(std::uint32_t(idv)) << 32) | std::uint32_t(poradi);
}

// Multiplicative hashing: the high bits of the product mix every bit of the key.
std::uint64_t rozptyl(std::uint64_t k, int posun) { return (k * 0x9E3779B97F4A7C15ull) >> posun; }

}  // namespace

std::int32_t Hodnotitel::najdiSkupinu(std::int32_t idv, std::int32_t poradi) const {
    if (skupinaKlice_.empty())
        return -1;
    const std::uint64_t k = klic(idv, poradi);
    for (std::uint64_t i = rozptyl(k, posun_);; i = (i + 1) & maska_) {
        if (skupinaKlice_[i] < 0)
            return -1;
        if (klice_[i] == k)
            return skupinaKlice_[i];
    }
}

// Rebuilds the group table from the records of this schedule; runs only when a schedule
// brings a (IDV, Poradi) the table does not know, so in a search only on the first call.
void Hodnotitel::sestavSkupiny(const Rozvrh& rozvrh) {
    std::size_t zaznamu = 0;
    std::int32_t nejvyssiIdo = -1;
    for (const FrontaStroje& fronta : rozvrh) {
        zaznamu += fronta.size();
        for (const TZaznamOperace& z : fronta) nejvyssiIdo = std::max(nejvyssiIdo, z.IDO);
    }
    // Ids as the tables give them run from 1 without many gaps; others go without the cache.
    const auto idu = std::size_t(std::int64_t(nejvyssiIdo) + 1);
    if (idu <= 4 * zaznamu + 1024)
        podleIdo_.assign(idu, {0, -1, -1});
    else
        podleIdo_.clear();
    mimoCache_ = {0, -1, -1};
    const std::size_t kapacita = std::bit_ceil(std::max<std::size_t>(8, 2 * zaznamu));
    klice_.assign(kapacita, 0);
    skupinaKlice_.assign(kapacita, -1);
    maska_ = kapacita - 1;
    posun_ = 64 - std::countr_zero(kapacita);
    pocetSkupin_ = 0;
    for (const FrontaStroje& fronta : rozvrh) {
        for (const TZaznamOperace& z : fronta) {
            const std::uint64_t k = klic(z.IDV, z.Poradi);
            std::uint64_t i = rozptyl(k, posun_);
            while (skupinaKlice_[i] >= 0 && klice_[i] != k) i = (i + 1) & maska_;
            if (skupinaKlice_[i] < 0) {
                klice_[i] = k;
                skupinaKlice_[i] = pocetSkupin_++;
            }
        }
    }
    predchudce_.assign(std::size_t(pocetSkupin_), -1);
    for (std::size_t i = 0; i < kapacita; ++i) {
        if (skupinaKlice_[i] < 0)
            continue;
        const auto idv = static_cast<std::int32_t>(klice_[i] >> 32);
        const auto poradi = static_cast<std::int32_t>(std::uint32_t(klice_[i]));
        if (poradi != std::numeric_limits<std::int32_t>::min())
            predchudce_[std::size_t(skupinaKlice_[i])] = najdiSkupinu(idv, poradi - 1);
    }
}

// The groups of record z, looked up in the table only when its IDO stood for another
// (IDV, Poradi) before; null when the group is unknown.
inline const Hodnotitel::Operace* Hodnotitel::skupinyZaznamu(const TZaznamOperace& z) {
    const std::uint64_t k = klic(z.IDV, z.Poradi);
    Operace& o = std::uint32_t(z.IDO) < podleIdo_.size() ? podleIdo_[std::size_t(z.IDO)] : mimoCache_;
    if (o.klic == k && o.skupina >= 0)
        return &o;
    const std::int32_t g = najdiSkupinu(z.IDV, z.Poradi);
    if (g < 0)
        return nullptr;
    const std::int32_t pred = predchudce_[std::size_t(g)];
    o = {k, g, z.Poradi == 1 ? skupinaBezPredchudce() : pred >= 0 ? pred : skupinaBezZaznamu()};
    return &o;
}

// Whether every record's group is known.
bool Hodnotitel::znaSkupiny(const Rozvrh& rozvrh) {
    for (const FrontaStroje& fronta : rozvrh)
        for (const TZaznamOperace& z : fronta)
            if (!skupinyZaznamu(z))
                return false;
    return true;
}

// Machine m has placed its previous operation (or none yet) and takes up its next one: it is
// visited in `pruchod` when that operation's predecessor is placed, else it waits for the
// predecessor's group.
inline void Hodnotitel::pripravDalsi(std::size_t m, std::uint64_t* pruchod) {
    StavStroje& s = stavy_[m];
    const TZaznamOperace& z = s.zaznamy[s.umisteno];
    const Operace& o = *skupinyZaznamu(z);
    s.skupina = o.skupina;
    s.skupinaPred = o.skupinaPred;
    s.Trvani = z.Trvani;
    const std::uint64_t bit = std::uint64_t(1) << (m % 64);
    const std::uint64_t umistena =
        std::uint64_t(0) - std::uint64_t(skupiny_[std::size_t(o.skupinaPred)].stroj >= 0);
    pruchod[m / 64] |= bit & umistena;
    cekajici_[std::size_t(o.skupinaPred) * slov_ + m / 64] |= bit & ~umistena;
}

// Times machine m's next operation; its predecessor, where it needs one, is placed, and
// the operation is released at the predecessor's end. The machine waits for the release
// when it is free before it. A first operation's group stands placed with end 0, so it
// starts when its machine is free. The record's machine totals are cleared on the way.
[[gnu::always_inline]] inline void Hodnotitel::zapisDalsi(StavStroje& s) const {
    const std::int32_t start = std::max(s.VolnyOd, skupiny_[std::size_t(s.skupinaPred)].konec);
    s.Prostoj += start - s.VolnyOd;
    s.VolnyOd = start + s.Trvani;
    TZaznamOperace& x = s.zaznamy[s.umisteno];
    x.ZacatekOp = start;
    x.KonecOp = s.VolnyOd;
    x.CasStroje = x.ProstojStroje = 0;
}

// Machine m takes up its next operation: ready at once when the predecessor is placed, else
// waiting for it. A second machine waiting for the same group means that two records share
// the group after it.
[[gnu::always_inline]] inline Hodnotitel::Umisteni Hodnotitel::pripravDalsiHned(std::size_t m) {
    StavStroje& s = stavy_[m];
    const TZaznamOperace& z = s.zaznamy[s.umisteno];
    const Operace* o = skupinyZaznamu(z);
    if (o == nullptr)
        return Umisteni::NeznamaSkupina;
    s.skupina = o->skupina;
    s.skupinaPred = o->skupinaPred;
    s.Trvani = z.Trvani;
    StavSkupiny& pred = skupiny_[std::size_t(s.skupinaPred)];
    if (pred.stroj >= 0) {
        pripravene_[pocetPripravenych_++] = static_cast<std::int32_t>(m);
    } else if (s.skupinaPred != skupinaBezZaznamu()) {  // that one is never placed
        if (pred.cekajici >= 0)
            return Umisteni::SkupinaViceZaznamu;
        pred.cekajici = static_cast<std::int32_t>(m);
    }
    return Umisteni::Vse;
}

// Places every operation that can be placed, ready machine after ready machine, as long as
// every group met is known and holds one record.
Hodnotitel::Umisteni Hodnotitel::umistiHned() {
    pocetPripravenych_ = 0;
    for (std::size_t m = 0; m < stavy_.size(); ++m)
        if (stavy_[m].delka > 0)
            if (const Umisteni u = pripravDalsiHned(m); u != Umisteni::Vse)
                return u;
    while (pocetPripravenych_ > 0) {
        const auto m = static_cast<std::size_t>(pripravene_[--pocetPripravenych_]);
        StavStroje& s = stavy_[m];
        StavSkupiny& skupina = skupiny_[std::size_t(s.skupina)];
        if (skupina.stroj >= 0)
            return Umisteni::SkupinaViceZaznamu;
        zapisDalsi(s);
        skupina.stroj = static_cast<std::int32_t>(m);
        skupina.konec = s.VolnyOd;
        if (skupina.cekajici >= 0)
            pripravene_[pocetPripravenych_++] = skupina.cekajici;
        ++umisteno_;
        if (++s.umisteno < s.delka)
            if (const Umisteni u = pripravDalsiHned(m); u != Umisteni::Vse)
                return u;
    }
    return Umisteni::Vse;
}

// Places machine m's next operation in a pass.
inline void Hodnotitel::umisti(std::size_t m) {
    StavStroje& s = stavy_[m];
    zapisDalsi(s);

    // The group's first placed record wakes its waiting machines, those after m in this
    // pass; later records find nobody waiting. The record successors take is the one on
    // the first machine, and on it the last placed.
    std::uint64_t* cekajici = &cekajici_[std::size_t(s.skupina) * slov_];
    const std::size_t slovoM = m / 64;
    for (std::size_t i = 0; i < slovoM; ++i) dalsiPruchod_[i] |= std::exchange(cekajici[i], 0);
    const std::uint64_t poM = ~((std::uint64_t(2) << (m % 64)) - 1);  // m's word: the bits above m
    tentoPruchod_[slovoM] |= cekajici[slovoM] & poM;
    dalsiPruchod_[slovoM] |= cekajici[slovoM] & ~poM;
    cekajici[slovoM] = 0;
    for (std::size_t i = slovoM + 1; i < slov_; ++i) tentoPruchod_[i] |= std::exchange(cekajici[i], 0);
    StavSkupiny& skupina = skupiny_[std::size_t(s.skupina)];
    const auto stroj = static_cast<std::int32_t>(m);
    if (std::uint32_t(stroj) <= std::uint32_t(skupina.stroj)) {  // -1 counts as above every machine
        skupina.stroj = stroj;
        skupina.konec = s.VolnyOd;
    }
    ++umisteno_;
    if (++s.umisteno < s.delka)
        pripravDalsi(m, dalsiPruchod_.data());
}

std::int32_t Hodnotitel::Cas(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    const std::size_t stroju = rozvrh.size();
    stavy_.resize(stroju);
    std::size_t zaznamu = 0;
    for (std::size_t m = 0; m < stroju; ++m) {
        stavy_[m].zaznamy = rozvrh[m].data();
        stavy_[m].delka = static_cast<std::int32_t>(rozvrh[m].size());
        zaznamu += rozvrh[m].size();
    }
    pripravene_.resize(stroju);  // a machine stands there once at most

    // The sweep first; a group it does not know makes the groups of this schedule anew.
    // Whatever it placed before it met a group of several records, the passes place too
    // and time anew.
    zacniUmistovani();
    Umisteni umisteni = umistiHned();
    if (umisteni == Umisteni::NeznamaSkupina) {
        sestavSkupiny(rozvrh);
        zacniUmistovani();
        umisteni = umistiHned();
    }
    if (umisteni == Umisteni::SkupinaViceZaznamu) {
        if (!znaSkupiny(rozvrh))
            sestavSkupiny(rozvrh);
        zacniUmistovani();
        umistiVPruchodech();
    }
    if (umisteno_ != zaznamu) {
        for (FrontaStroje& fronta : rozvrh)
            for (TZaznamOperace& z : fronta) z.CasStroje = z.ProstojStroje = 0;
        return -1;
    }

    std::int32_t vysledek = 0;
    for (std::size_t m = 0; m < stroju; ++m) {
        const StavStroje& s = stavy_[m];
        if (!rozvrh[m].empty()) {
            rozvrh[m].front().CasStroje = s.VolnyOd;
            rozvrh[m].front().ProstojStroje = s.Prostoj;
        }
        if (kriterium == KriteriumVypoctu::CasVyroby)
            vysledek = std::max(vysledek, s.VolnyOd);
        else
            vysledek += s.Prostoj;
    }
    return vysledek;
}

// Nothing placed yet: every machine free at 0 without idle time, no group placed but the one
// that stands for the predecessor of a product's first operation.
void Hodnotitel::zacniUmistovani() {
    for (StavStroje& s : stavy_) s.VolnyOd = s.Prostoj = s.umisteno = 0;
    skupiny_.assign(std::size_t(pocetSkupin_) + 2, {-1, 0, -1});
    skupiny_[std::size_t(skupinaBezPredchudce())].stroj = 0;
    umisteno_ = 0;
}

// Several records share a group: the passes decide which of them a successor takes.
void Hodnotitel::umistiVPruchodech() {
    const std::size_t stroju = stavy_.size();
    slov_ = (stroju + 63) / 64;
    cekajici_.assign(skupiny_.size() * slov_, 0);
    tentoPruchod_.assign(slov_, 0);
    dalsiPruchod_.assign(slov_, 0);
    for (std::size_t m = 0; m < stroju; ++m)
        if (stavy_[m].delka > 0)
            pripravDalsi(m, tentoPruchod_.data());
    for (bool dalsi = slov_ > 0; dalsi;) {
        for (std::size_t i = 0; i < slov_; ++i) {
            while (tentoPruchod_[i] != 0) {
                const auto bit = static_cast<std::size_t>(std::countr_zero(tentoPruchod_[i]));
                tentoPruchod_[i] &= tentoPruchod_[i] - 1;
                umisti(64 * i + bit);
            }
        }
        tentoPruchod_.swap(dalsiPruchod_);
        dalsi =
            std::any_of(tentoPruchod_.begin(), tentoPruchod_.end(), [](std::uint64_t w) { return w != 0; });
    }
}
