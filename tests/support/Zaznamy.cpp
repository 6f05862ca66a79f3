#include "tests/support/Zaznamy.h"

void pridejZaznam(data::Tabulka& tabulka, const QVariantList& hodnoty) {
    tabulka.pridej();
    for (int k = 1; k <= hodnoty.size(); ++k) {
        const QVariant& hodnota = hodnoty[k - 1];
        if (hodnota.typeId() == QMetaType::Int)
            tabulka.nastav(k, hodnota.toInt());
        else
            tabulka.nastav(k, hodnota.toString());
    }
    tabulka.uloz();
}
