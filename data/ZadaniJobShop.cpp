#include "ZadaniJobShop.h"

#include "engine/JobShop.h"

namespace data {

// The reader gives the rows with ids counted from 1 in row order, job after job.
VstupniData zadaniJobShop(const QByteArray& obsah) {
    const VstupniTabulky radky = nactiJobShop(obsah.toStdString());
    VstupniData vstup;
    for (const RadekStroje& s : radky.stroje)
        vstup.stroje.push_back({QString::fromStdString(s.JMENO), s.SER_CAS});
    for (const RadekVyrobku& v : radky.vyrobky)
        vstup.vyrobky.push_back({QString::fromStdString(v.JMENO), v.POC_VYR});
    for (const RadekOperace& o : radky.operace)
        vstup.operace.push_back({o.IDV - 1, o.IDM - 1, QString::fromStdString(o.JMENO), o.CAS});
    return vstup;
}

VstupniData nactiSouborJobShop(const QString& cesta) { return zadaniZeSouboru(cesta, zadaniJobShop); }

}  // namespace data
