#include "JmenaDiagramu.h"

namespace gantt {

namespace {

// Field positions in the tables' binding order.
constexpr int poleId = 1;  // IDM, IDV and IDO are the first field of their tables
constexpr int poleJMENOStroje = 2, poleJMENOVyrobku = 2, poleJMENOOperace = 5;

}  // namespace

JmenaDiagramu jmenaZUloziste(data::Uloziste& uloziste) {
    JmenaDiagramu jmena;
    const data::Tabulka& stroje = uloziste.Table1;
    for (int r = 0; r < stroje.pocetZaznamu(); ++r)
        jmena.stroje.push_back(stroje.textNaRadku(r, poleJMENOStroje));
    const data::Tabulka& vyrobky = uloziste.Table2;
    for (int r = 0; r < vyrobky.pocetZaznamu(); ++r)
        jmena.vyrobky.push_back({vyrobky.cisloNaRadku(r, poleId), vyrobky.textNaRadku(r, poleJMENOVyrobku)});

    data::Tabulka& operace = uloziste.Table3;
    const bool filtrovano = operace.filtrZapnut();
    const data::Tabulka::Zalozka aktualni = operace.zapamatuj();
    operace.zapniFiltr(false);
    for (int r = 0; r < operace.pocetZaznamu(); ++r)
        jmena.operace[operace.cisloNaRadku(r, poleId)] = operace.textNaRadku(r, poleJMENOOperace);
    operace.zapniFiltr(filtrovano);
    operace.vratSe(aktualni);
    return jmena;
}

JmenaDiagramu jmenaZTabulek(const VstupniTabulky& tabulky) {
    JmenaDiagramu jmena;
    for (const RadekStroje& s : tabulky.stroje)
        jmena.stroje.push_back(QString::fromStdString(s.JMENO));
    for (const RadekVyrobku& v : tabulky.vyrobky)
        jmena.vyrobky.push_back({v.IDV, QString::fromStdString(v.JMENO)});
    for (const RadekOperace& o : tabulky.operace)
        jmena.operace[o.IDO] = QString::fromStdString(o.JMENO);
    return jmena;
}

}  // namespace gantt
