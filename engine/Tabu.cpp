// Tabu search: moves every iteration to the best admissible neighbour, better or not; the
// tabu list keeps the search from going back to the schedules of its last 100 moves.
#include "engine/BehVypoctu.h"

void BehVypoctu::Tabu() {
    zacniMetodu(MetodaVypoctu::Tabu);
    Kopie(Kandidat, Aktualni);
    for (;;) {
        const bool bezPohybu = Najdi_Okoli_Tabu(Aktualni, parametry.Kriterium);
        const std::int32_t hodnota = Cas(Kandidat, parametry.Kriterium);
        if (zlepsuje(hodnota))
            prijmiNejlepsi(Kandidat, hodnota);
        Kopie(Aktualni, Kandidat);
        // No neighbour keeps the control pairs, now or ever: the search is stuck for good.
        if (bezPohybu)
            Zauzleni = true;
        if (Kon_ko())
            return;
    }
}
