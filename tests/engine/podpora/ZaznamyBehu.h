#pragma once
// Small helpers of the engine tests: records, queue orders, an observer that records what a
// run shows, and a clock the test moves by hand.
#include "engine/Hodiny.h"
#include "engine/Model.h"
#include "engine/Pozorovatel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

inline TZaznamOperace op(std::int32_t ido, std::int32_t idv, std::int32_t trvani, std::int32_t poradi) {
    TZaznamOperace z;
    z.IDO = ido;
    z.IDV = idv;
    z.Trvani = trvani;
    z.Poradi = poradi;
    return z;
}

using Poradi = std::vector<std::vector<std::int32_t>>;

// The IDO order of every queue.
inline Poradi poradi(const Rozvrh& rozvrh) {
    Poradi vysledek;
    for (const FrontaStroje& fronta : rozvrh) {
        vysledek.emplace_back();
        for (const TZaznamOperace& z : fronta) vysledek.back().push_back(z.IDO);
    }
    return vysledek;
}

struct ZaznamovyPozorovatel : PozorovatelBehu {
    std::vector<std::string> nejlepsi, trvani, metody, titulky, zauzleni, optima, zaznamy;
    std::vector<std::pair<int, int>> body;  // (value, step) of every chart point
    std::vector<int> kroky;
    int novychBehu = 0;
    int udalosti = 0;
    std::function<void()> priBodu;  // runs at every chart point
    std::function<bool()> preruseni = [] { return false; };

    void ukazNejlepsi(const std::string& text) override { nejlepsi.push_back(text); }
    void ukazPocetKroku(int pocetKroku) override { kroky.push_back(pocetKroku); }
    void ukazTrvani(const std::string& text) override { trvani.push_back(text); }
    void ukazMetodu(const std::string& titulek) override { metody.push_back(titulek); }
    void ukazTitulekOkna(const std::string& titulek) override { titulky.push_back(titulek); }
    void novyBeh() override { ++novychBehu; }
    void Graf_ukaz(int hodnota, int krok) override {
        body.emplace_back(hodnota, krok);
        if (priBodu)
            priBodu();
    }
    void oznamZauzleni(const std::string& text) override { zauzleni.push_back(text); }
    void oznamOptimum(const std::string& text) override { optima.push_back(text); }
    void zpracujUdalosti() override { ++udalosti; }
    bool Preruseni() override { return preruseni(); }
    void Zapis_do_souboru(const std::string& zaznam) override { zaznamy.push_back(zaznam); }
};

struct RucniHodiny : Hodiny {
    std::chrono::steady_clock::duration cas{std::chrono::hours(1000)};
    std::string denni = "10:00:00";

    std::chrono::steady_clock::duration ted() override { return cas; }
    std::string casDne() override { return denni; }
};
