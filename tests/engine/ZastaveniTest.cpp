// The stop test's rules in their order, and the duration and time limit on the run's clock.
#include "engine/Hodiny.h"
#include "tests/engine/podpora/Beh.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;

TEST(Zastaveni, DobaAMezCasuSePocitajiOdStartuMetody) {
    struct Pripad {
        const char* start;
        int uplynulo;  // seconds
        std::int32_t dobaHledani;
        const char* text;
        bool vyprselo;
    };
    const Pripad pripady[] = {
        {"10:59:50", 20, 10, "00:00:20", false},  {"9:05:00", 3599, 60, "00:59:59", false},
        {"8:50:30", 899, 15, "00:14:59", false},  {"8:50:30", 900, 15, "00:15:00", true},
        {"23:50:00", 600, 20, "00:10:00", false},  // over midnight the run goes on
        {"23:50:00", 1200, 20, "00:20:00", true}, {"7:00:00", 25 * 3600 + 61, 100000, "25:01:01", false},
    };
    for (const Pripad& p : pripady) {
        TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}});
        t.hodiny.denni = p.start;
        t.beh.parametry.DobaHledani = p.dobaHledani;
        t.beh.parametry.PouzitDobuHledani = true;
        t.beh.Zacatek();
        t.hodiny.cas += seconds(p.uplynulo);
        EXPECT_EQ(t.beh.Kontrola_Casu(), p.vyprselo) << p.start << " + " << p.uplynulo;
        EXPECT_EQ(t.beh.textTrvani(), p.text);
        EXPECT_EQ(t.pozorovatel.trvani, (std::vector<std::string>{p.text}));
        EXPECT_EQ(t.beh.Kon_ko(), p.vyprselo);
    }
}

TEST(Zastaveni, DobaSeUkazeJenKdyzSeZmeni) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}});
    t.beh.Zacatek();
    t.beh.Kon_ko();
    t.hodiny.cas += std::chrono::milliseconds(400);
    t.beh.Kon_ko();
    t.hodiny.cas += std::chrono::milliseconds(700);
    t.beh.Kon_ko();
    EXPECT_EQ(t.pozorovatel.trvani, (std::vector<std::string>{"00:00:00", "00:00:01"}));
}

TEST(Zastaveni, MetodyBerouSvujDenniCasStartu) {
    TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}});
    t.hodiny.denni = "9:15:07";
    t.beh.parametry.CasStartu = "8:00:00";
    t.beh.Zacatek();
    t.beh.Tabu();
    EXPECT_EQ(t.beh.parametry.CasStartu, "9:15:07");
}

TEST(Zastaveni, PravidlaSePtajiVPoradi) {
    struct Pripad {
        const char* popis;
        void (*nastav)(BehVypoctu&, bool& preruseni);
        bool zastavit;
        bool zprava;     // the local-minimum message was shown
        bool cteniCasu;  // the time check ran (the duration was shown)
    };
    const Pripad pripady[] = {
        {"nothing applies", [](BehVypoctu&, bool&) {}, false, false, true},
        {"target never met by nothing found",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitHledanyCas = true;
             b.parametry.HledanyCas = 1000;
             b.NejlepsiHodnota = -1;
         },
         false, false, true},
        {"target met exactly",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitHledanyCas = true;
             b.parametry.HledanyCas = 40;
             b.NejlepsiHodnota = 40;
         },
         true, false, false},
        {"target comes before the local minimum",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitHledanyCas = true;
             b.parametry.HledanyCas = 40;
             b.NejlepsiHodnota = 39;
             b.Zauzleni = true;
         },
         true, false, false},
        {"one step short of the limit",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitMaxKroku = true;
             b.parametry.MaxKroku = 10;
             b.PocetKroku = 9;
         },
         false, false, true},
        {"step limit reached",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitMaxKroku = true;
             b.parametry.MaxKroku = 10;
             b.PocetKroku = 10;
         },
         true, false, false},
        {"step limit passed",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitMaxKroku = true;
             b.parametry.MaxKroku = 10;
             b.PocetKroku = 13;
         },
         true, false, false},
        {"step limit not in use",
         [](BehVypoctu& b, bool&) {
             b.parametry.MaxKroku = 10;
             b.PocetKroku = 13;
         },
         false, false, true},
        {"user stop", [](BehVypoctu&, bool& p) { p = true; }, true, false, false},
        {"local minimum", [](BehVypoctu& b, bool&) { b.Zauzleni = true; }, true, true, false},
        {"local minimum in the run of all methods",
         [](BehVypoctu& b, bool&) {
             b.Zauzleni = true;
             b.parametry.ZapisovatVse = 1;
             b.parametry.ZapisovatPrubeh = 1;
         },
         true, false, false},
        {"time used up",
         [](BehVypoctu& b, bool&) {
             b.parametry.PouzitDobuHledani = true;
             b.parametry.DobaHledani = 1;
         },
         true, false, true},
        {"time used up, rule off", [](BehVypoctu& b, bool&) { b.parametry.DobaHledani = 1; }, false, false,
         true},
    };
    for (const Pripad& p : pripady) {
        TestovaciBeh t(Rozvrh{{op(1, 1, 4, 1)}});
        t.beh.Zacatek();
        t.hodiny.cas += seconds(60);
        t.beh.parametry.DobaHledani = 5;
        bool preruseni = false;
        t.pozorovatel.preruseni = [&preruseni] { return preruseni; };
        p.nastav(t.beh, preruseni);
        EXPECT_EQ(t.beh.Kon_ko(), p.zastavit) << p.popis;
        EXPECT_EQ(t.pozorovatel.zauzleni.size(), p.zprava ? 1u : 0u) << p.popis;
        EXPECT_EQ(t.pozorovatel.trvani.size(), p.cteniCasu ? 1u : 0u) << p.popis;
    }
}

}  // namespace

TEST(CasHms, HodinyMinutySekundyAOdDneDny) {
    struct Pripad {
        std::int32_t sekundy;
        const char* text;
    };
    for (const Pripad& p :
         {Pripad{0, "0:00:00"}, Pripad{59, "0:00:59"}, Pripad{61, "0:01:01"}, Pripad{3600, "1:00:00"},
          Pripad{86399, "23:59:59"}, Pripad{86400, "1 0:00:00"}, Pripad{90061, "1 1:01:01"},
          Pripad{-61, "-0:01:01"}, Pripad{2147483647, "24855 3:14:07"}})
        EXPECT_EQ(casHms(p.sekundy), p.text) << p.sekundy;
}
