#include "Ovladace.h"

#include <QPushButton>

QPushButton* noveTlacitko(const QString& jmeno, const QString& popisek, const QRect& misto,
                          QWidget* rodic) {
    auto* tlacitko = new QPushButton(popisek, rodic);
    tlacitko->setObjectName(jmeno);
    tlacitko->setGeometry(misto);
    return tlacitko;
}
