#include "HodnoceniBloku.h"

#include <algorithm>

namespace {

std::size_t u(std::int32_t i) { return std::size_t(i); }

}  // namespace

HodnoceniBloku::HodnoceniBloku(const UlohaBloku& uloha)
    : uloha_(uloha),
      soucetDo_(u(uloha.pocetOperaci())),
      umisteno_(u(uloha.pocetOperaci())),
      stroje_(u(std::max(0, uloha.pocetStroju()))) {}

std::int64_t HodnoceniBloku::operator()(const PoradiBloku& poradi) {
    const std::int32_t stroju = uloha_.pocetStroju();
    const std::int32_t* zacatek = uloha_.zacatekStroje.data();
    std::fill(stroje_.begin(), stroje_.end(), Stroj{0, 0, 0});
    std::fill(umisteno_.begin(), umisteno_.end(), 0);
    std::int32_t umisteno = 0;
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        for (std::int32_t s = 0; s < stroju; ++s) {
            Stroj& m = stroje_[u(s)];
            if (m.umisteno == zacatek[s + 1] - zacatek[s])
                continue;
            const std::int32_t x = poradi[u(zacatek[s] + m.umisteno)];
            const std::int32_t y = uloha_.predVyrobku[u(x)];
            if (y != -1 && !umisteno_[u(y)])
                continue;
            const std::int64_t uvolneni =
                y == -1 ? m.volnyOd : stroje_[u(uloha_.stroj[u(y)])].prostoj + soucetDo_[u(y)];
            if (uvolneni > m.volnyOd) {
                m.prostoj += uvolneni - m.volnyOd;
                m.volnyOd = uvolneni;
            }
            m.volnyOd += uloha_.trvani[u(x)];
            soucetDo_[u(x)] = m.volnyOd - m.prostoj;
            umisteno_[u(x)] = 1;
            ++m.umisteno;
            ++umisteno;
            dalsi = true;
        }
    }
    if (umisteno != uloha_.pocetOperaci())
        return -1;
    std::int64_t delka = 0;
    for (const Stroj& m : stroje_) delka = std::max(delka, m.volnyOd);
    return delka;
}
