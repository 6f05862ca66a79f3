#include "batch/Volby.h"

#include "base/Chyba.h"
#include "compute/PravidlaVypoctu.h"
#include "engine/BehVypoctu.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace batch {

namespace {

template <class Hodnota>
struct Moznost {
    std::string_view slovo;
    Hodnota hodnota;
};

template <class Hodnota, std::size_t N>
Hodnota zeSeznamu(const std::string& volba, const std::string& hodnota,
                  const std::array<Moznost<Hodnota>, N>& moznosti) {
    std::string seznam;
    for (const Moznost<Hodnota>& m : moznosti) {
        if (m.slovo == hodnota)
            return m.hodnota;
        seznam += (seznam.empty() ? "" : ", ") + std::string(m.slovo);
    }
    throw Chyba("Volba " + volba + ": neznámá hodnota \"" + hodnota + "\" (možné: " + seznam + ").");
}

// The dialog's number rule.
std::int32_t cislo(const std::string& volba, const std::string& hodnota) {
    if (const auto c = compute::kladneCislo(QString::fromStdString(hodnota)))
        return *c;
    throw Chyba("Volba " + volba + ": \"" + hodnota + "\" není celé číslo od 1 do 2147483647.");
}

std::string soubor(const std::string& volba, const std::string& hodnota) {
    if (hodnota.empty())
        throw Chyba("Volba " + volba + ": prázdný název souboru.");
    return hodnota;
}

// The chart is written as PNG or PDF by the name's ending; any other ending would get the
// PNG data under a name that promises something else.
std::string souborDiagramu(const std::string& volba, const std::string& hodnota) {
    const QString jmeno = QString::fromStdString(soubor(volba, hodnota));
    if (!jmeno.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !jmeno.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        throw Chyba("Volba " + volba + ": název souboru \"" + hodnota + "\" musí končit na .png nebo .pdf.");
    return hodnota;
}

std::string jmeno(const std::string& volba, const std::string& hodnota) {
    if (hodnota.empty())
        throw Chyba("Volba " + volba + ": prázdné jméno.");
    return hodnota;
}

std::string slozka(const std::string& volba, const std::string& hodnota) {
    if (hodnota.empty())
        throw Chyba("Volba " + volba + ": prázdný název složky.");
    return hodnota;
}

// The word of every value of the run's choices; "vse" stands for the eight logged runs.
constexpr std::array<Moznost<std::optional<MetodaVypoctu>>, 5> Metody{
    {{"vsechno", MetodaVypoctu::Vsechny},
     {"lokalni", MetodaVypoctu::LokalniMinimum},
     {"zihani", MetodaVypoctu::Zihani},
     {"tabu", MetodaVypoctu::Tabu},
     {"vse", std::nullopt}}};
constexpr std::array<Moznost<FunkceHledani>, 2> Spady{
    {{"nejstrmejsi", FunkceHledani::NejstrmejsiSpad}, {"nahodny", FunkceHledani::NahodnySpad}}};
constexpr std::array<Moznost<Sousedstvi>, 3> SlovaSousedstvi{{{"vymena", Sousedstvi::VsechnyVetsi},
                                                              {"shift", Sousedstvi::Shift},
                                                              {"kriticke", Sousedstvi::KritickeBloky}}};
constexpr std::array<Moznost<KriteriumVypoctu>, 2> Kriteria{
    {{"cas", KriteriumVypoctu::CasVyroby}, {"prostoje", KriteriumVypoctu::Prostoje}}};

using Nastaveni = void (*)(VolbyVypoctu&, const std::string& volba, const std::string& hodnota);

struct VolbaSHodnotou {
    std::string_view jmeno;
    Nastaveni nastav;
};

// The options that take a value, each with what it sets.
constexpr std::array<VolbaSHodnotou, 21> VolbySHodnotou{{
    {"--metoda",
     [](VolbyVypoctu& v, const std::string& volba, const std::string& hodnota) {
         const std::optional<MetodaVypoctu> metoda = zeSeznamu(volba, hodnota, Metody);
         // The eight runs end with tabu search, whose schedule the report then shows.
         v.vsechnyMetody = !metoda;
         v.metoda = metoda.value_or(MetodaVypoctu::Tabu);
     }},
    {"--spad", [](VolbyVypoctu& v, const std::string& volba,
                  const std::string& hodnota) { v.lokalniFunkce = zeSeznamu(volba, hodnota, Spady); }},
    {"--sousedstvi",
     [](VolbyVypoctu& v, const std::string& volba, const std::string& hodnota) {
         v.typSousedstvi = zeSeznamu(volba, hodnota, SlovaSousedstvi);
     }},
    {"--kriterium", [](VolbyVypoctu& v, const std::string& volba,
                       const std::string& hodnota) { v.kriterium = zeSeznamu(volba, hodnota, Kriteria); }},
    {"--teplota",
     [](VolbyVypoctu& v, const std::string& volba, const std::string& hodnota) {
         v.teplota = cislo(volba, hodnota);
         v.textTeploty = hodnota;
     }},
    {"--iterace",
     [](VolbyVypoctu& v, const std::string& volba, const std::string& hodnota) {
         v.iterace = cislo(volba, hodnota);
         v.textIteraci = hodnota;
     }},
    {"--hledany-cas", [](VolbyVypoctu& v, const std::string& volba,
                         const std::string& hodnota) { v.hledanyCas = cislo(volba, hodnota); }},
    {"--doba", [](VolbyVypoctu& v, const std::string& volba,
                  const std::string& hodnota) { v.dobaHledani = cislo(volba, hodnota); }},
    {"--kroky", [](VolbyVypoctu& v, const std::string& volba,
                   const std::string& hodnota) { v.maxKroku = cislo(volba, hodnota); }},
    {"--seed",
     [](VolbyVypoctu& v, const std::string& volba, const std::string& hodnota) {
         v.semeno = static_cast<std::uint32_t>(cislo(volba, hodnota));
     }},
    {"--vystup", [](VolbyVypoctu& v, const std::string& volba,
                    const std::string& hodnota) { v.vystup = slozka(volba, hodnota); }},
    {"--gantt", [](VolbyVypoctu& v, const std::string& volba,
                   const std::string& hodnota) { v.gantt = souborDiagramu(volba, hodnota); }},
    {"--pracovni-listy", [](VolbyVypoctu& v, const std::string& volba,
                            const std::string& hodnota) { v.pracovniListy = soubor(volba, hodnota); }},
    {"--rozvrh-csv", [](VolbyVypoctu& v, const std::string& volba,
                        const std::string& hodnota) { v.rozvrhCsv = soubor(volba, hodnota); }},
    {"--kalendar", [](VolbyVypoctu& v, const std::string& volba,
                      const std::string& hodnota) { v.kalendar = soubor(volba, hodnota); }},
    {"--csv", [](VolbyVypoctu& v, const std::string& volba,
                 const std::string& hodnota) { v.csv = soubor(volba, hodnota); }},
    {"--jssp", [](VolbyVypoctu& v, const std::string& volba,
                  const std::string& hodnota) { v.jssp = soubor(volba, hodnota); }},
    {"--vlakna", [](VolbyVypoctu& v, const std::string& volba,
                    const std::string& hodnota) { v.vlakna = cislo(volba, hodnota); }},
    {"--zapsat-tabulky", [](VolbyVypoctu& v, const std::string& volba,
                            const std::string& hodnota) { v.zapsatTabulky = slozka(volba, hodnota); }},
    {"--zapsat-csv", [](VolbyVypoctu& v, const std::string& volba,
                        const std::string& hodnota) { v.zapsatCsv = soubor(volba, hodnota); }},
    {"--ulozit-zadani", [](VolbyVypoctu& v, const std::string& volba,
                           const std::string& hodnota) { v.ulozitZadani = jmeno(volba, hodnota); }},
}};

const VolbaSHodnotou* najdiVolbu(const std::string& jmeno) {
    for (const VolbaSHodnotou& volba : VolbySHodnotou)
        if (volba.jmeno == jmeno)
            return &volba;
    return nullptr;
}

}  // namespace

VolbyVypoctu prectiVolby(const std::vector<std::string>& argumenty) {
    VolbyVypoctu v;
    bool slozkaZadana = false;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& arg = argumenty[i];
        if (arg.size() < 2 || arg[0] != '-') {
            if (slozkaZadana)
                throw Chyba("Složka se zadáním je zadána dvakrát: \"" + v.slozka + "\" a \"" + arg + "\".");
            v.slozka = arg;
            slozkaZadana = true;
            continue;
        }
        const std::size_t rovnitko = arg.find('=');
        const std::string jmeno = arg.substr(0, rovnitko);
        if (jmeno == "--help" || jmeno == "--zapisovat") {
            if (rovnitko != std::string::npos)
                throw Chyba("Volba " + jmeno + " nemá hodnotu.");
            (jmeno == "--help" ? v.napoveda : v.zapisovat) = true;
            continue;
        }
        const VolbaSHodnotou* volba = najdiVolbu(jmeno);
        if (!volba)
            throw Chyba("Neznámá volba " + jmeno + " (viz --help).");
        if (rovnitko != std::string::npos) {
            volba->nastav(v, jmeno, arg.substr(rovnitko + 1));
        } else if (i + 1 < argumenty.size()) {
            volba->nastav(v, jmeno, argumenty[++i]);
        } else {
            throw Chyba("Volba " + jmeno + " potřebuje hodnotu.");
        }
    }
    if (int(slozkaZadana) + int(v.csv.has_value()) + int(v.jssp.has_value()) > 1)
        throw Chyba(std::string("Zadání je dáno dvakrát: ") +
                    (slozkaZadana ? "složkou \"" + v.slozka + "\" a volbou " + (v.csv ? "--csv." : "--jssp.")
                                  : "volbami --csv a --jssp."));
    if (!sousedstviPlati(v.typSousedstvi, v.metoda) ||
        (v.vsechnyMetody && v.typSousedstvi == Sousedstvi::KritickeBloky))
        throw Chyba("Volba --sousedstvi kriticke platí jen s --metoda tabu.");
    if (v.vsechnyMetody)
        v.zapisovat = true;
    return v;
}

// What --help prints.
constexpr const char* TextNapovedy =
    "Použití: koldrava-vypocet [volby] [SLOŽKA | --csv SOUBOR | --jssp SOUBOR]\n"
    "\n"
    "Spustí jeden výpočet rozvrhu nad tabulkami mashiny.dbf, vyrobky.dbf a operace.dbf\n"
    "ve SLOŽCE (výchozí: aktuální složka; uložené zadání ZADANI_n lze zadat přímo).\n"
    "Tabulky se jen čtou. Zapíše vysledek.txt a Prubeh.txt stejně jako okno výpočtu.\n"
    "\n"
    "  --csv SOUBOR      zadání z listu tabulkového kalkulátoru (CSV, řádek na operaci:\n"
    "                    Výrobek; Počet kusů; Pořadí; Operace; Stroj; Seřizovací čas;\n"
    "                    Čas na kus) místo tabulek ve SLOŽCE\n"
    "  --jssp SOUBOR     zadání ve standardním formátu job-shop (řádek počtu zakázek\n"
    "                    a strojů, pak řádek na zakázku s dvojicemi stroj od 0 a doba)\n"
    "                    místo tabulek ve SLOŽCE\n"
    "  --zapsat-tabulky DIR\n"
    "                    zapíše načtené zadání jako tabulky do složky DIR (všechny tři\n"
    "                    naráz) a nepočítá; start programu v DIR je vyprázdní, zadání\n"
    "                    pro okna uloží --ulozit-zadani\n"
    "  --zapsat-csv SOUBOR\n"
    "                    zapíše načtené zadání jako list CSV do SOUBORU a nepočítá\n"
    "  --ulozit-zadani JMÉNO\n"
    "                    uloží načtené zadání pod JMÉNEM jako nové uložené zadání\n"
    "                    (ZADANI_n) pracovní složky --vystup, jako to dělá Záloha\n"
    "                    zadání, a nepočítá; v programu ho pak nahraje Obnovení zadání\n"
    "\n"
    "  --metoda M        vsechno | lokalni | zihani | tabu | vse (výchozí lokalni);\n"
    "                    vse projde osm variant metod za sebou se zápisem průběhu\n"
    "                    a výsledek je rozvrh poslední z nich (tabu, shift)\n"
    "  --spad S          funkce lokálního minima: nejstrmejsi | nahodny (výchozí nejstrmejsi)\n"
    "  --sousedstvi N    vymena | shift | kriticke (výchozí vymena); kriticke = kritické\n"
    "                    bloky, jen s --metoda tabu\n"
    "  --kriterium K     cas = celkový čas výroby, prostoje = celkový čas prostojů\n"
    "                    (výchozí cas)\n"
    "  --teplota N       počáteční teplota žíhání (výchozí 100)\n"
    "  --iterace N       počet iterací prvního stupně žíhání (výchozí 10)\n"
    "  --hledany-cas N   skončit, jakmile nejlepší hodnota klesne na N nebo níž\n"
    "  --doba N          skončit po N minutách\n"
    "  --kroky N         skončit po N krocích; bez --hledany-cas, --doba a --kroky\n"
    "                    platí --kroky 5000\n"
    "  --zapisovat       zapsat průběh (nejlepší hodnotu v kroku 1 a po každých 500\n"
    "                    krocích) do Prubeh.txt; bez něj zůstane Prubeh.txt prázdný\n"
    "  --seed N          semeno náhodného generátoru pro opakovatelný náhodný spád,\n"
    "                    žíhání a kritické bloky s jedním vláknem (výchozí: z hodin)\n"
    "  --vlakna N        počet spolupracujících prohledávání kritických bloků ve vláknech\n"
    "                    (výchozí 1; nejvýše počet jader procesoru, větší N se na něj\n"
    "                    sníží)\n"
    "  --vystup DIR      složka pro vysledek.txt a Prubeh.txt, pracovní složka\n"
    "                    --ulozit-zadani (výchozí: aktuální složka)\n"
    "  --gantt FILE.png  po nalezení řešení uloží Ganttův diagram nejlepšího rozvrhu\n"
    "                    jako obrázek PNG, nebo jako PDF, končí-li název na .pdf\n"
    "                    (jiný konec názvu než .png a .pdf se odmítne)\n"
    "  --pracovni-listy FILE.pdf\n"
    "                    po nalezení řešení uloží pracovní listy strojů jako PDF\n"
    "  --rozvrh-csv FILE po nalezení řešení uloží rozvrh jako tabulku CSV\n"
    "  --kalendar FILE   pracovní doba dílny (jako kalendar.txt okna Pracovní doba):\n"
    "                    diagram, pracovní listy a rozvrh CSV pak uvádějí data a časy;\n"
    "                    bez ní platí kalendar.txt ve SLOŽCE, je-li tam (zadání z --csv\n"
    "                    a --jssp žádný výchozí kalendář nemá). Sestava a průběh se\n"
    "                    nemění. Chybný kalendář se odmítne s číslem řádku.\n"
    "  --help            vypíše tuto nápovědu\n"
    "\n"
    "Čísla jsou celá, od 1 do 2147483647. Hodnotu lze zadat i jako --volba=hodnota.\n"
    "Na standardní výstup se vypíše řádek  nejlepsi=V kroky=S trvani=HH:MM:SS\n"
    "(V = -1, když se žádné přípustné řešení nenašlo), za ním slovo optimum, když\n"
    "kritické bloky dokázaly, že V je optimální, a proto skončily. Ctrl-C výpočet\n"
    "ukončí jako tlačítko Zastavit a soubory se zapíší; druhé Ctrl-C program ukončí\n"
    "hned.\n"
    "\n"
    "Návratový kód: 0 řešení nalezeno (nebo zadání zapsáno), 1 nenalezeno, 2 chybné\n"
    "volby nebo vstup.\n";

const std::string& textNapovedy() {
    static const std::string text = TextNapovedy;
    return text;
}

ParametryBehu parametryBehu(const VolbyVypoctu& volby) {
    ParametryBehu p;
    // Unused numbers keep the dialog's defaults, as its edits would hold them.
    p.PocetIteraci = volby.iterace;
    p.Teplota = volby.teplota;
    p.HledanyCas = volby.hledanyCas.value_or(compute::vychoziCisla.HledanyCas);
    p.DobaHledani = volby.dobaHledani.value_or(compute::vychoziCisla.DobaHledani);
    const bool zadneOmezeni = !volby.hledanyCas && !volby.dobaHledani && !volby.maxKroku;
    p.MaxKroku = volby.maxKroku.value_or(compute::vychoziCisla.MaxKroku);
    p.PouzitHledanyCas = volby.hledanyCas.has_value();
    p.PouzitDobuHledani = volby.dobaHledani.has_value();
    p.PouzitMaxKroku = volby.maxKroku.has_value() || zadneOmezeni;

    p.Kriterium = volby.kriterium;
    p.ZvolenaMetoda = volby.metoda;
    p.LokalniFunkce = volby.lokalniFunkce;
    p.TypSousedstvi = volby.typSousedstvi;
    // More walks than cores only share the cores and slow each other down.
    p.PocetVlaken = std::min(volby.vlakna, BehVypoctu::pocetJader());
    p.ZapisovatPrubeh = volby.zapisovat ? 1 : 0;
    p.ZapisovatVse = volby.vsechnyMetody ? 1 : 0;
    p.semeno = volby.semeno;
    return p;
}

}  // namespace batch
