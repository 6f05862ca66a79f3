// Tabu search over critical blocks on the shipped job-shop instances, for a fixed time per
// instance: per instance the value found, its gap to the best known value (production time)
// or to the lower bound (idle time), the time it was first reached, and the moves per second.
// For idle time also simulated annealing's value after the same time, with the dialog's
// parameters and one thread, and the ratio of the two.
//
//   koldrava_bench_bloky [--cas S] [--vlakna N] [--seed N] [--kriterium cas|prostoje]
//                        [--pomer | --velke] [INSTANCE...]
//
// --vlakna 0 takes one walk per core. Idle time is measured on the instances of 10 x 10 to
// 30 x 20 unless named. --pomer measures instead, on one instance of each size, the moves
// per second of one walk against evaluating every neighbour of each of its steps in full,
// both in one run. --velke runs generated workshops of 300 x 30 and 1000 x 20: when the run
// shows its first schedule of the search, its value against the lower bound, and the moves
// per second of one walk that does not stop at the bound.
#include "engine/BehVypoctu.h"
#include "engine/GrafBloku.h"
#include "engine/Hodnoceni.h"
#include "engine/JobShop.h"
#include "engine/KritickeBloky.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef KOLDRAVA_JSSP
#error "KOLDRAVA_JSSP: the folder of the shipped instances"
#endif

namespace {

using Hodiny = std::chrono::steady_clock;

double sekundOd(Hodiny::time_point start) {
    return std::chrono::duration<double>(Hodiny::now() - start).count();
}

struct Instance {
    std::string jmeno;
    int zakazek = 0, stroju = 0;
    long long nejlepsi = 0;
    std::string druh;
    std::string text;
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
        std::ifstream soubor(std::string(KOLDRAVA_JSSP) + "/" + i.jmeno);
        std::stringstream obsah;
        obsah << soubor.rdbuf();
        i.text = obsah.str();
        instance.push_back(i);
    }
    return instance;
}

// A workshop of Taillard's kind: every job visits every machine once in a random order, for
// 1 to 99 seconds each.
std::string nahodnaDilna(int zakazek, int stroju, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    std::string text = std::to_string(zakazek) + " " + std::to_string(stroju) + "\n";
    std::vector<int> poradi(static_cast<std::size_t>(stroju));
    for (int z = 0; z < zakazek; ++z) {
        for (int s = 0; s < stroju; ++s) poradi[std::size_t(s)] = s;
        std::shuffle(poradi.begin(), poradi.end(), nahoda);
        for (int s : poradi)
            text += std::to_string(s) + " " +
                    std::to_string(std::uniform_int_distribution<int>(1, 99)(nahoda)) + " ";
        text += "\n";
    }
    return text;
}

// Stops the run after the given time and remembers when the best value last changed and
// when the search showed its first schedule (the second value shown: the first is the start
// schedule's).
class MericBehu final : public TichyPozorovatel {
public:
    explicit MericBehu(double sekund) : start_(Hodiny::now()), limit_(sekund) {}
    void ukazNejlepsi(const std::string&) override {
        dosazeno = sekundOd(start_);
        if (++ukazano_ == 2)
            prvni = dosazeno;
    }
    bool Preruseni() override { return sekundOd(start_) >= limit_; }
    double ubehlo() const { return sekundOd(start_); }
    double dosazeno = 0;
    double prvni = -1;

private:
    Hodiny::time_point start_;
    double limit_;
    int ukazano_ = 0;
};

struct Vysledek {
    long long hodnota;
    double dosazeno;
    double tahuZaSekundu;
    double prvni;
    bool optimum;
};

Vysledek spust(const std::string& text, MetodaVypoctu metoda, KriteriumVypoctu kriterium, double sekund,
               int vlaken, std::uint32_t semeno, std::optional<long long> hledany) {
    MericBehu meric(sekund);
    ParametryBehu p;
    p.ZvolenaMetoda = metoda;
    p.TypSousedstvi = metoda == MetodaVypoctu::Tabu ? Sousedstvi::KritickeBloky : Sousedstvi::VsechnyVetsi;
    p.Kriterium = kriterium;
    p.PocetVlaken = vlaken;
    p.Teplota = 100;  // the dialog's annealing parameters
    p.PocetIteraci = 10;
    p.HledanyCas = std::int32_t(hledany.value_or(0));
    p.PouzitHledanyCas = hledany.has_value();
    p.semeno = semeno;
    BehVypoctu beh(Naplneni_Zaklad(nactiJobShop(text)), p, meric);
    beh.spust();
    const double trvani = meric.ubehlo();
    return {beh.NejlepsiHodnota, meric.dosazeno,
            double(std::uint64_t(beh.PocetKroku) + beh.tahuVlaken()) / trvani, meric.prvni,
            beh.dosazenoOptima()};
}

UlohaBloku uloha(const std::string& text) {
    const Rozvrh zadani = Naplneni_Zaklad(nactiJobShop(text));
    return *ulohaBloku(zadani, Naplneni_Kontrolni(zadani));
}

// Moves per second of one walk for `sekund`, from the dispatching rule's order; for idle
// time without the production-time moves it starts with, so that its own moves are counted.
double tahuZaSekundu(const UlohaBloku& u, KriteriumVypoctu kriterium, double sekund) {
    ChuzeBloky chuze(u, kriterium, 1);
    chuze.tahuPredbehu = 0;
    chuze.zacni(poradiPravidlem(u));
    const auto start = Hodiny::now();
    std::uint64_t tahu = 0;
    while (sekundOd(start) < sekund && chuze.krok()) ++tahu;
    return double(tahu) / sekundOd(start);
}

// The same walk, when each step also evaluates every neighbour in full with the program's
// evaluation (what a search without estimates does), against the walk alone.
void pomer(const Instance& instance, KriteriumVypoctu kriterium, double sekund) {
    const Rozvrh zadani = Naplneni_Zaklad(nactiJobShop(instance.text));
    const UlohaBloku u = uloha(instance.text);
    const double rychle = tahuZaSekundu(u, kriterium, sekund);

    ChuzeBloky chuze(u, kriterium, 1);
    chuze.tahuPredbehu = 0;
    chuze.zacni(poradiPravidlem(u));
    Hodnotitel hodnotitel;
    Rozvrh soused;
    std::uint64_t pomalychTahu = 0, sousedu = 0;
    const auto start = Hodiny::now();
    while (sekundOd(start) < sekund) {
        const std::vector<TahBloku> tahy = chuze.sousede();
        for (const TahBloku& tah : tahy) {
            PoradiBloku poradi = chuze.poradi();
            auto* fronta = poradi.data() + u.zacatekStroje[std::size_t(tah.stroj)];
            if (tah.odkud < tah.kam)
                std::rotate(fronta + tah.odkud, fronta + tah.odkud + 1, fronta + tah.kam + 1);
            else
                std::rotate(fronta + tah.kam, fronta + tah.odkud, fronta + tah.odkud + 1);
            rozvrhZPoradi(u, zadani, poradi, soused);
            hodnotitel.Cas(soused, kriterium);
            ++sousedu;
        }
        if (!chuze.krok())
            break;
        ++pomalychTahu;
    }
    const double pomalu = double(pomalychTahu) / sekundOd(start);
    std::printf(
        "%-6s %3dx%-3d moves/s %10.0f  with every neighbour evaluated in full %8.1f  ratio %7.1f  "
        "(neighbours per move %.1f)\n",
        instance.jmeno.c_str(), instance.zakazek, instance.stroju, rychle, pomalu, rychle / pomalu,
        double(sousedu) / double(std::max<std::uint64_t>(pomalychTahu, 1)));
}

void velke(KriteriumVypoctu kriterium, double sekund, std::uint32_t semeno) {
    std::printf("# generated workshops, %g s, one walk\n", sekund);
    std::printf("%-9s %10s %10s %8s %8s %12s\n", "size", "value", "bound", "first", "optimum",
                "walk moves/s");
    for (const auto& [zakazek, stroju] : {std::pair{300, 30}, std::pair{1000, 20}}) {
        const std::string text = nahodnaDilna(zakazek, stroju, semeno);
        const Vysledek v = spust(text, MetodaVypoctu::Tabu, kriterium, sekund, 1, semeno, std::nullopt);
        const UlohaBloku u = uloha(text);
        std::printf("%4dx%-4d %10lld %10lld %7.2fs %8s %12.0f\n", zakazek, stroju, v.hodnota,
                    static_cast<long long>(dolniMez(u, kriterium)), v.prvni, v.optimum ? "yes" : "no",
                    tahuZaSekundu(u, kriterium, sekund));
        std::fflush(stdout);
    }
}

bool jeTaillard(const Instance& i) { return i.jmeno.rfind("ta", 0) == 0; }

// Per group: the mean of the gaps (or of the ratios to annealing) and the count.
class Skupiny {
public:
    void pridej(const Instance& i, double hodnota) {
        for (const std::string& jmeno :
             {jeTaillard(i) ? "ta " + std::to_string(i.zakazek) + "x" + std::to_string(i.stroju)
                            : std::string("other"),
              std::string(jeTaillard(i) ? "ta all" : ""), std::string("all")}) {
            if (jmeno.empty())
                continue;
            skupiny_[jmeno].first += hodnota;
            ++skupiny_[jmeno].second;
        }
    }
    void vypis(const char* co) const {
        std::printf("# mean %s (instances)\n", co);
        for (const auto& [jmeno, s] : skupiny_)
            std::printf("#   %-10s %7.3f  (%d)\n", jmeno.c_str(), s.first / s.second, s.second);
    }

private:
    std::map<std::string, std::pair<double, int>> skupiny_;
};

void casVyroby(const std::vector<Instance>& instance, double sekund, int vlaken, std::uint32_t semeno) {
    std::printf("# production time, %g s per instance, %d walk(s) (0 = one per core), seed %u\n", sekund,
                vlaken, semeno);
    std::printf("%-6s %8s %-7s %8s %7s %8s %10s\n", "inst", "size", "known", "value", "gap%", "reached",
                "moves/s");
    Skupiny skupiny;
    for (const Instance& i : instance) {
        // An optimum cannot be beaten: the run stops there.
        const Vysledek v =
            spust(i.text, MetodaVypoctu::Tabu, KriteriumVypoctu::CasVyroby, sekund, vlaken, semeno,
                  i.druh == "upper" ? std::nullopt : std::optional<long long>(i.nejlepsi));
        const double mezera = 100.0 * double(v.hodnota - i.nejlepsi) / double(i.nejlepsi);
        std::printf("%-6s %4dx%-3d %7lld%s %8lld %7.2f %7.2fs %10.0f\n", i.jmeno.c_str(), i.zakazek, i.stroju,
                    i.nejlepsi, i.druh == "optimum" ? " " : (i.druh == "upper" ? "u" : "l"), v.hodnota,
                    mezera, v.dosazeno, v.tahuZaSekundu);
        std::fflush(stdout);
        skupiny.pridej(i, mezera);
    }
    skupiny.vypis("gap in %");
}

void prostoje(const std::vector<Instance>& instance, double sekund, int vlaken, std::uint32_t semeno) {
    std::printf(
        "# idle time, %g s per instance, %d walk(s) (0 = one per core), seed %u; annealing one thread\n",
        sekund, vlaken, semeno);
    std::printf("%-6s %8s %8s %8s %7s %8s %10s %9s %7s\n", "inst", "size", "bound", "value", "gap%",
                "reached", "moves/s", "annealing", "ratio");
    Skupiny skupiny;
    int horsich = 0;
    for (const Instance& i : instance) {
        const Vysledek v = spust(i.text, MetodaVypoctu::Tabu, KriteriumVypoctu::Prostoje, sekund, vlaken,
                                 semeno, std::nullopt);
        const Vysledek z =
            spust(i.text, MetodaVypoctu::Zihani, KriteriumVypoctu::Prostoje, sekund, 1, semeno, std::nullopt);
        const long long mez = dolniMez(uloha(i.text), KriteriumVypoctu::Prostoje);
        const double pomer = double(v.hodnota) / double(z.hodnota);
        std::printf("%-6s %4dx%-3d %8lld %8lld %7.1f %7.2fs %10.0f %9lld %7.3f\n", i.jmeno.c_str(), i.zakazek,
                    i.stroju, mez, v.hodnota, mez > 0 ? 100.0 * double(v.hodnota - mez) / double(mez) : 0.0,
                    v.dosazeno, v.tahuZaSekundu, z.hodnota, pomer);
        std::fflush(stdout);
        skupiny.pridej(i, pomer);
        horsich += v.hodnota > z.hodnota;
    }
    skupiny.vypis("ratio to annealing");
    std::printf("# instances where annealing is better: %d\n", horsich);
}

}  // namespace

int main(int argc, char** argv) {
    double sekund = 10;
    int vlaken = 1;
    std::uint32_t semeno = 1;
    bool merPomer = false, merVelke = false;
    KriteriumVypoctu kriterium = KriteriumVypoctu::CasVyroby;
    std::vector<std::string> vybrane;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cas" && i + 1 < argc)
            sekund = std::stod(argv[++i]);
        else if (a == "--vlakna" && i + 1 < argc)
            vlaken = std::stoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            semeno = std::uint32_t(std::stoul(argv[++i]));
        else if (a == "--kriterium" && i + 1 < argc)
            kriterium = std::string(argv[++i]) == "prostoje" ? KriteriumVypoctu::Prostoje
                                                             : KriteriumVypoctu::CasVyroby;
        else if (a == "--pomer")
            merPomer = true;
        else if (a == "--velke")
            merVelke = true;
        else
            vybrane.push_back(a);
    }
    if (merVelke) {
        velke(kriterium, sekund, semeno);
        return 0;
    }
    std::vector<Instance> instance;
    for (const Instance& i : seznam()) {
        const bool vybrana =
            vybrane.empty() ? kriterium == KriteriumVypoctu::CasVyroby ||
                                  (i.zakazek >= 10 && i.zakazek <= 30 && i.stroju >= 10 && i.stroju <= 20)
                            : std::find(vybrane.begin(), vybrane.end(), i.jmeno) != vybrane.end();
        if (vybrana)
            instance.push_back(i);
    }
    if (merPomer) {
        std::map<std::pair<int, int>, int> velikosti;
        for (const Instance& i : instance)
            if (!velikosti[{i.zakazek, i.stroju}]++)
                pomer(i, kriterium, sekund);
        return 0;
    }
    if (kriterium == KriteriumVypoctu::CasVyroby)
        casVyroby(instance, sekund, vlaken, semeno);
    else
        prostoje(instance, sekund, vlaken, semeno);
}
