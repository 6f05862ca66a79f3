#include "engine/Prubeh.h"

#include "engine/TextyVypoctu.h"

int slotPrubehu(int krok) {
    if (krok < 1 || (krok != 1 && krok % 500 != 0))
        return 0;
    const int slot = krok / 500 + 1;
    return slot <= 20 ? slot : 0;
}

std::string zaznamPrubehu(MetodaVypoctu metoda, FunkceHledani funkce, Sousedstvi sousedstvi,
                          const SlotyPrubehu& sloty) {
    std::string zaznam = "\r\n\r\n";
    zaznam += textyMetody(metoda, funkce).znacka;
    zaznam += textySousedstvi(sousedstvi).znacka;
    for (std::size_t i = 0; i < sloty.size(); ++i) {
        zaznam += std::to_string(sloty[i]) + " ";
        if (i + 1 < sloty.size() && sloty[i + 1] == 0)
            break;
    }
    return zaznam;
}
