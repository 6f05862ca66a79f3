#include "engine/DelkaBloky.h"

#include <algorithm>

namespace {
std::size_t u(std::int32_t i) { return std::size_t(i); }
}  // namespace

CilDelky::CilDelky(const UlohaBloku& uloha) : uloha_(uloha) {
    ocas_.resize(u(uloha.pocetOperaci()));
    odhadHlav_.resize(u(uloha.pocetOperaci()));
    cesta_.reserve(u(uloha.pocetOperaci()));
}

void CilDelky::prepocitej(GrafBloku& graf) {
    const std::vector<std::int32_t>& topo = graf.topo();
    for (std::int32_t i = graf.ocasyNeplatneDo(); i >= 0; --i) {
        const std::int32_t k = topo[u(i)];
        std::int64_t t = 0;
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1)
            t = ocas_[u(d)] + uloha_.trvani[u(d)];
        if (const std::int32_t d = graf.naslStroje(k); d != -1)
            t = std::max(t, ocas_[u(d)] + uloha_.trvani[u(d)]);
        ocas_[u(k)] = t;
    }
    graf.ocasyPrepocteny();
}

// From the first machine whose last operation ends last.
void CilDelky::kritickaCesta(const GrafBloku& graf) {
    const std::int64_t delka = graf.delka();
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
        if (const std::int32_t k = graf.posledni(s); k != -1 && graf.konec(k) == delka) {
            graf.cestaDo(k, cesta_);
            return;
        }
    cesta_.clear();
}

std::int64_t CilDelky::odhadni(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud,
                               std::int32_t kam) {
    const std::int32_t delkaFronty = uloha_.delkaFronty(stroj);
    const std::int32_t od = std::min(odkud, kam), po = std::max(odkud, kam);
    // The operation at new position i of the stretch od..po.
    const auto nove = [&](std::int32_t i) {
        if (odkud < kam)
            return graf.naPozici(stroj, i == po ? odkud : i + 1);
        return graf.naPozici(stroj, i == od ? odkud : i - 1);
    };
    std::int64_t konec = od > 0 ? graf.konec(graf.naPozici(stroj, od - 1)) : 0;
    for (std::int32_t i = od; i <= po; ++i) {
        const std::int32_t k = nove(i);
        std::int64_t h = konec;
        if (const std::int32_t p = uloha_.predVyrobku[u(k)]; p != -1)
            h = std::max(h, graf.konec(p));
        odhadHlav_[u(i - od)] = h;
        konec = h + uloha_.trvani[u(k)];
    }
    std::int64_t zbytek = 0;
    if (po + 1 < delkaFronty) {
        const std::int32_t d = graf.naPozici(stroj, po + 1);
        zbytek = ocas_[u(d)] + uloha_.trvani[u(d)];
    }
    std::int64_t odhad = 0;
    for (std::int32_t i = po; i >= od; --i) {
        const std::int32_t k = nove(i);
        std::int64_t t = zbytek;
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1)
            t = std::max(t, ocas_[u(d)] + uloha_.trvani[u(d)]);
        odhad = std::max(odhad, odhadHlav_[u(i - od)] + uloha_.trvani[u(k)] + t);
        zbytek = t + uloha_.trvani[u(k)];
    }
    return odhad;
}

void CilDelky::sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) {
    tahy.clear();
    kritickaCesta(graf);
    blokyCesty(graf, cesta_, [&](std::int32_t s, std::int32_t a, std::int32_t b, bool prvni, bool posledni) {
        tahyBloku(s, a, b, prvni, posledni, [&](std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
            tahy.push_back({stroj, odkud, kam, odhadni(graf, stroj, odkud, kam)});
        });
    });
}

void CilDelky::kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) {
    prvni.clear();
    kritickaCesta(graf);
    for (std::size_t i = 0; i + 1 < cesta_.size(); ++i)
        if (graf.naslStroje(cesta_[i]) == cesta_[i + 1])
            prvni.push_back(cesta_[i]);
}
