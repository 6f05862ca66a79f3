#pragma once
// The computation: the input read once, the problem and the names built from it, and runs
// of the search on that problem, each handing back one result. The computation dialog and
// the batch program both compute through it, each handing it its own observer of the run
// (the progress window, the batch program's progress line); neither sets up a run itself.
//
//   Vypocet(tables or values) --> VstupniTabulky --> Zadani (the model), JmenaVypoctu
//   overKriterium(objective)  --> the input's figures fit the run, or Chyba
//   spust(request, observer)  --> BehVypoctu(Zadani, parameters) --> VysledekVypoctu
//
// The report (Sestava.h), the Gantt chart (gantt/), the work lists and the schedule CSV
// (PracovniListy.h) are made from the result.
#include "compute/PravidlaVypoctu.h"
#include "compute/VysledekVypoctu.h"

#include "data/Uloziste.h"
#include "engine/Pozorovatel.h"
#include "engine/VstupniTabulky.h"

#include <QString>

namespace compute {

// The five numbers of a run as the dialog's edits hold them when it opens; the batch
// program takes them for the options it is not given.
inline constexpr CislaVypoctu vychoziCisla{10, 100, 1000, 10, 5000};

// One run as the dialog or the batch program asks for it.
struct PozadavekBehu {
    ParametryBehu parametry;
    QString teplota;  // the temperature and the iterations as typed, which the report repeats
    QString pocetIteraci;
};

// The rows of the open input tables (data::nactiTabulky); afterwards the operations view
// is restricted to the last machine's operations ("idm=" and its IDM), as building the
// model machine by machine leaves it.
VstupniTabulky nactiVstup(data::Uloziste& uloziste);

class Vypocet {
public:
    // The input of the store's open tables (nactiVstup), or one given as values. Throws
    // Chyba naming the fault when the search cannot work on it (kontrolaZadani); the
    // tables have been read by then.
    explicit Vypocet(data::Uloziste& uloziste);
    explicit Vypocet(VstupniTabulky vstup);

    const VstupniTabulky& vstup() const { return vstup_; }
    const Rozvrh& zadani() const { return zadani_; }  // the problem in table order
    const JmenaVypoctu& jmena() const { return jmena_; }

    // Throws Chyba when the input's figures do not fit a run on `kriterium`
    // (kontrolaKriteria); asked before a run is started.
    void overKriterium(KriteriumVypoctu kriterium) const;

    // One run on the problem, told to `pozorovatel` as it goes. Throws Chyba for a problem
    // without machines, before the run starts.
    VysledekVypoctu spust(const PozadavekBehu& pozadavek, PozorovatelBehu& pozorovatel) const;

    // What a run asked for and never started hands back: nothing found.
    VysledekVypoctu nespusteny(const PozadavekBehu& pozadavek) const;

private:
    VstupniTabulky vstup_;
    Rozvrh zadani_;
    JmenaVypoctu jmena_;
};

}  // namespace compute
