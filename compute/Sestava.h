#pragma once
// The report of a schedule ("vysledek.txt" and the dialog's memo): the input machine by
// machine, and after a run that found a solution also a results heading, the start and end
// second of every operation and each machine's totals.
//
//   [results: A1..A8]  empty line  [per machine: name, setup, one line per operation,
//                                   (totals), empty line]
//
// The text is built from the schedule and the names, and from a run's result, so that it
// can be produced and checked without the dialog or the tables.
#include "compute/VysledekVypoctu.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace compute {

// A date in the short format of `mistni`, the system's locale. A system without a locale of
// its own (C or POSIX) gets the Czech short date of this Czech program: 22.12.2026.
QString kratkeDatum(const QDate& den, const QLocale& mistni = QLocale::system());

// The report of the input, without line ends: machine by machine, no results section, no
// times and no machine totals.
QStringList radkySestavy(const Rozvrh& zadani, const JmenaVypoctu& jmena);

// The report of a run's result, without line ends: the results section, then every
// operation with its start and end second and each machine's totals. A machine without
// operations shows totals of 0.
QStringList radkySestavy(const VysledekVypoctu& vysledek);

}  // namespace compute
