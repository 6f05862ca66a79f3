#include "data/ZadaniJobShop.h"

#include "data/ListZadani.h"
#include "engine/JobShop.h"

#include <QRegularExpression>

namespace data {

VstupniTabulky zadaniJobShop(const QByteArray& obsah) { return nactiJobShop(obsah.toStdString()); }

VstupniTabulky nactiSouborJobShop(const QString& cesta) { return zadaniZeSouboru(cesta, zadaniJobShop); }

bool jeJobShop(const QByteArray& obsah) {
    static const QRegularExpression cisla(QStringLiteral("^\\s*\\d+\\s+\\d+\\s*$"));
    for (const QByteArray& radek : obsah.left(4096).split('\n')) {
        const QByteArray text = radek.trimmed();
        if (!text.isEmpty() && !text.startsWith('#'))
            return cisla.match(QString::fromLatin1(text)).hasMatch();
    }
    return false;
}

VstupniTabulky nactiSouborZadani(const QString& cesta) {
    return zadaniZeSouboru(cesta, [](const QByteArray& obsah) {
        return jeJobShop(obsah) ? zadaniJobShop(obsah) : nactiCsv(obsah);
    });
}

}  // namespace data
