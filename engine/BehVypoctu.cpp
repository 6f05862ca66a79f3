#include "BehVypoctu.h"

#include "Chyba.h"

#include <array>
#include <climits>

BehVypoctu::BehVypoctu(PozorovatelBehu& pozorovatel, Hodiny& hodiny)
    : pozorovatel_(pozorovatel), hodiny_(hodiny) {}

void BehVypoctu::spust() {
    if (Zadani.empty()) throw Chyba("Zadání neobsahuje žádný stroj, výpočet nelze zahájit.");
    Zacatek();
    if (ZapisovatVse == 1 && ZapisovatPrubeh == 1) {
        Vsechny_metody();
        return;
    }
    Spust_metodu();
    if (ZapisovatPrubeh == 1) Zapis_prubehu();
}

void BehVypoctu::Zacatek() {
    Nejlepsi.clear();
    Kandidat.clear();
    TabuSeznam.vyprazdni();
    Kopie(Aktualni, Zadani);
    HodnotyPrubehu.fill(0);
    nahoda_.seed(semeno_ ? *semeno_ : static_cast<std::uint32_t>(hodiny_.ted().count()));
    startMetody_ = hodiny_.ted();
    NejlepsiHodnota = Cas(Aktualni, Kriterium);
    textNejlepsi_ = std::to_string(0);
    pozorovatel_.ukazNejlepsi(textNejlepsi_);
    PocetKroku = 0;
    pozorovatel_.ukazPocetKroku(PocetKroku);
    pozorovatel_.novyBeh();
    Zauzleni = false;
}

void BehVypoctu::ukonceni() {
    Nejlepsi.clear();
    Aktualni.clear();
    Kandidat.clear();
    TabuSeznam.vyprazdni();
}

void BehVypoctu::Spust_metodu() {
    switch (ZvolenaMetoda) {
    case 0: Vsechny(); break;
    case 1: Lokal(); break;
    case 2: Simul(); break;
    case 3: TypSousedstvi == 2 ? Tabu_bloky() : Tabu(); break;
    default: break;
    }
}

void BehVypoctu::Zapis_prubehu() {
    pozorovatel_.Zapis_do_souboru(zaznamPrubehu(ZvolenaMetoda, LokalniFunkce, TypSousedstvi, HodnotyPrubehu));
}

// Eight runs, each from Zadani, each logged; a parameter given as -1 keeps its value.
void BehVypoctu::Vsechny_metody() {
    struct Varianta {
        std::int32_t metoda, funkce, sousedstvi;
    };
    static constexpr std::array<Varianta, 8> varianty{{
        {1, 0, 0}, {-1, -1, 1},   // steepest descent: exchange, shift
        {1, 1, 0}, {-1, -1, 1},   // random descent
        {2, -1, 0}, {-1, -1, 1},  // annealing
        {3, -1, 0}, {-1, -1, 1},  // tabu search
    }};
    for (std::size_t i = 0; i < varianty.size(); ++i) {
        if (i > 0) {
            ukonceni();
            Zacatek();
        }
        if (varianty[i].metoda >= 0) ZvolenaMetoda = varianty[i].metoda;
        if (varianty[i].funkce >= 0) LokalniFunkce = varianty[i].funkce;
        TypSousedstvi = varianty[i].sousedstvi;
        Spust_metodu();
        Zapis_prubehu();
    }
}

std::int32_t BehVypoctu::Cas(Rozvrh& rozvrh, std::int32_t kriterium) {
    const std::int32_t hodnota = hodnotitel_.Cas(rozvrh, kriterium);
    pozorovatel_.zpracujUdalosti();
    return hodnota;
}

// Start of every method: its title, the start time, and the schedule it starts from as the
// first best.
void BehVypoctu::zacniMetodu(const std::string& titulek) {
    pozorovatel_.ukazMetodu(titulek);
    CasStartu = hodiny_.casDne();
    startMetody_ = hodiny_.ted();
    zobrazeneSekundy_ = -1;
    Kopie(Nejlepsi, Aktualni);
    NejlepsiHodnota = Cas(Nejlepsi, Kriterium);
    ukazNejlepsi();
}

void BehVypoctu::ukazNejlepsi() {
    textNejlepsi_ = NejlepsiHodnota == -1 ? " Nenalezen " : std::to_string(NejlepsiHodnota);
    pozorovatel_.ukazNejlepsi(textNejlepsi_);
}

bool BehVypoctu::zlepsuje(std::int32_t hodnota) const {
    return hodnota != -1 && (NejlepsiHodnota == -1 || hodnota < NejlepsiHodnota);
}

void BehVypoctu::prijmiNejlepsi(const Rozvrh& rozvrh, std::int32_t hodnota) {
    Kopie(Nejlepsi, rozvrh);
    NejlepsiHodnota = hodnota;
    ukazNejlepsi();
}

void BehVypoctu::pocitejKrok() {
    if (PocetKroku < INT_MAX) ++PocetKroku;
    pozorovatel_.ukazPocetKroku(PocetKroku);
}

// After a step's evaluation: the progress slot takes the best value as it stands before the
// step is compared, and the chart gets the step's own value.
void BehVypoctu::zaznamenejKrok(std::int32_t hodnota) {
    if (ZapisovatPrubeh == 1) {
        if (const int slot = Slot_prubehu(PocetKroku)) HodnotyPrubehu[std::size_t(slot - 1)] = NejlepsiHodnota;
    }
    pozorovatel_.Graf_ukaz(hodnota, PocetKroku);
}

std::int32_t BehVypoctu::vyhodnotKrok(Rozvrh& rozvrh, std::int32_t kriterium) {
    pocitejKrok();
    const std::int32_t hodnota = Cas(rozvrh, kriterium);
    zaznamenejKrok(hodnota);
    return hodnota;
}
