#include "ZadaniZTabulek.h"

#include "data/Filtr.h"

namespace compute {

namespace {

namespace ps = data::poleStroje;
namespace pv = data::poleVyrobku;
namespace po = data::poleOperace;

std::string text(const data::Tabulka& t, int radek, int pole) {
    return t.textNaRadku(radek, pole).toStdString();
}

// The name of every id among the visible rows, of the first row where an id repeats.
QHash<std::int32_t, QString> jmenaPodleId(const data::Tabulka& t, int poleId, int poleJmena) {
    QHash<std::int32_t, QString> jmena;
    jmena.reserve(t.pocetZaznamu());
    for (int r = 0; r < t.pocetZaznamu(); ++r) {
        const std::int32_t id = t.cisloNaRadku(r, poleId);
        if (!jmena.contains(id))
            jmena.insert(id, t.textNaRadku(r, poleJmena));
    }
    return jmena;
}

}  // namespace

VstupniTabulky nactiVstup(data::Uloziste& uloziste) {
    VstupniTabulky vstup;
    const data::Tabulka& stroje = uloziste.Table1;
    for (int r = 0; r < stroje.pocetZaznamu(); ++r)
        vstup.stroje.push_back({stroje.cisloNaRadku(r, ps::IDM), text(stroje, r, ps::JMENO),
                                stroje.cisloNaRadku(r, ps::SER_CAS)});
    const data::Tabulka& vyrobky = uloziste.Table2;
    for (int r = 0; r < vyrobky.pocetZaznamu(); ++r)
        vstup.vyrobky.push_back({vyrobky.cisloNaRadku(r, pv::IDV), text(vyrobky, r, pv::JMENO),
                                 vyrobky.cisloNaRadku(r, pv::POC_VYR)});
    data::Tabulka& operace = uloziste.Table3;
    data::BezFiltru bezFiltru(operace);
    for (int r = 0; r < operace.pocetZaznamu(); ++r)
        vstup.operace.push_back({operace.cisloNaRadku(r, po::IDO), operace.cisloNaRadku(r, po::IDM),
                                 operace.cisloNaRadku(r, po::IDV), operace.cisloNaRadku(r, po::CAS),
                                 text(operace, r, po::JMENO), operace.cisloNaRadku(r, po::IDO_Z_IDV)});
    // Set while every record shows; it takes effect when the guard switches filtering on.
    if (!vstup.stroje.empty())
        operace.nastavFiltr(data::filtrStroje(vstup.stroje.back().IDM));
    return vstup;
}

StrojSestavy JmenaZTabulek::stroj(std::size_t poradi) {
    const data::Tabulka& stroje = uloziste_.Table1;
    const int r = static_cast<int>(poradi);
    return {stroje.textNaRadku(r, ps::JMENO), stroje.cisloNaRadku(r, ps::SER_CAS)};
}

QString JmenaZTabulek::vyrobek(std::int32_t idv) {
    if (!vyrobky_)
        vyrobky_ = jmenaPodleId(uloziste_.Table2, pv::IDV, pv::JMENO);
    return vyrobky_->value(idv);
}

QString JmenaZTabulek::operace(std::int32_t ido) {
    if (!operace_) {
        data::BezFiltru bezFiltru(uloziste_.Table3);
        operace_ = jmenaPodleId(uloziste_.Table3, po::IDO, po::JMENO);
    }
    return operace_->value(ido);
}

}  // namespace compute
