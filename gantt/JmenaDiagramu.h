#pragma once
// The names a chart shows, collected from where the caller holds the input: the store's
// tables (the computation dialog) or the rows read from them (the batch program).
#include "Diagram.h"

#include "data/Uloziste.h"
#include "engine/Naplneni.h"

namespace gantt {

// Machines in the record order of the machines table (the queues' order), products in table
// order, operations by IDO among all operations: the operations view filter is lifted for
// the reading and put back as it was, with the same current record.
JmenaDiagramu jmenaZUloziste(data::Uloziste& uloziste);

// The same names from the tables' rows.
JmenaDiagramu jmenaZTabulek(const VstupniTabulky& tabulky);

}  // namespace gantt
