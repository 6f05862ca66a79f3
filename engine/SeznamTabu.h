#pragma once
// The tabu list: the schedules chosen by the last (at most 100) completed tabu walks, oldest
// first, each remembered as the IDO sequences of its queues. A schedule is tabu when it
// equals one of them queue by queue and position by position (schedules of one run all have
// the same queues). Every entry carries a fingerprint of its schedule, so a neighbour is
// compared in full only with the entries whose fingerprint it shares.
#include "engine/Model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Fingerprint of a schedule: the sum of the queues' fingerprints, so a walk that changes one
// queue updates it by that queue alone.
std::uint64_t otiskFronty(std::size_t stroj, const FrontaStroje& fronta);
std::uint64_t otiskRozvrhu(const Rozvrh& rozvrh);

// The fingerprints of a schedule's queues and whether each keeps its control pairs, taken
// once before a walk that changes one queue at a time: a neighbour's fingerprint and pair
// check then need only the queue it changed.
class OtiskyFront {
public:
    void zmer(const Rozvrh& rozvrh, const KontrolniSeznam& kontrolni);
    // Whether every queue but `stroj` keeps its pairs.
    bool ostatniDodrzuji(std::size_t stroj) const { return porusenych_ == (pary_[stroj] ? 0u : 1u); }
    // The schedule's fingerprint with the queue `stroj` as `fronta` is now.
    std::uint64_t sFrontou(std::size_t stroj, const FrontaStroje& fronta) const {
        return otisk_ - otisky_[stroj] + otiskFronty(stroj, fronta);
    }

private:
    std::vector<std::uint64_t> otisky_;
    std::vector<char> pary_;
    std::uint64_t otisk_ = 0;
    std::size_t porusenych_ = 0;
};

class SeznamTabu {
public:
    static constexpr std::size_t Delka = 100;

    std::size_t pocet() const { return pocet_; }
    const TabuZaznam& operator[](std::size_t i) const { return zaznamy_[(prvni_ + i) % Delka]; }

    // Appends the order of `rozvrh`, first dropping the oldest entry when Delka are held.
    void pridej(const Rozvrh& rozvrh);
    void vyprazdni() { prvni_ = pocet_ = 0; }

    // Whether `rozvrh`, whose fingerprint is `otisk`, equals an entry.
    bool obsahuje(const Rozvrh& rozvrh, std::uint64_t otisk) const;
    bool obsahuje(const Rozvrh& rozvrh) const { return obsahuje(rozvrh, otiskRozvrhu(rozvrh)); }

private:
    // Entries are overwritten in place, so a long run reuses their storage.
    std::array<TabuZaznam, Delka> zaznamy_;
    std::array<std::uint64_t, Delka> otisky_{};
    std::size_t prvni_ = 0;
    std::size_t pocet_ = 0;
};
