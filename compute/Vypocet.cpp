#include "compute/Vypocet.h"

#include "compute/Sestava.h"
#include "data/Filtr.h"
#include "data/VstupniData.h"
#include "engine/BehVypoctu.h"
#include "engine/Naplneni.h"
#include "engine/TextyVypoctu.h"

#include <QDate>

namespace compute {

VstupniTabulky nactiVstup(data::Uloziste& uloziste) {
    VstupniTabulky vstup = data::nactiTabulky(uloziste.Table1, uloziste.Table2, uloziste.Table3);
    if (!vstup.stroje.empty())
        uloziste.Table3.nastavFiltr(data::filtrStroje(vstup.stroje.back().IDM));
    return vstup;
}

Vypocet::Vypocet(data::Uloziste& uloziste) : Vypocet(nactiVstup(uloziste)) {}

Vypocet::Vypocet(VstupniTabulky vstup)
    : vstup_(std::move(vstup)), zadani_(Naplneni_Zaklad(vstup_)), jmena_(vstup_) {}

void Vypocet::overKriterium(KriteriumVypoctu kriterium) const { kontrolaKriteria(vstup_, kriterium); }

VysledekVypoctu Vypocet::spust(const PozadavekBehu& pozadavek, PozorovatelBehu& pozorovatel) const {
    BehVypoctu beh(zadani_, pozadavek.parametry, pozorovatel);
    beh.spust();
    VysledekVypoctu vysledek = nespusteny(pozadavek);
    vysledek.rozvrh = std::move(beh.Nejlepsi);
    // The best value as the dialog takes it back: from the text the progress window shows,
    // which alone tells " Nenalezen " from a value. The run keeps the two equal once a
    // method has started.
    vysledek.hodnota = hodnotaNejlepsiho(QString::fromStdString(beh.textNejlepsi()));
    vysledek.pocetKroku = beh.PocetKroku;
    vysledek.doba = QString::fromStdString(beh.textTrvani());
    vysledek.optimum = beh.dosazenoOptima();
    return vysledek;
}

VysledekVypoctu Vypocet::nespusteny(const PozadavekBehu& pozadavek) const {
    const ParametryBehu& p = pozadavek.parametry;
    VysledekVypoctu vysledek;
    vysledek.parametry = p;
    vysledek.metoda =
        QString::fromUtf8(textyMetody(p.ZvolenaMetoda, p.LokalniFunkce, p.TypSousedstvi).sestava).trimmed();
    vysledek.teplota = pozadavek.teplota;
    vysledek.pocetIteraci = pozadavek.pocetIteraci;
    vysledek.datum = kratkeDatum(QDate::currentDate());
    vysledek.jmena = jmena_;
    return vysledek;
}

}  // namespace compute
