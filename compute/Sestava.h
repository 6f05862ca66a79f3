#pragma once
// The report of a schedule ("vysledek.txt" and the dialog's memo): the input machine by
// machine, and after a run that found a solution also a results heading, the start and end
// second of every operation and each machine's totals.
//
//   [results: A1..A8]  empty line  [per machine: name, setup, one line per operation,
//                                   (totals), empty line]
//
// The text is built from the schedule, the figures of the run and three name lookups, so
// that it can be produced and checked without the dialog or the tables.
#include "PracovniListy.h"
#include "engine/Model.h"
#include "engine/ParametryBehu.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace compute {

// What the results section shows: the choices the run was started with and its figures, as
// values; the report writes every caption of its own.
struct VysledekSestavy {
    KriteriumVypoctu kriterium = KriteriumVypoctu::CasVyroby;
    MetodaVypoctu metoda = MetodaVypoctu::Vsechny;
    FunkceHledani lokalniFunkce = FunkceHledani::NejstrmejsiSpad;
    Sousedstvi sousedstvi = Sousedstvi::VsechnyVetsi;
    QString teplota;       // the temperature edit exactly as typed
    QString pocetIteraci;  // the iterations edit exactly as typed
    QString datum;         // date of the computation, in the system's short format
    QString dobaVypoctu;   // the run's duration as the progress window shows it: hh:mm:ss
    std::int32_t pocetKroku = 0;
    std::int32_t dosazenyCas = 0;
};

struct StrojSestavy {
    QString jmeno;
    std::int32_t serizovaciCas = 0;
};

// Names the report takes from the tables.
class JmenaZadani {
public:
    virtual ~JmenaZadani() = default;
    virtual StrojSestavy stroj(std::size_t poradi) = 0;  // machine of the queue at `poradi` (0-based)
    virtual QString vyrobek(std::int32_t idv) = 0;
    virtual QString operace(std::int32_t ido) = 0;
};

// The heading of the work lists of the same results: date, method as the report names it,
// objective and value.
ZahlaviListu zahlaviListu(const VysledekSestavy& vysledek);

// A date in the short format of `mistni`, the system's locale. A system without a locale of
// its own (C or POSIX) gets the Czech short date of this Czech program: 22.12.2026.
QString kratkeDatum(const QDate& den, const QLocale& mistni = QLocale::system());

// The report's lines, without line ends. Without `vysledek` the input only: no results
// section, no times and no machine totals. A machine without operations shows totals of 0.
QStringList radkySestavy(const Rozvrh& rozvrh, const std::optional<VysledekSestavy>& vysledek,
                         JmenaZadani& jmena);

}  // namespace compute
