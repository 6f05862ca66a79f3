#pragma once
// The result of one run of the computation (Vypocet.h): what the report, the Gantt chart,
// the work lists and the schedule CSV show of it. Plain values, so that every output is
// made and checked without the dialog, the tables or a run.
//
//   VysledekVypoctu = best schedule (evaluated) + value, steps, duration
//                   + the choices the run was started with + method, date
//                   + JmenaVypoctu: the names of the machines, products and operations
#include "engine/Model.h"
#include "engine/ParametryBehu.h"
#include "engine/VstupniTabulky.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace compute {

// The names of an input's machines, products and operations, the one way every output
// looks them up: the machine of a queue by its place (the queues stand in the machines'
// record order), a product or an operation by its id, the first record of an id that
// repeats. A lookup that finds nothing gives null.
class JmenaVypoctu {
public:
    struct Stroj {
        QString jmeno;
        std::int32_t serizovaciCas = 0;
    };
    struct Vyrobek {
        std::int32_t IDV = 0;
        QString jmeno;
        std::int32_t pocetKusu = 0;
    };

    JmenaVypoctu() = default;
    explicit JmenaVypoctu(const VstupniTabulky& vstup);

    const Stroj* stroj(std::size_t fronta) const;
    const Vyrobek* vyrobek(std::int32_t idv) const;
    const QString* operace(std::int32_t ido) const;
    const QList<Vyrobek>& vyrobky() const { return vyrobky_; }  // in record order

private:
    QList<Stroj> stroje_;
    QList<Vyrobek> vyrobky_;
    QHash<std::int32_t, qsizetype> mistoVyrobku_;
    QHash<std::int32_t, QString> operace_;
};

struct VysledekVypoctu {
    Rozvrh rozvrh;                              // the best schedule, evaluated; empty when no run took place
    std::int32_t hodnota = -1;                  // its value; -1: nothing feasible was found
    std::int32_t pocetKroku = 0;                // the run's steps
    QString doba = QStringLiteral("00:00:00");  // the run's duration, hh:mm:ss
    bool optimum = false;                       // the run proved its best schedule optimal
    ParametryBehu parametry;                    // the choices and numbers the run was started with
    QString metoda;                             // the method as the report names it, without blanks around
    QString teplota;                            // the annealing temperature and iterations as typed
    QString pocetIteraci;
    QString datum;  // the date of the computation, in the system's short format
    JmenaVypoctu jmena;

    // A value of 0 is a solution: a schedule without idle time is the best there is.
    bool nalezeno() const { return hodnota >= 0; }
    QString nazevKriteria() const;  // the objective the schedule was found for
};

}  // namespace compute
