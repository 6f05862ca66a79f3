// The names a chart shows, read from the store as the computation dialog holds it.
#include "PracovniSlozka.h"
#include "Priklady.h"
#include "gantt/JmenaDiagramu.h"

#include "data/Uloziste.h"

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

bool stejne(const gantt::JmenaDiagramu& a, const gantt::JmenaDiagramu& b) {
    if (a.stroje != b.stroje || a.operace != b.operace || a.vyrobky.size() != b.vyrobky.size())
        return false;
    for (std::size_t i = 0; i < a.vyrobky.size(); ++i)
        if (a.vyrobky[i].IDV != b.vyrobky[i].IDV || a.vyrobky[i].jmeno != b.vyrobky[i].jmeno)
            return false;
    return true;
}

}  // namespace

TEST(JmenaDiagramu, ZUlozisteJakoZRadkuTabulekAFiltrOperaciZustane) {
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

    const gantt::JmenaDiagramu jmena = gantt::jmenaZUloziste(uloziste);
    EXPECT_TRUE(stejne(jmena, gantt::jmenaZTabulek(vstup)));
    EXPECT_EQ(jmena.stroje, (std::vector<QString>{QStringLiteral("Bruska"), QStringLiteral("Automat"),
                                                  QStringLiteral("CNC frézka"), QStringLiteral("Dělička")}));
    EXPECT_EQ(jmena.operace.size(), 5u) << "operations outside the view are missing";
    EXPECT_EQ(jmena.operace.at(4), QStringLiteral("Řezání"));

    EXPECT_TRUE(operace.filtrZapnut());
    EXPECT_EQ(operace.filtr(), QStringLiteral("idm=1"));
    EXPECT_EQ(operace.pocetZaznamu(), 2);
    EXPECT_EQ(operace.cislo(1), 3) << "the current operation moved";
}
