#include "tests/engine/podpora/Ulohy.h"

#include "engine/Hodnoceni.h"

#include <algorithm>
#include <numeric>

Rozvrh ctvercovaUloha(int stroju, int vyrobku, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    std::uniform_int_distribution<std::int32_t> doba(1, 99);
    Rozvrh uloha(static_cast<std::size_t>(stroju));
    std::vector<int> poradiStroju(static_cast<std::size_t>(stroju));
    std::int32_t ido = 0;
    for (std::int32_t v = 1; v <= vyrobku; ++v) {
        std::iota(poradiStroju.begin(), poradiStroju.end(), 0);
        std::shuffle(poradiStroju.begin(), poradiStroju.end(), nahoda);
        for (std::int32_t k = 0; k < stroju; ++k) {
            TZaznamOperace z;
            z.IDO = ++ido;
            z.IDV = v;
            z.Trvani = doba(nahoda);
            z.Poradi = k + 1;
            uloha[std::size_t(poradiStroju[std::size_t(k)])].push_back(z);
        }
    }
    return uloha;
}

std::vector<Rozvrh> proveditelneRozvrhy(const Rozvrh& uloha, int pocet, int rozestup, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    Hodnotitel hodnotitel;
    std::vector<Rozvrh> rozvrhy{uloha};
    Rozvrh r = uloha;
    for (int krok = 1; static_cast<int>(rozvrhy.size()) < pocet;) {
        FrontaStroje& fronta = r[std::uniform_int_distribution<std::size_t>(0, r.size() - 1)(nahoda)];
        if (fronta.size() < 2)
            continue;
        std::uniform_int_distribution<std::size_t> pozice(0, fronta.size() - 1);
        const std::size_t a = pozice(nahoda), b = pozice(nahoda);
        std::swap(fronta[a], fronta[b]);
        if (hodnotitel.Cas(r, KriteriumVypoctu::CasVyroby) == -1)
            std::swap(fronta[a], fronta[b]);
        else if (krok++ % rozestup == 0)
            rozvrhy.push_back(r);
    }
    return rozvrhy;
}

VstupniTabulky ctvercoveZadani(int stroju, int vyrobku, std::uint32_t semeno) {
    const Rozvrh uloha = ctvercovaUloha(stroju, vyrobku, semeno);
    VstupniTabulky zadani;
    for (std::int32_t m = 1; m <= stroju; ++m) zadani.stroje.push_back({m, "S" + std::to_string(m), 0});
    for (std::int32_t v = 1; v <= vyrobku; ++v) zadani.vyrobky.push_back({v, "V" + std::to_string(v), 1});
    for (std::size_t q = 0; q < uloha.size(); ++q)
        for (const TZaznamOperace& z : uloha[q])
            zadani.operace.push_back(
                {z.IDO, std::int32_t(q + 1), z.IDV, z.Trvani, "O" + std::to_string(z.IDO), z.Poradi});
    return zadani;
}
