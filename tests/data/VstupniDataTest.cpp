// An input as plain values: read from the open tables, checked by the editors' rules and
// written as a folder of tables with the ids and order numbers the editors give.
#include "data/Uloziste.h"
#include "data/VstupniData.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/Disk.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <map>

namespace {

// Two machines, two products, operations of the two products interleaved, with the ids the
// editors give.
VstupniTabulky dilna() {
    VstupniTabulky vstup;
    vstup.stroje = {{1, "Fréza", 10}, {2, "Lis", 0}};
    vstup.vyrobky = {{1, "Hřídel", 5}, {2, "Příruba", 9999}};
    vstup.operace = {{1, 2, 1, 7, "Řezání", 1}, {2, 1, 2, 3, "Řezání", 1}, {3, 1, 1, 9999, "Frézování", 2}};
    return vstup;
}

class Tabulky : public ::testing::Test {
protected:
    SlozkaSeSablonami slozka;
    QString vystup() const { return slozka.soubor(QStringLiteral("vystup")); }
};

TEST_F(Tabulky, ZapisDavaIdAPoradiJakoEditoryBajtProBajt) {
    data::zapisTabulky(dilna(), vystup());

    const QString ocekavane = slozka.soubor(QStringLiteral("ocekavane"));
    QDir().mkpath(ocekavane);
    const QDir o(ocekavane);
    zapisTabulku(data::tabulkaStroju(), o.filePath(QStringLiteral("mashiny.dbf")),
                 {{1, QStringLiteral("Fréza"), 10}, {2, QStringLiteral("Lis"), 0}});
    zapisTabulku(data::tabulkaVyrobku(), o.filePath(QStringLiteral("vyrobky.dbf")),
                 {{1, QStringLiteral("Hřídel"), 5}, {2, QStringLiteral("Příruba"), 9999}});
    zapisTabulku(data::tabulkaOperaci(), o.filePath(QStringLiteral("operace.dbf")),
                 {{1, 2, 1, 7, QStringLiteral("Řezání"), 1},
                  {2, 1, 2, 3, QStringLiteral("Řezání"), 1},
                  {3, 1, 1, 9999, QStringLiteral("Frézování"), 2}});
    for (const char* soubor : {"mashiny.dbf", "vyrobky.dbf", "operace.dbf"})
        EXPECT_EQ(obsahSouboru(QDir(vystup()).filePath(QLatin1String(soubor))),
                  obsahSouboru(o.filePath(QLatin1String(soubor))))
            << soubor;
    EXPECT_EQ(QDir(vystup()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"mashiny.dbf", "operace.dbf", "vyrobky.dbf"}));
}

TEST_F(Tabulky, ZTabulekBereVseBezOhleduNaPohledAPohledNecha) {
    data::Uloziste uloziste;
    uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
    // Ids with gaps, as deleting leaves them; an operation of a machine that is gone.
    pridejZaznam(uloziste.Table1, {2, QStringLiteral("Fréza"), 10});
    pridejZaznam(uloziste.Table1, {5, QStringLiteral("Lis"), 0});
    pridejZaznam(uloziste.Table2, {3, QStringLiteral("Hřídel"), 5});
    pridejZaznam(uloziste.Table2, {4, QStringLiteral("Příruba"), 9999});
    pridejZaznam(uloziste.Table3, {1, 5, 3, 7, QStringLiteral("Řezání"), 1});
    pridejZaznam(uloziste.Table3, {2, 2, 4, 3, QStringLiteral("Řezání"), 1});
    pridejZaznam(uloziste.Table3, {4, 9, 4, 3, QStringLiteral("Bez stroje"), 2});
    pridejZaznam(uloziste.Table3, {6, 2, 3, 9999, QStringLiteral("Frézování"), 2});
    uloziste.Table2.prvni();
    uloziste.Table2.dalsi();  // the view shows the second product's operations
    uloziste.Table3.dalsi();
    const int aktualni = uloziste.Table3.cislo(1);

    VstupniTabulky sIdTabulek = dilna();  // the same input under the tables' ids
    sIdTabulek.stroje = {{2, "Fréza", 10}, {5, "Lis", 0}};
    sIdTabulek.vyrobky = {{3, "Hřídel", 5}, {4, "Příruba", 9999}};
    sIdTabulek.operace = {
        {1, 5, 3, 7, "Řezání", 1}, {2, 2, 4, 3, "Řezání", 1}, {6, 2, 3, 9999, "Frézování", 2}};
    EXPECT_EQ(data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3), sIdTabulek);
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=4"));
    EXPECT_TRUE(uloziste.Table3.filtrZapnut());
    EXPECT_EQ(uloziste.Table3.cislo(1), aktualni);
    EXPECT_EQ(uloziste.Table2.cislo(1), 4);
}

TEST_F(Tabulky, ZadaniSeZavadouSeOdmitneANicSeNezapise) {
    struct Pripad {
        const char* nazev;
        std::function<void(VstupniTabulky&)> zmena;
        QString zavada;
    };
    const Pripad pripady[] = {
        {"prazdne jmeno stroje", [](VstupniTabulky& v) { v.stroje[1].JMENO.clear(); },
         QStringLiteral("Stroj 2 „“: jméno je prázdné")},
        {"jmeno mimo znakovou sadu", [](VstupniTabulky& v) { v.vyrobky[0].JMENO = "Hřídel ☺"; },
         QStringLiteral("Výrobek 1 „Hřídel ☺“: jméno má znaky mimo středoevropskou znakovou sadu")},
        {"jmeno delsi nez pole", [](VstupniTabulky& v) { v.operace[2].JMENO = std::string(41, 'x'); },
         QStringLiteral("Operace 3 „%1“: jméno je delší než 40 znaků").arg(QString(41, QLatin1Char('x')))},
        {"dva stroje stejneho jmena", [](VstupniTabulky& v) { v.stroje[1].JMENO = "Fréza"; },
         QStringLiteral("Stroj 2 „Fréza“: jméno má už jiný stroj")},
        {"dva vyrobky stejneho jmena", [](VstupniTabulky& v) { v.vyrobky[1].JMENO = "Hřídel"; },
         QStringLiteral("Výrobek 2 „Hřídel“: jméno má už jiný výrobek")},
        {"dve operace vyrobku stejneho jmena", [](VstupniTabulky& v) { v.operace[2].JMENO = "Řezání"; },
         QStringLiteral("Operace 3 „Řezání“: jméno má už jiná operace téhož výrobku")},
        {"zaporny serizovaci cas", [](VstupniTabulky& v) { v.stroje[0].SER_CAS = -1; },
         QStringLiteral("Stroj 1 „Fréza“: číslo je menší než 0")},
        {"nula kusu", [](VstupniTabulky& v) { v.vyrobky[0].POC_VYR = 0; },
         QStringLiteral("Výrobek 1 „Hřídel“: číslo je menší než 1")},
        {"cas nad 9999", [](VstupniTabulky& v) { v.operace[0].CAS = 10000; },
         QStringLiteral("Operace 1 „Řezání“: číslo je větší než 9999")},
        {"operace bez stroje", [](VstupniTabulky& v) { v.operace[1].IDM = 3; },
         QStringLiteral("Operace 2 „Řezání“: stroj neexistuje")},
        {"operace bez vyrobku", [](VstupniTabulky& v) { v.operace[1].IDV = 0; },
         QStringLiteral("Operace 2 „Řezání“: výrobek neexistuje")},
    };
    EXPECT_EQ(data::zavadyVstupu(dilna()).join(u'\n').toStdString(), "");
    for (const Pripad& pripad : pripady) {
        VstupniTabulky vstup = dilna();
        pripad.zmena(vstup);
        EXPECT_EQ(data::zavadyVstupu(vstup).join(u'\n').toStdString(), pripad.zavada.toStdString())
            << pripad.nazev;
        EXPECT_THROW(data::zapisTabulky(vstup, vystup()), Chyba) << pripad.nazev;
        EXPECT_FALSE(QDir(vystup()).exists()) << pripad.nazev;
    }
}

// A disk that fails at any write of the new tables (and stays failed) leaves the folder's
// old tables as they were, or the new ones whole, never a mix of old and new tables, and no
// new file beside them.
TEST_F(Tabulky, SelhanyZapisNechaStareNeboCeleNoveTabulky) {
    struct BezHlidace {
        ~BezHlidace() { data::nastavHlidaceZapisu({}); }
    } bezHlidace;
    const auto soubory = [&] {
        std::map<QString, QByteArray> obsah;
        const QDir tabulky(vystup());
        for (const QString& jmeno : tabulky.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(tabulky.filePath(jmeno));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            obsah[jmeno] = f.readAll();
        }
        return obsah;
    };
    const auto zadani = [&] {
        data::Tabulka stroje(data::tabulkaStroju()), vyrobky(data::tabulkaVyrobku()),
            operace(data::tabulkaOperaci());
        const QDir tabulky(vystup());
        for (data::Tabulka* t : {&stroje, &vyrobky, &operace})
            t->otevri(tabulky.filePath(t->definice().soubor), data::Rezim::JenCteni);
        return data::zTabulek(stroje, vyrobky, operace);
    };
    data::zapisTabulky(dilna(), vystup());
    const std::map<QString, QByteArray> stare = soubory();
    VstupniTabulky nove = dilna();
    nove.stroje.push_back({3, "Pila", 4});
    nove.vyrobky.push_back({3, "Kolo", 2});
    nove.operace.push_back({4, 3, 3, 5, "Řezání", 1});

    int zapisu = 0;
    data::nastavHlidaceZapisu([&](const char* bod) {
        zapisu += std::string(bod) == "zápis tabulky";
        return 0;
    });
    data::zapisTabulky(nove, slozka.soubor(QStringLiteral("pocitani")));
    ASSERT_GT(zapisu, 3);
    int odmitnuto = 0;
    for (int od = 1; od <= zapisu; ++od) {
        int bod = 0;
        data::nastavHlidaceZapisu([&](const char* jmeno) {
            return std::string(jmeno) == "zápis tabulky" && ++bod >= od ? ENOSPC : 0;
        });
        bool selhal = false;
        try {
            data::zapisTabulky(nove, vystup());
        } catch (const Chyba&) {
            selhal = true;
        }
        data::nastavHlidaceZapisu({});
        odmitnuto += selhal;
        if (selhal)
            EXPECT_EQ(soubory(), stare) << "failing from write " << od;
        else
            EXPECT_EQ(zadani(), nove) << "failing from write " << od;
        data::zapisTabulky(dilna(), vystup());
    }
    EXPECT_GE(odmitnuto, zapisu - 1);
}

}  // namespace
