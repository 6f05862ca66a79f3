#include "ZadaniZTabulek.h"

#include "data/Filtr.h"
#include "data/VstupniData.h"

namespace compute {

namespace {

namespace ps = data::poleStroje;
namespace pv = data::poleVyrobku;
namespace po = data::poleOperace;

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
    VstupniTabulky vstup = data::nactiTabulky(uloziste.Table1, uloziste.Table2, uloziste.Table3);
    if (!vstup.stroje.empty())
        uloziste.Table3.nastavFiltr(data::filtrStroje(vstup.stroje.back().IDM));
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
