#include "ZadaniJobShop.h"

#include "ListZadani.h"
#include "engine/JobShop.h"

#include <QRegularExpression>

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

bool jeJobShop(const QByteArray& obsah) {
    static const QRegularExpression cisla(QStringLiteral("^\\s*\\d+\\s+\\d+\\s*$"));
    for (const QByteArray& radek : obsah.left(4096).split('\n')) {
        const QByteArray text = radek.trimmed();
        if (!text.isEmpty() && !text.startsWith('#'))
            return cisla.match(QString::fromLatin1(text)).hasMatch();
    }
    return false;
}

VstupniData nactiSouborZadani(const QString& cesta) {
    return zadaniZeSouboru(cesta, [](const QByteArray& obsah) {
        return jeJobShop(obsah) ? zadaniJobShop(obsah) : nactiCsv(obsah);
    });
}

}  // namespace data
