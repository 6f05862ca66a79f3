#include "engine/BehVypoctu.h"

#include "base/Chyba.h"
#include "engine/TextyVypoctu.h"

#include <array>
#include <climits>

BehVypoctu::BehVypoctu(Rozvrh zadani, ParametryBehu parametryBehu, PozorovatelBehu& pozorovatel,
                       Hodiny& hodiny)
    : parametry(std::move(parametryBehu)),
      Zadani(std::move(zadani)),
      Kontrolni(Naplneni_Kontrolni(Zadani)),
      pozorovatel_(pozorovatel),
      hodiny_(hodiny) {}

void BehVypoctu::spust() {
    if (Zadani.empty())
        throw Chyba("Zadání neobsahuje žádný stroj, výpočet nelze zahájit.");
    Zacatek();
    if (parametry.vsechnyMetody()) {
        spustVsechnyMetody();
        return;
    }
    spustMetodu();
    if (parametry.ZapisovatPrubeh == 1)
        Zapis_prubehu();
}

void BehVypoctu::Zacatek() {
    Nejlepsi.clear();
    Kandidat.clear();
    TabuSeznam.vyprazdni();
    Kopie(Aktualni, Zadani);
    HodnotyPrubehu.fill(0);
    nahoda_.seed(parametry.semeno ? *parametry.semeno : static_cast<std::uint32_t>(hodiny_.ted().count()));
    startMetody_ = hodiny_.ted();
    NejlepsiHodnota = Cas(Aktualni, parametry.Kriterium);
    textNejlepsi_ = std::to_string(0);
    pozorovatel_.ukazNejlepsi(textNejlepsi_);
    PocetKroku = 0;
    pozorovatel_.ukazPocetKroku(PocetKroku);
    pozorovatel_.novyBeh();
    Zauzleni = false;
    optimum_ = false;
}

void BehVypoctu::ukonceni() {
    Nejlepsi.clear();
    Aktualni.clear();
    Kandidat.clear();
    TabuSeznam.vyprazdni();
}

void BehVypoctu::spustMetodu() {
    switch (parametry.ZvolenaMetoda) {
    case MetodaVypoctu::Vsechny: Vsechny(); break;
    case MetodaVypoctu::LokalniMinimum: Lokal(); break;
    case MetodaVypoctu::Zihani: Simul(); break;
    case MetodaVypoctu::Tabu:
        parametry.TypSousedstvi == Sousedstvi::KritickeBloky ? tabuBloky() : Tabu();
        break;
    }
}

void BehVypoctu::Zapis_prubehu() {
    pozorovatel_.Zapis_do_souboru(zaznamPrubehu(parametry.ZvolenaMetoda, parametry.LokalniFunkce,
                                                parametry.TypSousedstvi, HodnotyPrubehu) +
                                  std::string(optimum_ ? ZnackaOptima : ""));
}

// Eight runs, each from Zadani, each logged; a run without its method or descent keeps the
// one of the run before.
void BehVypoctu::spustVsechnyMetody() {
    struct Varianta {
        std::optional<MetodaVypoctu> metoda;
        std::optional<FunkceHledani> funkce;
        Sousedstvi sousedstvi;
    };
    using enum MetodaVypoctu;
    using enum FunkceHledani;
    using enum Sousedstvi;
    static constexpr std::array<Varianta, 8> varianty{{
        {LokalniMinimum, NejstrmejsiSpad, VsechnyVetsi},
        {{}, {}, Shift},
        {LokalniMinimum, NahodnySpad, VsechnyVetsi},
        {{}, {}, Shift},
        {Zihani, {}, VsechnyVetsi},
        {{}, {}, Shift},
        {Tabu, {}, VsechnyVetsi},
        {{}, {}, Shift},
    }};
    for (std::size_t i = 0; i < varianty.size(); ++i) {
        if (i > 0) {
            ukonceni();
            Zacatek();
        }
        if (varianty[i].metoda)
            parametry.ZvolenaMetoda = *varianty[i].metoda;
        if (varianty[i].funkce)
            parametry.LokalniFunkce = *varianty[i].funkce;
        parametry.TypSousedstvi = varianty[i].sousedstvi;
        spustMetodu();
        Zapis_prubehu();
    }
}

std::int32_t BehVypoctu::Cas(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    const std::int32_t hodnota = hodnotitel_.Cas(rozvrh, kriterium);
    pozorovatel_.zpracujUdalosti();
    return hodnota;
}

// Start of every method: its title, the start time, and the schedule it starts from as the
// first best.
void BehVypoctu::zacniMetodu(MetodaVypoctu metoda) {
    pozorovatel_.ukazMetodu(
        std::string(textyMetody(metoda, parametry.LokalniFunkce, parametry.TypSousedstvi).titulek));
    parametry.CasStartu = hodiny_.casDne();
    startMetody_ = hodiny_.ted();
    zobrazeneSekundy_ = -1;
    Kopie(Nejlepsi, Aktualni);
    NejlepsiHodnota = Cas(Nejlepsi, parametry.Kriterium);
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
    if (PocetKroku < INT_MAX)
        ++PocetKroku;
    pozorovatel_.ukazPocetKroku(PocetKroku);
}

// After a step's evaluation: the progress slot takes the best value as it stands before the
// step is compared, and the chart gets the step's own value.
void BehVypoctu::zaznamenejKrok(std::int32_t hodnota) {
    if (parametry.ZapisovatPrubeh == 1) {
        if (const int slot = slotPrubehu(PocetKroku))
            HodnotyPrubehu[std::size_t(slot - 1)] = NejlepsiHodnota;
    }
    pozorovatel_.Graf_ukaz(hodnota, PocetKroku);
}

std::int32_t BehVypoctu::vyhodnotKrok(Rozvrh& rozvrh, KriteriumVypoctu kriterium) {
    pocitejKrok();
    const std::int32_t hodnota = Cas(rozvrh, kriterium);
    zaznamenejKrok(hodnota);
    return hodnota;
}
