#include "engine/ProstojeBloky.h"

#include <algorithm>
#include <tuple>

namespace {

std::size_t u(std::int32_t i) { return std::size_t(i); }

// No path: far enough below 0 that adding the times of a whole schedule keeps it there.
constexpr std::int64_t Zadny = -(std::int64_t(1) << 62);

}  // namespace

CilProstoju::CilProstoju(const UlohaBloku& uloha) : uloha_(uloha), stroju_(uloha.pocetStroju()) {
    const std::size_t n = u(uloha.pocetOperaci());
    ocasy_.resize(n * u(stroju_));
    konce_.resize(u(stroju_));
    cesta_.reserve(n);
    odhadHlav_.resize(n);
    zbytek_.resize(u(stroju_));
    pred_.resize(u(stroju_));
    po_.resize(u(stroju_));
}

void CilProstoju::prepocitej(GrafBloku& graf) {
    const std::vector<std::int32_t>& topo = graf.topo();
    const std::size_t m = u(stroju_);
    for (std::int32_t i = graf.ocasyNeplatneDo(); i >= 0; --i) {
        const std::int32_t k = topo[u(i)];
        std::int64_t* r = ocasy_.data() + u(k) * m;
        std::fill(r, r + m, Zadny);
        for (const std::int32_t d : {graf.naslStroje(k), uloha_.naslVyrobku[u(k)]}) {
            if (d == -1)
                continue;
            const std::int64_t* rd = radek(d);
            const std::int64_t p = uloha_.trvani[u(d)];
            for (std::size_t j = 0; j < m; ++j) r[j] = std::max(r[j], rd[j] + p);
        }
        if (graf.naslStroje(k) == -1)
            r[u(uloha_.stroj[u(k)])] = std::max<std::int64_t>(r[u(uloha_.stroj[u(k)])], 0);
    }
    graf.ocasyPrepocteny();
}

std::int64_t CilProstoju::odhadni(const GrafBloku& graf, std::int32_t stroj, std::int32_t odkud,
                                  std::int32_t kam) {
    const std::size_t m = u(stroju_);
    const std::int32_t od = std::min(odkud, kam), po = std::max(odkud, kam);
    const auto nove = [&](std::int32_t i) {
        if (odkud < kam)
            return graf.naPozici(stroj, i == po ? odkud : i + 1);
        return graf.naPozici(stroj, i == od ? odkud : i - 1);
    };
    std::int64_t konec = od > 0 ? graf.konec(graf.naPozici(stroj, od - 1)) : 0;
    std::fill(pred_.begin(), pred_.end(), Zadny);
    for (std::int32_t i = od; i <= po; ++i) {
        const std::int32_t k = nove(i);
        std::int64_t h = konec;
        if (const std::int32_t p = uloha_.predVyrobku[u(k)]; p != -1)
            h = std::max(h, graf.konec(p));
        odhadHlav_[u(i - od)] = h;
        konec = h + uloha_.trvani[u(k)];
        // The longest paths through the stretch as it stands, to every machine's end.
        const std::int64_t* r = radek(k);
        const std::int64_t e = graf.konec(k);
        for (std::size_t j = 0; j < m; ++j) pred_[j] = std::max(pred_[j], e + r[j]);
    }
    if (po + 1 < uloha_.delkaFronty(stroj)) {
        const std::int32_t d = graf.naPozici(stroj, po + 1);
        const std::int64_t* r = radek(d);
        for (std::size_t j = 0; j < m; ++j) zbytek_[j] = r[j] + uloha_.trvani[u(d)];
    } else {
        std::fill(zbytek_.begin(), zbytek_.end(), Zadny);
        zbytek_[u(stroj)] = 0;
    }
    std::fill(po_.begin(), po_.end(), Zadny);
    for (std::int32_t i = po; i >= od; --i) {
        const std::int32_t k = nove(i);
        const std::int64_t e = odhadHlav_[u(i - od)] + uloha_.trvani[u(k)];
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1) {
            const std::int64_t* r = radek(d);
            const std::int64_t p = uloha_.trvani[u(d)];
            for (std::size_t j = 0; j < m; ++j) zbytek_[j] = std::max(zbytek_[j], r[j] + p);
        }
        for (std::size_t j = 0; j < m; ++j) {
            po_[j] = std::max(po_[j], e + zbytek_[j]);
            zbytek_[j] += uloha_.trvani[u(k)];
        }
    }
    std::int64_t zmena = 0;
    for (std::size_t j = 0; j < m; ++j) {
        if (pred_[j] < 0)
            continue;  // the stretch does not reach this machine's end
        const std::int64_t nyni = konce_[j];
        zmena += (pred_[j] >= nyni ? po_[j] : std::max(nyni, po_[j])) - nyni;
    }
    return zmena;
}

void CilProstoju::sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) {
    tahy.clear();
    for (std::int32_t s = 0; s < stroju_; ++s) {
        const std::int32_t k = graf.posledni(s);
        konce_[u(s)] = k == -1 ? 0 : graf.konec(k);
        if (k == -1)
            continue;
        graf.cestaDo(k, cesta_);
        blokyCesty(graf, cesta_,
                   [&](std::int32_t stroj, std::int32_t a, std::int32_t b, bool prvni, bool posledni) {
                       tahyBloku(stroj, a, b, prvni, posledni,
                                 [&](std::int32_t t, std::int32_t odkud, std::int32_t kam) {
                                     tahy.push_back({t, odkud, kam, 0});
                                 });
                   });
    }
    // The paths share their beginnings: each move once.
    const auto klic = [](const TahBloku& t) { return std::tie(t.stroj, t.odkud, t.kam); };
    std::sort(tahy.begin(), tahy.end(),
              [&](const TahBloku& a, const TahBloku& b) { return klic(a) < klic(b); });
    tahy.erase(std::unique(tahy.begin(), tahy.end(),
                           [&](const TahBloku& a, const TahBloku& b) { return klic(a) == klic(b); }),
               tahy.end());
    const std::int64_t prostoje = graf.prostoje();
    for (TahBloku& tah : tahy) tah.odhad = prostoje + odhadni(graf, tah.stroj, tah.odkud, tah.kam);
}

void CilProstoju::kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) {
    prvni.clear();
    for (std::int32_t s = 0; s < stroju_; ++s) {
        if (const std::int32_t k = graf.posledni(s); k != -1) {
            graf.cestaDo(k, cesta_);
            for (std::size_t i = 0; i + 1 < cesta_.size(); ++i)
                if (graf.naslStroje(cesta_[i]) == cesta_[i + 1])
                    prvni.push_back(cesta_[i]);
        }
    }
}
