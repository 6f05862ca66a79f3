// Reading the command line: defaults, every option in both spellings, the dialog's number
// rule, how the choices reach a run, and the refusals that name what is wrong.
#include "base/Chyba.h"
#include "batch/Volby.h"
#include "engine/BehVypoctu.h"

#include <gtest/gtest.h>

using batch::prectiVolby;
using batch::VolbyVypoctu;

namespace {

std::string chybaVoleb(const std::vector<std::string>& argumenty) {
    try {
        prectiVolby(argumenty);
    } catch (const Chyba& e) {
        return e.what();
    }
    return "(přijato)";
}

ParametryBehu parametry(const std::vector<std::string>& argumenty) {
    return batch::parametryBehu(prectiVolby(argumenty));
}

}  // namespace

TEST(Volby, BezArgumentuPlatiVychoziVolbyDialogu) {
    const VolbyVypoctu v = prectiVolby({});
    EXPECT_EQ(v.slozka, ".");
    EXPECT_EQ(v.vystup, ".");
    EXPECT_FALSE(v.napoveda);
    EXPECT_FALSE(v.semeno);
    EXPECT_FALSE(v.gantt);
    EXPECT_FALSE(v.pracovniListy);
    EXPECT_FALSE(v.rozvrhCsv);
    EXPECT_FALSE(v.kalendar);

    const ParametryBehu beh = parametry({});
    EXPECT_EQ(beh.ZvolenaMetoda, MetodaVypoctu::LokalniMinimum);
    EXPECT_EQ(beh.LokalniFunkce, FunkceHledani::NejstrmejsiSpad);
    EXPECT_EQ(beh.TypSousedstvi, Sousedstvi::VsechnyVetsi);
    EXPECT_EQ(beh.Kriterium, KriteriumVypoctu::CasVyroby);
    EXPECT_EQ(beh.Teplota, 100);
    EXPECT_EQ(beh.PocetIteraci, 10);
    EXPECT_EQ(beh.ZapisovatPrubeh, 0);
    EXPECT_EQ(beh.ZapisovatVse, 0);
    // No stop rule given: the dialog's 5000 steps, and only that rule.
    EXPECT_TRUE(beh.PouzitMaxKroku);
    EXPECT_EQ(beh.MaxKroku, 5000);
    EXPECT_FALSE(beh.PouzitHledanyCas);
    EXPECT_FALSE(beh.PouzitDobuHledani);
}

TEST(Volby, KazdaVolbaDojdeAzKeBehu) {
    for (const bool sRovnitkem : {false, true}) {
        std::vector<std::string> argumenty;
        const auto pridej = [&](const std::string& volba, const std::string& hodnota) {
            if (sRovnitkem) {
                argumenty.push_back(volba + "=" + hodnota);
            } else {
                argumenty.push_back(volba);
                argumenty.push_back(hodnota);
            }
        };
        pridej("--metoda", "zihani");
        pridej("--spad", "nahodny");
        pridej("--sousedstvi", "shift");
        pridej("--kriterium", "prostoje");
        pridej("--teplota", "0250");
        pridej("--iterace", " +7");
        pridej("--hledany-cas", "300");
        pridej("--doba", "2");
        pridej("--seed", "99");
        pridej("--vystup", "ven");
        pridej("--gantt", "rozvrh.png");
        pridej("--pracovni-listy", "listy.pdf");
        pridej("--rozvrh-csv", "rozvrh.csv");
        pridej("--kalendar", "směny.txt");
        argumenty.push_back("--zapisovat");
        argumenty.push_back("ZADANI_3");
        SCOPED_TRACE(sRovnitkem ? "--volba=hodnota" : "--volba hodnota");

        const VolbyVypoctu v = prectiVolby(argumenty);
        EXPECT_EQ(v.slozka, "ZADANI_3");
        EXPECT_EQ(v.vystup, "ven");
        EXPECT_EQ(v.textTeploty, "0250");  // the report repeats them as typed
        EXPECT_EQ(v.textIteraci, " +7");
        EXPECT_EQ(v.semeno, 99u);
        EXPECT_EQ(v.gantt, "rozvrh.png");
        EXPECT_EQ(v.pracovniListy, "listy.pdf");
        EXPECT_EQ(v.rozvrhCsv, "rozvrh.csv");
        EXPECT_EQ(v.kalendar, "směny.txt");

        const ParametryBehu beh = parametry(argumenty);
        EXPECT_EQ(beh.ZvolenaMetoda, MetodaVypoctu::Zihani);
        EXPECT_EQ(beh.LokalniFunkce, FunkceHledani::NahodnySpad);
        EXPECT_EQ(beh.TypSousedstvi, Sousedstvi::Shift);
        EXPECT_EQ(beh.Kriterium, KriteriumVypoctu::Prostoje);
        EXPECT_EQ(beh.Teplota, 250);
        EXPECT_EQ(beh.PocetIteraci, 7);
        EXPECT_EQ(beh.ZapisovatPrubeh, 1);
        EXPECT_EQ(beh.ZapisovatVse, 0);
        EXPECT_TRUE(beh.PouzitHledanyCas);
        EXPECT_EQ(beh.HledanyCas, 300);
        EXPECT_TRUE(beh.PouzitDobuHledani);
        EXPECT_EQ(beh.DobaHledani, 2);
        EXPECT_FALSE(beh.PouzitMaxKroku);  // a stop rule was given, so no default step limit
    }
}

TEST(Volby, MetodyASekvenceVsechMetod) {
    struct Pripad {
        const char* slovo;
        MetodaVypoctu metoda;
        bool vse;
    };
    using enum MetodaVypoctu;
    for (const Pripad& p :
         {Pripad{"vsechno", Vsechny, false}, Pripad{"lokalni", LokalniMinimum, false},
          Pripad{"zihani", Zihani, false}, Pripad{"tabu", Tabu, false}, Pripad{"vse", Tabu, true}}) {
        SCOPED_TRACE(p.slovo);
        const ParametryBehu beh = parametry({"--metoda", p.slovo});
        EXPECT_EQ(beh.ZvolenaMetoda, p.metoda);
        EXPECT_EQ(beh.ZapisovatVse, p.vse ? 1 : 0);
        EXPECT_EQ(beh.ZapisovatPrubeh, p.vse ? 1 : 0);  // the sequence always logs
    }
}

TEST(Volby, KazdeUkoncovaciPravidloJenKdyzJeZadane) {
    struct Pripad {
        std::vector<std::string> argumenty;
        bool cil, doba, kroky;
        std::int32_t maxKroku;
    };
    for (const Pripad& p : {Pripad{{"--kroky", "7"}, false, false, true, 7},
                            Pripad{{"--hledany-cas", "50"}, true, false, false, 5000},
                            Pripad{{"--doba", "1"}, false, true, false, 5000},
                            Pripad{{"--doba", "1", "--kroky", "1"}, false, true, true, 1}}) {
        SCOPED_TRACE(p.argumenty.front());
        const ParametryBehu beh = parametry(p.argumenty);
        EXPECT_EQ(beh.PouzitHledanyCas, p.cil);
        EXPECT_EQ(beh.PouzitDobuHledani, p.doba);
        EXPECT_EQ(beh.PouzitMaxKroku, p.kroky);
        EXPECT_EQ(beh.MaxKroku, p.maxKroku);
    }
}

TEST(Volby, CislaPodlePravidlaDialogu) {
    const std::vector<std::pair<std::string, std::int32_t>> prijata{
        {"1", 1}, {"  42", 42}, {"+7", 7}, {"007", 7}, {"2147483647", 2147483647}};
    for (const auto& [text, hodnota] : prijata) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parametry({"--kroky", text}).MaxKroku, hodnota);
    }
    for (const std::string text : {"0", "-5", "-0", "", " ", "+", "abc", "12a", "1 ", "1.5", "$10",
                                   "2147483648", "99999999999999999999999"}) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(chybaVoleb({"--teplota", text}),
                  "Volba --teplota: \"" + text + "\" není celé číslo od 1 do 2147483647.");
    }
}

TEST(Volby, ChybaJmenujeVolbuNeboHodnotu) {
    struct Pripad {
        std::vector<std::string> argumenty;
        std::string zprava;
    };
    for (const Pripad& p : {
             Pripad{{"--rychle"}, "Neznámá volba --rychle (viz --help)."},
             Pripad{{"-k", "5"}, "Neznámá volba -k (viz --help)."},
             Pripad{{"--kroky"}, "Volba --kroky potřebuje hodnotu."},
             Pripad{{"--metoda", "genetika"},
                    "Volba --metoda: neznámá hodnota \"genetika\" (možné: vsechno, lokalni, zihani, tabu, "
                    "vse)."},
             Pripad{{"--sousedstvi=vse"},
                    "Volba --sousedstvi: neznámá hodnota \"vse\" (možné: vymena, shift, kriticke)."},
             Pripad{{"--zapisovat=ano"}, "Volba --zapisovat nemá hodnotu."},
             Pripad{{"--vystup="}, "Volba --vystup: prázdný název složky."},
             Pripad{{"--gantt="}, "Volba --gantt: prázdný název souboru."},
             Pripad{{"--gantt", "rozvrh.jpg"},
                    "Volba --gantt: název souboru \"rozvrh.jpg\" musí končit na .png nebo .pdf."},
             Pripad{{"--gantt=png"}, "Volba --gantt: název souboru \"png\" musí končit na .png nebo .pdf."},
             Pripad{{"--gantt", "rozvrh.png.txt"},
                    "Volba --gantt: název souboru \"rozvrh.png.txt\" musí končit na .png nebo .pdf."},
             Pripad{{"--rozvrh-csv", ""}, "Volba --rozvrh-csv: prázdný název souboru."},
             Pripad{{"--kalendar="}, "Volba --kalendar: prázdný název souboru."},
             Pripad{{"--kalendar"}, "Volba --kalendar potřebuje hodnotu."},
             Pripad{{"A", "B"}, "Složka se zadáním je zadána dvakrát: \"A\" a \"B\"."},
             Pripad{{"A", "--csv", "list.csv"}, "Zadání je dáno dvakrát: složkou \"A\" a volbou --csv."},
             Pripad{{"--csv="}, "Volba --csv: prázdný název souboru."},
             Pripad{{"--jssp", "ft06", "A"}, "Zadání je dáno dvakrát: složkou \"A\" a volbou --jssp."},
             Pripad{{"--csv", "a.csv", "--jssp", "ft06"}, "Zadání je dáno dvakrát: volbami --csv a --jssp."},
             Pripad{{"--jssp="}, "Volba --jssp: prázdný název souboru."},
             Pripad{{"--vlakna", "0"}, "Volba --vlakna: \"0\" není celé číslo od 1 do 2147483647."},
             Pripad{{"--sousedstvi", "kriticke"}, "Volba --sousedstvi kriticke platí jen s --metoda tabu."},
             Pripad{{"--metoda", "zihani", "--sousedstvi", "kriticke", "--kriterium", "prostoje"},
                    "Volba --sousedstvi kriticke platí jen s --metoda tabu."},
             Pripad{{"--metoda", "vse", "--sousedstvi", "kriticke"},
                    "Volba --sousedstvi kriticke platí jen s --metoda tabu."},
             Pripad{{"--zapsat-tabulky="}, "Volba --zapsat-tabulky: prázdný název složky."},
             Pripad{{"--zapsat-csv="}, "Volba --zapsat-csv: prázdný název souboru."},
             Pripad{{"--ulozit-zadani="}, "Volba --ulozit-zadani: prázdné jméno."},
         }) {
        SCOPED_TRACE(p.argumenty.front());
        EXPECT_EQ(chybaVoleb(p.argumenty), p.zprava);
    }
}

TEST(Volby, ZadaniZListuAJenZapis) {
    EXPECT_FALSE(prectiVolby({}).jenZapis());
    const VolbyVypoctu v = prectiVolby({"--csv", "list.csv", "--zapsat-tabulky=T"});
    EXPECT_EQ(v.csv, "list.csv");
    EXPECT_EQ(v.zapsatTabulky, "T");
    EXPECT_EQ(v.zapsatCsv, std::nullopt);
    EXPECT_TRUE(v.jenZapis());
    EXPECT_EQ(prectiVolby({"--zapsat-csv", "z.csv", "ZADANI_1"}).slozka, "ZADANI_1");
    EXPECT_TRUE(prectiVolby({"--zapsat-csv", "z.csv"}).jenZapis());
    const VolbyVypoctu ulozit = prectiVolby({"--jssp", "ft06", "--ulozit-zadani", "Ft 06", "--vystup", "P"});
    EXPECT_EQ(ulozit.ulozitZadani, "Ft 06");
    EXPECT_EQ(ulozit.vystup, "P");
    EXPECT_TRUE(ulozit.jenZapis());
}

TEST(Volby, KritickeBlokyAVlakna) {
    EXPECT_EQ(parametry({"--metoda", "tabu"}).PocetVlaken, 1) << "one walk unless asked";
    const ParametryBehu beh =
        parametry({"--metoda", "tabu", "--sousedstvi", "kriticke", "--vlakna", "6", "--jssp", "ft06"});
    EXPECT_EQ(beh.TypSousedstvi, Sousedstvi::KritickeBloky);
    // With either objective.
    EXPECT_EQ(
        parametry({"--metoda", "tabu", "--sousedstvi", "kriticke", "--kriterium", "prostoje"}).Kriterium,
        KriteriumVypoctu::Prostoje);
    const int jader = BehVypoctu::pocetJader();
    EXPECT_EQ(beh.PocetVlaken, std::min(6, jader));
    // More walks than cores are cut down to the cores.
    for (const std::string& vlakna :
         {std::to_string(jader), std::to_string(jader + 1), std::string("2147483647")})
        EXPECT_EQ(parametry({"--vlakna", vlakna}).PocetVlaken, jader) << vlakna;
    EXPECT_EQ(prectiVolby({"--jssp", "ft06"}).jssp, "ft06");
}

TEST(Volby, NapovedaPopisujeKazdouVolbu) {
    EXPECT_TRUE(prectiVolby({"--help"}).napoveda);
    for (const char* volba :
         {"--metoda",      "--spad",           "--sousedstvi", "--kriterium",     "--teplota", "--iterace",
          "--hledany-cas", "--doba",           "--kroky",      "--zapisovat",     "--seed",    "--vystup",
          "--gantt",       "--pracovni-listy", "--rozvrh-csv", "--help",          "--csv",     "--jssp",
          "--vlakna",      "--zapsat-tabulky", "--zapsat-csv", "--ulozit-zadani", "--kalendar"})
        EXPECT_NE(batch::textNapovedy().find(std::string("  ") + volba + " "), std::string::npos) << volba;
}
