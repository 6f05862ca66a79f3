#pragma once
// An engine with a recording observer and a hand-moved clock, seeded for repeatable draws.
#include "Pomocnici.h"
#include "engine/BehVypoctu.h"

struct TestovaciBeh {
    ZaznamovyPozorovatel pozorovatel;
    RucniHodiny hodiny;
    BehVypoctu beh{pozorovatel, hodiny};

    explicit TestovaciBeh(const Rozvrh& zadani, KriteriumVypoctu kriterium = KriteriumVypoctu::CasVyroby) {
        beh.Zadani = zadani;
        beh.Kontrolni = Naplneni_Kontrolni(zadani);
        beh.Kriterium = kriterium;
        beh.nastavSemeno(5);
    }

    // Orders of the schedules evaluated by the steps, once sleduj() has been called.
    std::vector<Poradi> videne;

    // From now on records, at every chart point, the order of `rozvrh` (the schedule the
    // step evaluated, still in place).
    void sleduj(const Rozvrh& rozvrh) {
        pozorovatel.priBodu = [this, &rozvrh] { videne.push_back(poradi(rozvrh)); };
    }
};
