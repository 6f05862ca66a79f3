#pragma once
// An engine with a recording observer and a hand-moved clock, seeded for repeatable draws.
#include "engine/BehVypoctu.h"
#include "tests/engine/podpora/ZaznamyBehu.h"

struct TestovaciBeh {
    ZaznamovyPozorovatel pozorovatel;
    RucniHodiny hodiny;
    BehVypoctu beh;

    explicit TestovaciBeh(const Rozvrh& zadani, KriteriumVypoctu kriterium = KriteriumVypoctu::CasVyroby)
        : beh(zadani, parametry(kriterium), pozorovatel, hodiny) {}

    static ParametryBehu parametry(KriteriumVypoctu kriterium) {
        ParametryBehu p;
        p.Kriterium = kriterium;
        p.semeno = 5;
        return p;
    }

    // Orders of the schedules evaluated by the steps, once sleduj() has been called.
    std::vector<Poradi> videne;

    // From now on records, at every chart point, the order of `rozvrh` (the schedule the
    // step evaluated, still in place).
    void sleduj(const Rozvrh& rozvrh) {
        pozorovatel.priBodu = [this, &rozvrh] { videne.push_back(poradi(rozvrh)); };
    }
};
