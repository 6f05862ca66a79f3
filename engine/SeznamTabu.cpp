#include "engine/SeznamTabu.h"

#include "engine/Tahy.h"

namespace {

std::uint64_t promichej(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

bool stejne(const TabuZaznam& zaznam, const Rozvrh& rozvrh) {
    if (zaznam.size() != rozvrh.size())
        return false;
    for (std::size_t m = 0; m < rozvrh.size(); ++m) {
        if (zaznam[m].size() != rozvrh[m].size())
            return false;
        for (std::size_t p = 0; p < rozvrh[m].size(); ++p)
            if (zaznam[m][p] != rozvrh[m][p].IDO)
                return false;
    }
    return true;
}

}  // namespace

std::uint64_t otiskFronty(std::size_t stroj, const FrontaStroje& fronta) {
    std::uint64_t otisk = 0;
    for (std::size_t p = 0; p < fronta.size(); ++p)
        otisk +=
            promichej((std::uint64_t(stroj) << 48) ^ (std::uint64_t(p) << 32) ^ std::uint32_t(fronta[p].IDO));
    return otisk;
}

void OtiskyFront::zmer(const Rozvrh& rozvrh, const KontrolniSeznam& kontrolni) {
    otisky_.resize(rozvrh.size());
    pary_.resize(rozvrh.size());
    otisk_ = 0;
    porusenych_ = 0;
    for (std::size_t q = 0; q < rozvrh.size(); ++q) {
        otisky_[q] = otiskFronty(q, rozvrh[q]);
        otisk_ += otisky_[q];
        pary_[q] = q >= kontrolni.size() || dodrzujePary(rozvrh[q], kontrolni[q]);
        if (!pary_[q])
            ++porusenych_;
    }
}

std::uint64_t otiskRozvrhu(const Rozvrh& rozvrh) {
    std::uint64_t otisk = 0;
    for (std::size_t m = 0; m < rozvrh.size(); ++m) otisk += otiskFronty(m, rozvrh[m]);
    return otisk;
}

void SeznamTabu::pridej(const Rozvrh& rozvrh) {
    if (pocet_ == Delka) {
        prvni_ = (prvni_ + 1) % Delka;
        --pocet_;
    }
    const std::size_t misto = (prvni_ + pocet_) % Delka;
    TabuZaznam& zaznam = zaznamy_[misto];
    zaznam.resize(rozvrh.size());
    for (std::size_t m = 0; m < rozvrh.size(); ++m) {
        zaznam[m].resize(rozvrh[m].size());
        for (std::size_t p = 0; p < rozvrh[m].size(); ++p) zaznam[m][p] = rozvrh[m][p].IDO;
    }
    otisky_[misto] = otiskRozvrhu(rozvrh);
    ++pocet_;
}

bool SeznamTabu::obsahuje(const Rozvrh& rozvrh, std::uint64_t otisk) const {
    for (std::size_t i = 0; i < pocet_; ++i) {
        const std::size_t misto = (prvni_ + i) % Delka;
        if (otisky_[misto] == otisk && stejne(zaznamy_[misto], rozvrh))
            return true;
    }
    return false;
}
