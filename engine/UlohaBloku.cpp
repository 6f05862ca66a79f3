#include "engine/UlohaBloku.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr std::int64_t Nekonecno = std::numeric_limits<std::int64_t>::max();

std::size_t u(std::int32_t i) { return std::size_t(i); }

}  // namespace

std::optional<UlohaBloku> ulohaBloku(const Rozvrh& zadani, const KontrolniSeznam& kontrolni) {
    UlohaBloku uloha;
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> vyrobky;  // IDV -> (Poradi, k)
    std::vector<std::int32_t> ido, poradi;
    uloha.zacatekStroje.push_back(0);
    for (std::size_t s = 0; s < zadani.size(); ++s) {
        for (const TZaznamOperace& z : zadani[s]) {
            const auto k = uloha.pocetOperaci();
            uloha.trvani.push_back(z.Trvani);
            uloha.stroj.push_back(std::int32_t(s));
            vyrobky[z.IDV].emplace_back(z.Poradi, k);
            ido.push_back(z.IDO);
            poradi.push_back(z.Poradi);
        }
        uloha.zacatekStroje.push_back(uloha.pocetOperaci());
    }
    uloha.predVyrobku.assign(uloha.trvani.size(), -1);
    uloha.naslVyrobku.assign(uloha.trvani.size(), -1);
    for (auto& [idv, operace] : vyrobky) {
        std::sort(operace.begin(), operace.end());
        for (std::size_t i = 0; i < operace.size(); ++i) {
            if (operace[i].first != std::int32_t(i) + 1)
                return std::nullopt;  // a gap or a repeat
            if (i > 0) {
                uloha.predVyrobku[u(operace[i].second)] = operace[i - 1].second;
                uloha.naslVyrobku[u(operace[i - 1].second)] = operace[i].second;
            }
        }
    }
    uloha.pocetVyrobku = std::int32_t(vyrobky.size());

    // A pair names two operations of its machine; the first must come earlier in the product.
    for (std::size_t s = 0; s < kontrolni.size() && s < zadani.size(); ++s) {
        const auto najdi = [&](std::int32_t id) {
            for (std::int32_t k = uloha.zacatekStroje[s]; k < uloha.zacatekStroje[s + 1]; ++k)
                if (ido[u(k)] == id)
                    return k;
            return std::int32_t(-1);
        };
        for (const TKontrolniPar& par : kontrolni[s]) {
            const std::int32_t prvni = najdi(par.Prvni), druhy = najdi(par.Druhy);
            if (prvni < 0 || druhy < 0)
                continue;  // a pair of operations not met holds
            if (poradi[u(prvni)] >= poradi[u(druhy)])
                return std::nullopt;
        }
    }
    return uloha;
}

PoradiBloku poradiZadani(const UlohaBloku& uloha) {
    PoradiBloku poradi(u(uloha.pocetOperaci()));
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k) poradi[u(k)] = k;
    return poradi;
}

PoradiBloku poradiPravidlem(const UlohaBloku& uloha) {
    const std::size_t n = u(uloha.pocetOperaci());
    std::vector<std::int32_t> dalsi;  // per product: its next operation to place, -1 when done
    std::vector<std::int64_t> zbyva, pripravenVyrobek;
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k) {
        if (uloha.predVyrobku[u(k)] != -1)
            continue;
        std::int64_t prace = 0;
        for (std::int32_t j = k; j != -1; j = uloha.naslVyrobku[u(j)]) prace += uloha.trvani[u(j)];
        dalsi.push_back(k);
        zbyva.push_back(prace);
        pripravenVyrobek.push_back(0);
    }
    std::vector<std::int64_t> pripravenStroj(u(uloha.pocetStroju()), 0);
    std::vector<std::int32_t> naplneno(u(uloha.pocetStroju()), 0);
    PoradiBloku poradi(n);
    for (std::size_t umisteno = 0; umisteno < n; ++umisteno) {
        std::size_t vybrany = dalsi.size();
        std::int64_t nejdrive = Nekonecno;
        for (std::size_t v = 0; v < dalsi.size(); ++v) {
            if (dalsi[v] == -1)
                continue;
            const std::int64_t zacatek =
                std::max(pripravenVyrobek[v], pripravenStroj[u(uloha.stroj[u(dalsi[v])])]);
            if (zacatek < nejdrive || (zacatek == nejdrive && zbyva[v] > zbyva[vybrany])) {
                nejdrive = zacatek;
                vybrany = v;
            }
        }
        const std::int32_t k = dalsi[vybrany];
        const auto s = u(uloha.stroj[u(k)]);
        poradi[u(uloha.zacatekStroje[s] + naplneno[s]++)] = k;
        pripravenStroj[s] = pripravenVyrobek[vybrany] = nejdrive + uloha.trvani[u(k)];
        zbyva[vybrany] -= uloha.trvani[u(k)];
        dalsi[vybrany] = uloha.naslVyrobku[u(k)];
    }
    return poradi;
}

void rozvrhZPoradi(const UlohaBloku& uloha, const Rozvrh& zadani, const PoradiBloku& poradi, Rozvrh& cil) {
    cil.resize(zadani.size());
    for (std::size_t s = 0; s < zadani.size(); ++s) {
        const std::int32_t zacatek = uloha.zacatekStroje[s];
        cil[s].resize(zadani[s].size());
        for (std::size_t i = 0; i < zadani[s].size(); ++i)
            cil[s][i] = zadani[s][u(poradi[u(zacatek) + i] - zacatek)];
    }
}

std::int64_t dolniMez(const UlohaBloku& uloha, KriteriumVypoctu kriterium) {
    // Release of every operation: the total time of its product's earlier operations.
    std::vector<std::int64_t> uvolneni(u(uloha.pocetOperaci()), 0);
    std::int64_t mez = 0;
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k) {
        if (uloha.predVyrobku[u(k)] != -1)
            continue;
        std::int64_t cas = 0;
        for (std::int32_t j = k; j != -1; j = uloha.naslVyrobku[u(j)]) {
            uvolneni[u(j)] = cas;
            cas += uloha.trvani[u(j)];
        }
        mez = std::max(mez, cas);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> fronta;  // (release, time)
    std::int64_t prostoje = 0;
    for (std::int32_t s = 0; s < uloha.pocetStroju(); ++s) {
        fronta.clear();
        std::int64_t zatizeni = 0;
        for (std::int32_t k = uloha.zacatekStroje[u(s)]; k < uloha.zacatekStroje[u(s) + 1]; ++k) {
            fronta.emplace_back(uvolneni[u(k)], uloha.trvani[u(k)]);
            zatizeni += uloha.trvani[u(k)];
        }
        mez = std::max(mez, zatizeni);
        std::sort(fronta.begin(), fronta.end());
        std::int64_t konec = 0;
        for (const auto& [uvolnena, trvani] : fronta) konec = std::max(konec, uvolnena) + trvani;
        prostoje += konec - zatizeni;
    }
    return kriterium == KriteriumVypoctu::CasVyroby ? mez : prostoje;
}

// Per machine, the places of b's operations read in a's order: every pair out of order is
// counted by a Fenwick tree of the places met so far.
std::int64_t vzdalenostPoradi(const UlohaBloku& uloha, const PoradiBloku& a, const PoradiBloku& b) {
    std::vector<std::int32_t> misto(a.size());
    std::vector<std::int32_t> strom;
    std::int64_t vzdalenost = 0;
    for (std::int32_t s = 0; s < uloha.pocetStroju(); ++s) {
        const std::int32_t zacatek = uloha.zacatekStroje[u(s)];
        const std::int32_t n = uloha.delkaFronty(s);
        for (std::int32_t i = 0; i < n; ++i) misto[u(b[u(zacatek + i)])] = i;
        strom.assign(u(n) + 1, 0);
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t m = misto[u(a[u(zacatek + i)])] + 1;
            std::int32_t mensich = 0;  // of the places met, those before m
            for (std::int32_t j = m; j > 0; j -= j & -j) mensich += strom[u(j)];
            vzdalenost += i - mensich;
            for (std::int32_t j = m; j <= n; j += j & -j) ++strom[u(j)];
        }
    }
    return vzdalenost;
}
