#include "engine/ElitaBloku.h"

#include <algorithm>
#include <limits>

CestaKCili::CestaKCili(const UlohaBloku& uloha) : uloha_(uloha) {
    mistoCile_.resize(std::size_t(uloha.pocetOperaci()));
    dvojice_.reserve(std::size_t(uloha.pocetOperaci()));
}

void CestaKCili::nastavCil(const PoradiBloku& cil) {
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
        for (std::int32_t i = 0; i < uloha_.delkaFronty(s); ++i)
            mistoCile_[std::size_t(cil[std::size_t(uloha_.zacatekStroje[std::size_t(s)] + i)])] = i;
}

bool CestaKCili::krok(GrafBloku& graf, std::mt19937& nahoda) {
    dvojice_.clear();
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
        for (std::int32_t i = 0; i + 1 < uloha_.delkaFronty(s); ++i)
            if (mistoCile_[std::size_t(graf.naPozici(s, i))] >
                mistoCile_[std::size_t(graf.naPozici(s, i + 1))])
                dvojice_.push_back(graf.naPozici(s, i));
    while (!dvojice_.empty()) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, dvojice_.size() - 1)(nahoda);
        const std::int32_t k = dvojice_[i];
        if (graf.posun(uloha_.stroj[std::size_t(k)], graf.pozice(k), graf.pozice(k) + 1))
            return true;
        dvojice_[i] = dvojice_.back();
        dvojice_.pop_back();
    }
    return false;
}

ElitaBloku::ElitaBloku(const UlohaBloku& uloha, std::size_t velikost)
    : uloha_(uloha),
      velikost_(std::max<std::size_t>(velikost, 1)),
      blizko_(std::max(1, uloha.pocetOperaci() / 10)) {
    clenove_.reserve(velikost_);
}

void ElitaBloku::nabidni(const PoradiBloku& poradi, std::int64_t hodnota) {
    const std::lock_guard<std::mutex> z(zamek_);
    if (nejlepsiHodnota_.load(std::memory_order_relaxed) == -1 ||
        hodnota < nejlepsiHodnota_.load(std::memory_order_relaxed)) {
        nejlepsi_ = poradi;
        nejlepsiHodnota_.store(hodnota, std::memory_order_release);
    }
    const auto nejhorsi = std::max_element(
        clenove_.begin(), clenove_.end(), [](const Clen& a, const Clen& b) { return a.hodnota < b.hodnota; });
    if (clenove_.size() == velikost_ && hodnota >= nejhorsi->hodnota)
        return;
    std::size_t nejblizsi = clenove_.size();
    std::int64_t vzdalenost = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < clenove_.size(); ++i) {
        const std::int64_t d = vzdalenostPoradi(uloha_, poradi, clenove_[i].poradi);
        if (d < vzdalenost) {
            vzdalenost = d;
            nejblizsi = i;
        }
    }
    if (vzdalenost < blizko_) {
        if (hodnota < clenove_[nejblizsi].hodnota)
            clenove_[nejblizsi] = {poradi, hodnota};
        return;
    }
    if (clenove_.size() < velikost_)
        clenove_.push_back({poradi, hodnota});
    else
        *nejhorsi = {poradi, hodnota};
}

void ElitaBloku::nabidniOptimum(const PoradiBloku& poradi, std::int64_t hodnota) {
    nabidni(poradi, hodnota);
    optimum_.store(true, std::memory_order_release);
}

std::int64_t ElitaBloku::nejlepsi(PoradiBloku& cil) const {
    const std::lock_guard<std::mutex> z(zamek_);
    cil = nejlepsi_;
    return nejlepsiHodnota_.load(std::memory_order_relaxed);
}

bool ElitaBloku::vyber(std::mt19937& nahoda, double sanceCesty, PoradiBloku& a, PoradiBloku& b) const {
    const std::lock_guard<std::mutex> z(zamek_);
    if (clenove_.size() >= 2 && std::uniform_real_distribution<double>(0, 1)(nahoda) < sanceCesty) {
        const auto nahodny = [&](std::size_t pocet) {
            return std::uniform_int_distribution<std::size_t>(0, pocet - 1)(nahoda);
        };
        const std::size_t i = nahodny(clenove_.size());
        std::size_t j = nahodny(clenove_.size() - 1);
        j += j >= i;
        a = clenove_[i].poradi;
        b = clenove_[j].poradi;
        return true;
    }
    vyberJedenZamceno(nahoda, a);
    return false;
}

void ElitaBloku::vyberJeden(std::mt19937& nahoda, PoradiBloku& a) const {
    const std::lock_guard<std::mutex> z(zamek_);
    vyberJedenZamceno(nahoda, a);
}

void ElitaBloku::prevezmi(const ElitaBloku& jina) {
    const std::vector<Clen> clenove = jina.clenove();
    vyprazdni();
    for (const Clen& c : clenove) nabidni(c.poradi, c.hodnota);
}

void ElitaBloku::vyprazdni() {
    const std::lock_guard<std::mutex> z(zamek_);
    clenove_.clear();
}

void ElitaBloku::vyberJedenZamceno(std::mt19937& nahoda, PoradiBloku& a) const {
    if (std::uniform_int_distribution<int>(0, 1)(nahoda) == 0)
        a = std::min_element(clenove_.begin(), clenove_.end(), [](const Clen& x, const Clen& y) {
                return x.hodnota < y.hodnota;
            })->poradi;
    else
        a = clenove_[std::uniform_int_distribution<std::size_t>(0, clenove_.size() - 1)(nahoda)].poradi;
}

std::vector<ElitaBloku::Clen> ElitaBloku::clenove() const {
    const std::lock_guard<std::mutex> z(zamek_);
    return clenove_;
}
