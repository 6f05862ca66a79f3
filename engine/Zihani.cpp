// Simulated annealing: a better neighbour is always taken, a worse one with probability
// e^(-loss / temperature); each stage is 50 attempts longer and 5 % colder than the last.
#include "engine/BehVypoctu.h"
#include "engine/Zihani.h"

#include <climits>
#include <cmath>

void BehVypoctu::Simul() {
    zacniMetodu(MetodaVypoctu::Zihani);
    std::int32_t aktualniHodnota = Cas(Aktualni, parametry.Kriterium);
    Kopie(Kandidat, Aktualni);
    double aktualniTeplota = parametry.Teplota;
    for (;;) {
        const std::int32_t pokusu = parametry.PocetIteraci;
        for (std::int32_t pokus = 0; pokus < pokusu; ++pokus) {
            Najdi_Okoli_Simul(Aktualni, parametry.Kriterium);
            const std::int32_t hodnota = Cas(Kandidat, parametry.Kriterium);
            if (hodnota != -1) {
                const std::int64_t ztrata = std::int64_t(hodnota) - aktualniHodnota;
                if (ztrata < 0) {
                    Kopie(Aktualni, Kandidat);
                    aktualniHodnota = hodnota;
                    if (zlepsuje(hodnota))
                        prijmiNejlepsi(Kandidat, hodnota);
                } else if (prijmoutHorsi(ztrata, aktualniTeplota)) {
                    aktualniHodnota = hodnota;
                    Kopie(Aktualni, Kandidat);
                }
            }
            if (Kon_ko())
                return;
        }
        aktualniTeplota *= 0.95;
        if (parametry.PocetIteraci <= INT_MAX - 50)
            parametry.PocetIteraci += 50;
        if (Kon_ko())
            return;
    }
}

bool BehVypoctu::prijmoutHorsi(std::int64_t ztrata, double teplota) {
    return prijmoutHorsiPriLosu(ztrata, teplota, std::uniform_int_distribution<int>(0, 999)(nahoda_));
}

bool prijmoutHorsiPriLosu(std::int64_t ztrata, double teplota, int los) {
    return ztrata == 0 || los * 0.001 < std::exp(-double(ztrata) / teplota);
}
