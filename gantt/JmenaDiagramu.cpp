#include "JmenaDiagramu.h"

#include "data/Filtr.h"

namespace gantt {

JmenaDiagramu jmenaZUloziste(data::Uloziste& uloziste) {
    JmenaDiagramu jmena;
    const data::Tabulka& stroje = uloziste.Table1;
    for (int r = 0; r < stroje.pocetZaznamu(); ++r)
        jmena.stroje.push_back(stroje.textNaRadku(r, data::poleStroje::JMENO));
    const data::Tabulka& vyrobky = uloziste.Table2;
    for (int r = 0; r < vyrobky.pocetZaznamu(); ++r)
        jmena.vyrobky.push_back({vyrobky.cisloNaRadku(r, data::poleVyrobku::IDV),
                                 vyrobky.textNaRadku(r, data::poleVyrobku::JMENO)});

    data::Tabulka& operace = uloziste.Table3;
    const data::Tabulka::Zalozka aktualni = operace.zapamatuj();
    {
        data::BezFiltru bezFiltru(operace);
        for (int r = 0; r < operace.pocetZaznamu(); ++r)
            jmena.operace[operace.cisloNaRadku(r, data::poleOperace::IDO)] =
                operace.textNaRadku(r, data::poleOperace::JMENO);
    }
    operace.vratSe(aktualni);
    return jmena;
}

JmenaDiagramu jmenaZTabulek(const VstupniTabulky& tabulky) {
    JmenaDiagramu jmena;
    for (const RadekStroje& s : tabulky.stroje) jmena.stroje.push_back(QString::fromStdString(s.JMENO));
    for (const RadekVyrobku& v : tabulky.vyrobky)
        jmena.vyrobky.push_back({v.IDV, QString::fromStdString(v.JMENO)});
    for (const RadekOperace& o : tabulky.operace) jmena.operace[o.IDO] = QString::fromStdString(o.JMENO);
    return jmena;
}

}  // namespace gantt
