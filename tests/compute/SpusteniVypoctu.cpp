#include "tests/compute/SpusteniVypoctu.h"

#include "compute/okna/PrubehForm.h"
#include "tests/support/Scenar.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>

std::function<void(QWidget*)> spustVypocet(std::function<void(TPrubehForm&)> behem, int poMs) {
    return [behem, poMs](QWidget* okno) {
        QPointer<TPrubehForm> prubeh = qobject_cast<TPrubehForm*>(okno);
        ASSERT_TRUE(prubeh);
        // `behem` is timed from the press, so it comes while the run goes on however slow the
        // build is.
        QTimer::singleShot(0, prubeh, [prubeh, behem, poMs] {
            if (behem)
                QTimer::singleShot(poMs, prubeh, [prubeh, behem] { behem(*prubeh); });
            EXPECT_TRUE(klikni(prubeh, QStringLiteral("Spusť výpočet")));
        });
    };
}

ZadnyVypocet::ZadnyVypocet() {
    casovac_.setInterval(10);
    QObject::connect(&casovac_, &QTimer::timeout, [] {
        if (auto* prubeh = qobject_cast<TPrubehForm*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a progress window came up";
            prubeh->reject();
        }
    });
    casovac_.start();
}

QByteArray obsahSouboru(const QString& cesta) {
    QFile soubor(cesta);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return soubor.readAll();
}
