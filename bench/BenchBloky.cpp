// Tabu search over critical blocks on the shipped job-shop instances: per instance the best
// production time, its gap to the best known value and the time it was reached at, and the
// moves per second, for a fixed time per instance.
//
//   koldrava_bench_bloky [--cas S] [--vlakna N] [--seed N] [--pomer] [INSTANCE...]
//
// --vlakna 0 takes one walk per core. --pomer measures instead, on one instance of each size,
// the moves per second of the search against evaluating every neighbour of each of its
// steps in full, both in one run.
#include "engine/BehVypoctu.h"
#include "engine/Hodnoceni.h"
#include "engine/JobShop.h"
#include "engine/KritickeBloky.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef KOLDRAVA_JSSP
#error "KOLDRAVA_JSSP: the folder of the shipped instances"
#endif

namespace {

using Hodiny = std::chrono::steady_clock;

struct Instance {
    std::string jmeno;
    int zakazek = 0, stroju = 0;
    long long nejlepsi = 0;
    std::string druh;
};

std::vector<Instance> seznam() {
    std::ifstream f(std::string(KOLDRAVA_JSSP) + "/nejlepsi.txt");
    std::vector<Instance> instance;
    for (std::string radek; std::getline(f, radek);) {
        if (radek.empty() || radek[0] == '#')
            continue;
        std::istringstream s(radek);
        Instance i;
        s >> i.jmeno >> i.zakazek >> i.stroju >> i.nejlepsi >> i.druh;
        instance.push_back(i);
    }
    return instance;
}

std::string obsah(const std::string& jmeno) {
    std::ifstream f(std::string(KOLDRAVA_JSSP) + "/" + jmeno);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Stops the run after the given time and remembers when the best value last changed.
class MericBehu final : public TichyPozorovatel {
public:
    explicit MericBehu(double sekund) : start_(Hodiny::now()), limit_(sekund) {}
    void ukazNejlepsi(const std::string&) override { dosazeno = ubehlo(); }
    bool Preruseni() override { return ubehlo() >= limit_; }
    double ubehlo() const { return std::chrono::duration<double>(Hodiny::now() - start_).count(); }
    double dosazeno = 0;

private:
    Hodiny::time_point start_;
    double limit_;
};

struct Vysledek {
    long long hodnota;
    double dosazeno;
    double tahuZaSekundu;
};

Vysledek spust(const Instance& instance, double sekund, int vlaken, std::uint32_t semeno) {
    MericBehu meric(sekund);
    ParametryBehu p;
    p.ZvolenaMetoda = MetodaVypoctu::Tabu;
    p.TypSousedstvi = Sousedstvi::KritickeBloky;
    p.PocetVlaken = vlaken;
    p.HledanyCas = std::int32_t(instance.druh == "upper" ? 0 : instance.nejlepsi);
    p.PouzitHledanyCas = instance.druh != "upper";  // an optimum cannot be beaten
    p.semeno = semeno;
    BehVypoctu beh(Naplneni_Zaklad(nactiJobShop(obsah(instance.jmeno))), p, meric);
    beh.spust();
    const double trvani = meric.ubehlo();
    return {beh.NejlepsiHodnota, meric.dosazeno,
            double(std::uint64_t(beh.PocetKroku) + beh.tahuVlaken()) / trvani};
}

// Moves per second of the search, and of the same walk when each step also evaluates every
// neighbour in full with the program's evaluation (what a search without estimates does).
void pomer(const Instance& instance, double sekund) {
    const VstupniTabulky vstup = nactiJobShop(obsah(instance.jmeno));
    const Rozvrh zadani = Naplneni_Zaklad(vstup);
    const UlohaBloku uloha = *ulohaBloku(zadani, Naplneni_Kontrolni(zadani));
    ChuzeBloky chuze(uloha, 1);
    chuze.zacni(poradiPravidlem(uloha));
    const auto start = Hodiny::now();
    std::uint64_t tahu = 0;
    while (std::chrono::duration<double>(Hodiny::now() - start).count() < sekund) {
        chuze.krok();
        ++tahu;
    }
    const double rychle = double(tahu) / std::chrono::duration<double>(Hodiny::now() - start).count();

    Hodnotitel hodnotitel;
    Rozvrh soused;
    std::uint64_t pomalychTahu = 0, sousedu = 0;
    const auto start2 = Hodiny::now();
    while (std::chrono::duration<double>(Hodiny::now() - start2).count() < sekund) {
        const std::vector<TahBloku> tahy = chuze.sousede();
        for (const TahBloku& tah : tahy) {
            PoradiBloku poradi = chuze.poradi();
            auto* fronta = poradi.data() + uloha.zacatekStroje[std::size_t(tah.stroj)];
            if (tah.odkud < tah.kam)
                std::rotate(fronta + tah.odkud, fronta + tah.odkud + 1, fronta + tah.kam + 1);
            else
                std::rotate(fronta + tah.kam, fronta + tah.odkud, fronta + tah.odkud + 1);
            rozvrhZPoradi(uloha, zadani, poradi, soused);
            hodnotitel.Cas(soused, KriteriumVypoctu::CasVyroby);
            ++sousedu;
        }
        chuze.krok();
        ++pomalychTahu;
    }
    const double pomalu =
        double(pomalychTahu) / std::chrono::duration<double>(Hodiny::now() - start2).count();
    std::printf(
        "%-6s %3dx%-3d tahu/s %10.0f  s uplnym vyhodnocenim sousedu %8.1f  pomer %7.1f  (sousedu na tah "
        "%.1f)\n",
        instance.jmeno.c_str(), instance.zakazek, instance.stroju, rychle, pomalu, rychle / pomalu,
        double(sousedu) / double(pomalychTahu));
}

}  // namespace

int main(int argc, char** argv) {
    double sekund = 10;
    int vlaken = 1;
    std::uint32_t semeno = 1;
    bool merPomer = false;
    std::vector<std::string> vybrane;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cas" && i + 1 < argc)
            sekund = std::stod(argv[++i]);
        else if (a == "--vlakna" && i + 1 < argc)
            vlaken = std::stoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            semeno = std::uint32_t(std::stoul(argv[++i]));
        else if (a == "--pomer")
            merPomer = true;
        else
            vybrane.push_back(a);
    }
    std::vector<Instance> instance;
    for (const Instance& i : seznam())
        if (vybrane.empty() || std::find(vybrane.begin(), vybrane.end(), i.jmeno) != vybrane.end())
            instance.push_back(i);

    if (merPomer) {
        std::map<std::pair<int, int>, int> velikosti;
        for (const Instance& i : instance)
            if (!velikosti[{i.zakazek, i.stroju}]++)
                pomer(i, sekund);
        return 0;
    }
    std::printf("# %g s per instance, %d walk(s) (0 = one per core), seed %u\n", sekund, vlaken, semeno);
    std::printf("%-6s %8s %-7s %8s %7s %8s %10s\n", "inst", "size", "known", "value", "gap%", "reached",
                "moves/s");
    // Per group: the sum of the gaps and the count.
    struct Skupina {
        double mezera = 0;
        int pocet = 0;
    };
    std::map<std::string, Skupina> skupiny;
    for (const Instance& i : instance) {
        const Vysledek v = spust(i, sekund, vlaken, semeno);
        const auto mezera = [&](long long x) { return 100.0 * double(x - i.nejlepsi) / double(i.nejlepsi); };
        std::printf("%-6s %4dx%-3d %7lld%s %8lld %7.2f %7.2fs %10.0f\n", i.jmeno.c_str(), i.zakazek, i.stroju,
                    i.nejlepsi, i.druh == "optimum" ? " " : (i.druh == "upper" ? "u" : "l"), v.hodnota,
                    mezera(v.hodnota), v.dosazeno, v.tahuZaSekundu);
        std::fflush(stdout);
        const bool taillard = i.jmeno.rfind("ta", 0) == 0;
        for (const std::string& jmeno :
             {taillard ? "ta " + std::to_string(i.zakazek) + "x" + std::to_string(i.stroju) : "other",
              std::string(taillard ? "ta all" : "")}) {
            if (jmeno.empty())
                continue;
            Skupina& skupina = skupiny[jmeno];
            skupina.mezera += mezera(v.hodnota);
            ++skupina.pocet;
        }
    }
    std::printf("# mean gap in %% (instances)\n");
    for (const auto& [jmeno, s] : skupiny)
        std::printf("#   %-10s %6.2f  (%d)\n", jmeno.c_str(), s.mezera / s.pocet, s.pocet);
}
