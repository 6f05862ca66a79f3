// The program's evaluation against the earliest-start production time over every machine
// order of small random job-shop instances: per instance the shortest earliest-start
// production time (the job-shop optimum), the lowest value of the evaluation, and the
// instance itself where the lowest value is above the optimum. The evaluation is never below
// the earliest-start time of the same order; where a machine waits after a product's
// operation, the product's next one waits too, so no order may reach the optimum.
//
//   koldrava_bench_optimum [--zakazek J] [--stroju M] [--instanci N] [--seed S]
//
// Each job visits every machine once in random order with times 1..20; the enumeration
// runs over (J!)^M orders, so keep J and M small (4 x 4: 331,776 orders per instance).
#include "engine/HodnoceniBloku.h"
#include "engine/JobShop.h"
#include "engine/KritickeBloky.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string nahodnaUloha(int zakazek, int stroju, std::mt19937& nahoda) {
    std::string text = std::to_string(zakazek) + " " + std::to_string(stroju) + "\n";
    for (int j = 0; j < zakazek; ++j) {
        std::vector<int> poradi(static_cast<std::size_t>(stroju));
        for (int s = 0; s < stroju; ++s) poradi[std::size_t(s)] = s;
        std::shuffle(poradi.begin(), poradi.end(), nahoda);
        for (int s : poradi)
            text += std::to_string(s) + " " +
                    std::to_string(std::uniform_int_distribution<int>(1, 20)(nahoda)) + " ";
        text += "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int zakazek = 4, stroju = 4, instanci = 20;
    std::uint32_t semeno = 42;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const int hodnota = std::stoi(argv[i + 1]);
        if (a == "--zakazek")
            zakazek = hodnota;
        else if (a == "--stroju")
            stroju = hodnota;
        else if (a == "--instanci")
            instanci = hodnota;
        else if (a == "--seed")
            semeno = std::uint32_t(hodnota);
    }
    std::mt19937 nahoda(semeno);
    int vyssich = 0;
    double soucetMezer = 0, nejvetsiMezera = 0;
    for (int i = 0; i < instanci; ++i) {
        const std::string text = nahodnaUloha(zakazek, stroju, nahoda);
        const Rozvrh zadani = Naplneni_Zaklad(nactiJobShop(text));
        const UlohaBloku uloha = *ulohaBloku(zadani, Naplneni_Kontrolni(zadani));
        HodnoceniBloku hodnoceni(uloha);
        ChuzeBloky chuze(uloha, 0);
        PoradiBloku poradi = poradiZadani(uloha);
        std::int64_t optimum = -1, nejnizsi = -1;
        for (bool dalsi = true; dalsi;) {
            if (chuze.zacni(poradi)) {
                const std::int64_t hodnota = hodnoceni(poradi);
                if (optimum == -1 || chuze.delka() < optimum)
                    optimum = chuze.delka();
                if (nejnizsi == -1 || hodnota < nejnizsi)
                    nejnizsi = hodnota;
            }
            // The next combination: machine after machine, like the digits of a counter.
            dalsi = false;
            for (int s = 0; s < uloha.pocetStroju() && !dalsi; ++s)
                dalsi = std::next_permutation(poradi.begin() + uloha.zacatekStroje[std::size_t(s)],
                                              poradi.begin() + uloha.zacatekStroje[std::size_t(s) + 1]);
        }
        std::printf("instance %2d: optimum %lld, lowest evaluation %lld\n", i, (long long)optimum,
                    (long long)nejnizsi);
        const double mezera = 100.0 * double(nejnizsi - optimum) / double(optimum);
        soucetMezer += mezera;
        nejvetsiMezera = std::max(nejvetsiMezera, mezera);
        if (nejnizsi > optimum) {
            ++vyssich;
            std::printf("%s", text.c_str());
        }
    }
    std::printf("# %d of %d instances (%d x %d): the lowest evaluation is above the optimum\n", vyssich,
                instanci, zakazek, stroju);
    std::printf("# gap of the lowest evaluation to the optimum: mean %.2f %%, largest %.2f %%\n",
                soucetMezer / instanci, nejvetsiMezera);
}
