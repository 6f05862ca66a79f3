#include "Prubeh.h"

namespace {

const char* znackaMetody(int zvolenaMetoda, int lokalniFunkce) {
    switch (zvolenaMetoda) {
    case 0: return " VSECHNY ";
    case 1: return lokalniFunkce == 0 ? " LOK_S " : " LOK_N ";
    case 2: return " SIMUL ";
    case 3: return " TABU ";
    default: return "";
    }
}

}  // namespace

int Slot_prubehu(int krok) {
    if (krok < 1 || (krok != 1 && krok % 500 != 0)) return 0;
    const int slot = krok / 500 + 1;
    return slot <= 20 ? slot : 0;
}

std::string zaznamPrubehu(int zvolenaMetoda, int lokalniFunkce, int typSousedstvi, const SlotyPrubehu& sloty) {
    std::string zaznam = "\r\n\r\n";
    zaznam += znackaMetody(zvolenaMetoda, lokalniFunkce);
    zaznam += typSousedstvi == 0 ? " V " : " S ";
    for (std::size_t i = 0; i < sloty.size(); ++i) {
        zaznam += std::to_string(sloty[i]) + " ";
        if (i + 1 < sloty.size() && sloty[i + 1] == 0) break;
    }
    return zaznam;
}
