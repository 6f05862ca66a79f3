#pragma once
// The folders the batch program writes its results into, taken for as long as the object
// lives, so that nothing is written into the working folder of a running copy of the
// program, which holds it for itself:
//
//   --vystup (vysledek.txt, Prubeh.txt), the folders of --gantt, --pracovni-listy, --rozvrh-csv
//
// Taken shared: other batch runs may write their results beside.
#include "batch/Volby.h"

#include "data/Uloziste.h"

#include <vector>

namespace batch {

class ZamkyVystupu {
public:
    // Throws ChybaSouboru naming the folder while a running copy holds one of them. A folder
    // that does not exist is left to the write into it to report.
    explicit ZamkyVystupu(const VolbyVypoctu& volby);

private:
    std::vector<data::ZamekSlozky> zamky_;
};

}  // namespace batch
