#pragma once
// The total idle time as the objective of the critical-block walk. A machine's idle time is
// its end (that of its last operation) less its load, so the walk lowers the sum of the
// machines' ends. Each end has its own critical path, from the machine's last operation back
// to time 0; together they are the critical tree whose blocks give the moves. Each operation
// has one tail per machine: the longest time from its end to that machine's end, or none
// when no path leads there.
//
// Tails are brought up to date only where they can have changed: an operation whose machine
// successor is another than when its tails were last computed, and the predecessors of
// operations whose tails did change.
//
// A move's estimate adds up the estimated change of the ends whose critical paths run
// through the moved stretch: the longest path through the stretch, from the old heads before
// it and the old tails after it. Every other end keeps its critical path, so it cannot get
// shorter; the estimate counts it as it is. The few best estimated moves are then evaluated
// exactly (CilBloku::zpresni): the estimate only ranks the moves for that, and the walk sees
// exact values where it matters most.
#include "engine/KritickeBloky.h"

class CilProstoju final : public CilBloku {
public:
    explicit CilProstoju(const UlohaBloku& uloha);

    void prepocitej(GrafBloku& graf) override;
    void sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) override;
    void zpresni(GrafBloku& graf, std::vector<TahBloku>& tahy) override;
    void kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) override;

    // Tail of `op` to the end of machine `stroj`; below 0 when no path leads there.
    std::int64_t ocas(std::int32_t op, std::int32_t stroj) const { return radek(op)[stroj]; }

private:
    const std::int32_t* radek(std::int32_t op) const { return ocasy_.data() + std::size_t(op) * sirka_; }
    void strom(const GrafBloku& graf);
    void hlavyPoTahu(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud, std::int32_t kam);
    std::int64_t odhadni(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud, std::int32_t kam);

    const UlohaBloku& uloha_;
    std::int32_t stroju_;
    // Tails per operation, per machine, in rows padded to whole groups of columns. The input
    // check keeps the sum of all times within 32 bits, and so every tail; "no path" is far
    // enough below 0 that the times of a path added to it keep it there.
    std::size_t sirka_;
    std::vector<std::int32_t> ocasy_;
    // Per machine the row of its end itself: 0 to that machine, no path to the others.
    std::vector<std::int32_t> konecStroje_;
    // Per operation the machine successor its tails were computed with (-2: never), and the
    // round of recomputing in which its tails last changed.
    std::vector<std::int32_t> naslPriOcasech_;
    std::vector<std::uint32_t> zmenaOcasu_;
    std::uint32_t obnova_ = 0;

    std::vector<std::int64_t> konce_;  // the machines' ends, when the neighbourhood was made
    // The critical tree: per operation, in words of 64 machines, the machines whose critical
    // path runs through it; valid for operations whose stamp is the neighbourhood's.
    std::size_t slov_;
    std::vector<std::uint64_t> cestyPres_;
    std::vector<std::uint32_t> razitkoStromu_;
    std::uint32_t okoli_ = 0;
    std::vector<std::int32_t> cesta_;
    struct Blok {
        std::int32_t stroj, a, b;
        bool prvni, posledni;
    };
    std::vector<Blok> bloky_;
    std::vector<std::uint64_t> klice_;
    // Scratch of the estimate: the machines whose paths run through the stretch (as bits and as
    // a list), heads of the moved stretch, and per listed machine the longest path through the
    // stretch after the move.
    std::vector<std::uint64_t> pres_;
    std::vector<std::int32_t> dotcene_;
    std::vector<std::int64_t> odhadHlav_, po_;
    std::size_t presnychTahu_;
    std::vector<std::size_t> vybrane_;  // the moves evaluated exactly, best estimate first
};
