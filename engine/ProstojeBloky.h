#pragma once
// The total idle time as the objective of the critical-block walk. A machine's idle time is
// its end (that of its last operation) less its load, so the walk lowers the sum of the
// machines' ends. Each end has its own critical path, from the machine's last operation back
// to time 0; together they are the critical tree whose blocks give the moves. Each operation
// has one tail per machine: the longest time from its end to that machine's end, or none
// when no path leads there.
//
// A move's estimate adds up the estimated change of every machine's end. For a machine that
// the moved stretch cannot reach the end stays; for the others the longest path through the
// stretch is estimated from the old heads before it and the old tails after it, and the end
// stays at least as it was when no longest path to it led through the stretch.
#include "engine/KritickeBloky.h"

class CilProstoju final : public CilBloku {
public:
    explicit CilProstoju(const UlohaBloku& uloha);

    void prepocitej(GrafBloku& graf) override;
    void sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) override;
    void kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) override;

    // Tail of `op` to the end of machine `stroj`; below 0 when no path leads there.
    std::int64_t ocas(std::int32_t op, std::int32_t stroj) const {
        return ocasy_[std::size_t(op) * std::size_t(stroju_) + std::size_t(stroj)];
    }

private:
    const std::int64_t* radek(std::int32_t op) const {
        return ocasy_.data() + std::size_t(op) * std::size_t(stroju_);
    }
    std::int64_t odhadni(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud, std::int32_t kam);

    const UlohaBloku& uloha_;
    std::int32_t stroju_;
    std::vector<std::int64_t> ocasy_;  // per operation, per machine
    std::vector<std::int64_t> konce_;  // the machines' ends, when the neighbourhood was made
    std::vector<std::int32_t> cesta_;
    // Scratch of the estimate: heads of the moved stretch, and per machine the tail below
    // the place reached and the longest paths through the stretch before and after.
    std::vector<std::int64_t> odhadHlav_, zbytek_, pred_, po_;
};
