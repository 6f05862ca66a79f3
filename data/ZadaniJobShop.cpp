#include "ZadaniJobShop.h"

#include "engine/JobShop.h"

namespace data {

VstupniTabulky zadaniJobShop(const QByteArray& obsah) { return nactiJobShop(obsah.toStdString()); }

VstupniTabulky nactiSouborJobShop(const QString& cesta) { return zadaniZeSouboru(cesta, zadaniJobShop); }

}  // namespace data
