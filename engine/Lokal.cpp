// Local search: steepest descent examines every neighbour of the current schedule and moves
// to the best improving one, until a sweep improves nothing; random descent moves to a drawn
// admissible neighbour whenever it improves on the best.
#include "engine/BehVypoctu.h"

void BehVypoctu::Lokal() {
    pozorovatel_.ukazTitulekOkna(" Průběh výpočtu metodou lokálního minima");
    zacniMetodu(MetodaVypoctu::LokalniMinimum);
    Kopie(Kandidat, Aktualni);
    if (parametry.LokalniFunkce == FunkceHledani::NejstrmejsiSpad)
        nejstrmejsiSpad();
    else
        nahodnySpad();
}

// Kandidat and Nejlepsi are equal at the start of every sweep, so a neighbour that beats the
// best beats the current schedule and every better neighbour seen before it.
void BehVypoctu::nejstrmejsiSpad() {
    for (;;) {
        bool zlepseno = false;
        const bool zastaveno = projdiOkoli(Kandidat, [&](std::size_t) {
            const std::int32_t hodnota = vyhodnotKrok(Kandidat, parametry.Kriterium);
            if (zlepsuje(hodnota)) {
                prijmiNejlepsi(Kandidat, hodnota);
                zlepseno = true;
            }
        });
        if (zastaveno)
            return;
        Kopie(Kandidat, Nejlepsi);
        Zauzleni = !zlepseno;
        if (Kon_ko())
            return;
    }
}

void BehVypoctu::nahodnySpad() {
    for (;;) {
        Najdi_Okoli_Simul(Aktualni, parametry.Kriterium);
        const std::int32_t hodnota = Cas(Kandidat, parametry.Kriterium);
        if (zlepsuje(hodnota)) {
            prijmiNejlepsi(Kandidat, hodnota);
            Kopie(Aktualni, Kandidat);
        }
        if (Kon_ko())
            return;
    }
}
