#pragma once
// The total production time as the objective of the critical-block walk: one tail per
// operation (the longest time from its end to the end of the schedule) and one critical path,
// from the operation that ends last back to time 0.
#include "engine/KritickeBloky.h"

class CilDelky final : public CilBloku {
public:
    explicit CilDelky(const UlohaBloku& uloha);

    void prepocitej(GrafBloku& graf) override;
    void sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) override;
    void kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) override;

    std::int64_t ocas(std::int32_t op) const { return ocas_[std::size_t(op)]; }

private:
    void kritickaCesta(const GrafBloku& graf);
    std::int64_t odhadni(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud, std::int32_t kam);

    const UlohaBloku& uloha_;
    std::vector<std::int64_t> ocas_;
    std::vector<std::int32_t> cesta_;
    std::vector<std::int64_t> odhadHlav_;  // scratch of the estimate
};
