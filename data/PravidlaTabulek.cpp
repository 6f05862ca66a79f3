#include "PravidlaTabulek.h"

namespace data {

namespace {

// Runs `krok` with the view filter `text` in force, then sets the filter text and its
// on/off state back.
template <typename Krok>
void sFiltrem(Tabulka& tabulka, const QString& text, Krok&& krok) {
    const QString puvodni = tabulka.filtr();
    const bool zapnuto = tabulka.filtrZapnut();
    tabulka.nastavFiltr(text);
    if (!zapnuto)
        tabulka.zapniFiltr(true);
    krok();
    tabulka.nastavFiltr(puvodni);
    if (!zapnuto)
        tabulka.zapniFiltr(false);
}

// Runs `krok` with filtering off, then switches it back on if it was on.
template <typename Krok>
void bezFiltru(Tabulka& tabulka, Krok&& krok) {
    const bool zapnuto = tabulka.filtrZapnut();
    if (zapnuto)
        tabulka.zapniFiltr(false);
    krok();
    if (zapnuto)
        tabulka.zapniFiltr(true);
}

}  // namespace

QString filtrVyrobku(int idv) {
    return QStringLiteral("idv=") + QString::number(idv);
}

int posledniId(Tabulka& tabulka) {
    int id = 0;
    bezFiltru(tabulka, [&] {
        tabulka.posledni();
        id = tabulka.cislo(1);
    });
    return id;
}

bool maOperace(Tabulka& operace, const QString& pole, int id) {
    const Tabulka::Zalozka zalozka = operace.zapamatuj();
    bool nalezeno = false;
    bezFiltru(operace, [&] { nalezeno = operace.najdi(pole, id); });
    operace.vratSe(zalozka);
    return nalezeno;
}

int posledniPoradi(Tabulka& operace, int idv) {
    int poradi = 0;
    sFiltrem(operace, filtrVyrobku(idv), [&] {
        operace.posledni();
        poradi = operace.cislo(poleOperace::IDO_Z_IDV);
    });
    return poradi;
}

void precislujPoradi(Tabulka& operace, int idv) {
    sFiltrem(operace, filtrVyrobku(idv), [&] {
        for (int poradi = 1; !operace.jeKonec(); ++poradi) {
            operace.uprav();
            operace.nastav(poleOperace::IDO_Z_IDV, poradi);
            operace.uloz();
            operace.dalsi();
        }
    });
}

}  // namespace data
