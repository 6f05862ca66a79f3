// The names a chart shows, read from the store as the computation dialog holds it.
#include "tests/gantt/Priklady.h"
#include "tests/support/PracovniSlozka.h"

#include "data/Uloziste.h"
#include "data/VstupniData.h"

#include <gtest/gtest.h>

namespace {

void zapis(data::Tabulka& tabulka, std::initializer_list<QVariant> hodnoty) {
    tabulka.pridej();
    int k = 1;
    for (const QVariant& h : hodnoty) {
        if (h.typeId() == QMetaType::Int)
            tabulka.nastav(k, h.toInt());
        else
            tabulka.nastav(k, h.toString());
        ++k;
    }
    tabulka.uloz();
}

}  // namespace

TEST(JmenaVypoctu, ZUlozisteJakoZRadkuTabulekAFiltrOperaciZustane) {
    PracovniSlozka slozka;
    data::Uloziste uloziste;
    uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
    const VstupniTabulky vstup = tabulkyZnamehoRozvrhu();
    for (const RadekStroje& s : vstup.stroje)
        zapis(uloziste.Table1, {s.IDM, QString::fromStdString(s.JMENO), s.SER_CAS});
    for (const RadekVyrobku& v : vstup.vyrobky)
        zapis(uloziste.Table2, {v.IDV, QString::fromStdString(v.JMENO), v.POC_VYR});
    for (const RadekOperace& o : vstup.operace)
        zapis(uloziste.Table3, {o.IDO, o.IDM, o.IDV, o.CAS, QString::fromStdString(o.JMENO), o.IDO_Z_IDV});

    // The operations view as the dialog leaves it: one machine's operations, the second current.
    data::Tabulka& operace = uloziste.Table3;
    operace.nastavFiltr(QStringLiteral("idm=1"));
    operace.zapniFiltr(true);
    operace.prvni();
    operace.dalsi();
    ASSERT_EQ(operace.cislo(1), 3);

    const VstupniTabulky precteno = data::nactiTabulky(uloziste.Table1, uloziste.Table2, uloziste.Table3);
    EXPECT_EQ(precteno, vstup);
    const compute::JmenaVypoctu jmena(precteno);
    std::vector<QString> stroje;
    for (std::size_t k = 0; jmena.stroj(k); ++k) stroje.push_back(jmena.stroj(k)->jmeno);
    EXPECT_EQ(stroje, (std::vector<QString>{QStringLiteral("Bruska"), QStringLiteral("Automat"),
                                            QStringLiteral("CNC frézka"), QStringLiteral("Dělička")}));
    for (const RadekOperace& o : vstup.operace)
        EXPECT_TRUE(jmena.operace(o.IDO)) << "operation " << o.IDO << " outside the view is missing";
    ASSERT_TRUE(jmena.operace(4));
    EXPECT_EQ(*jmena.operace(4), QStringLiteral("Řezání"));

    EXPECT_TRUE(operace.filtrZapnut());
    EXPECT_EQ(operace.filtr(), QStringLiteral("idm=1"));
    EXPECT_EQ(operace.pocetZaznamu(), 2);
    EXPECT_EQ(operace.cislo(1), 3) << "the current operation moved";
}
