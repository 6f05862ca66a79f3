#include "data/PravidlaTabulek.h"

#include "data/Filtr.h"

namespace data {

namespace {

// The id is the first field of the machines, the products and the operations.
constexpr int poleId = poleStroje::IDM;
static_assert(poleVyrobku::IDV == poleId && poleOperace::IDO == poleId);

}  // namespace

int posledniId(Tabulka& tabulka) {
    BezFiltru bezFiltru(tabulka);
    tabulka.posledni();
    return tabulka.cislo(poleId);
}

bool maOperace(Tabulka& operace, int pole, int id) {
    const Tabulka::Zalozka zalozka = operace.zapamatuj();
    bool nalezeno = false;
    {
        BezFiltru bezFiltru(operace);
        nalezeno = operace.najdi(operace.definice().pole[pole - 1].jmeno, id);
    }
    operace.vratSe(zalozka);
    return nalezeno;
}

bool maJmeno(Tabulka& tabulka, const QString& jmeno) {
    const Tabulka::Zalozka zalozka = tabulka.zapamatuj();
    const bool nalezeno = tabulka.najdi(QStringLiteral("JMENO"), jmeno);
    tabulka.vratSe(zalozka);
    return nalezeno;
}

int posledniPoradi(Tabulka& operace, int idv) {
    SFiltrem sFiltrem(operace, filtrVyrobku(idv));
    operace.posledni();
    return operace.cislo(poleOperace::IDO_Z_IDV);
}

void precislujPoradi(Tabulka& operace, int idv) {
    SFiltrem sFiltrem(operace, filtrVyrobku(idv));
    for (int poradi = 1; !operace.jeKonec(); ++poradi) {
        operace.uprav();
        operace.nastav(poleOperace::IDO_Z_IDV, poradi);
        operace.uloz();
        operace.dalsi();
    }
}

}  // namespace data
