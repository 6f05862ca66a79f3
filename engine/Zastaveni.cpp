// The stop test asked after every step, and the time check that keeps the duration shown.
#include "engine/BehVypoctu.h"

namespace {
const std::string TextZauzleni = "Došlo k zauzlení. Výpočet bude ukončen !!";
}

bool BehVypoctu::Kon_ko() {
    if (parametry.PouzitHledanyCas && NejlepsiHodnota != -1 && NejlepsiHodnota <= parametry.HledanyCas)
        return true;
    if (parametry.PouzitMaxKroku && PocetKroku >= parametry.MaxKroku)
        return true;
    if (pozorovatel_.Preruseni())
        return true;
    if (Zauzleni) {
        if (!parametry.vsechnyMetody())
            pozorovatel_.oznamZauzleni(TextZauzleni);
        return true;
    }
    return Kontrola_Casu() && parametry.PouzitDobuHledani;
}

// Measures from the start of the current method on the monotonic clock; the shown duration
// changes once a second, so the observer hears of it only then.
bool BehVypoctu::Kontrola_Casu() {
    const auto uplynulo = std::chrono::duration_cast<std::chrono::seconds>(hodiny_.ted() - startMetody_);
    if (uplynulo.count() != zobrazeneSekundy_) {
        zobrazeneSekundy_ = uplynulo.count();
        textTrvani_ = ::textTrvani(uplynulo);
        pozorovatel_.ukazTrvani(textTrvani_);
    }
    return uplynulo >= std::chrono::minutes(parametry.DobaHledani);
}
