// The batch program against the computation dialog: the same choices on the same tables give
// the same "vysledek.txt" and "Prubeh.txt", byte for byte. The dialog runs offscreen on a store
// over the test's table files; the progress window is given the batch run's seed, so that
// random descent and annealing draw the same moves.
#include "tests/batch/Program.h"

#include "compute/okna/PrubehForm.h"
#include "compute/okna/SkupinaVoleb.h"
#include "compute/okna/VypocetForm.h"
#include "data/Uloziste.h"
#include "tests/support/Scenar.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString zapisovatZprava = QStringLiteral(
    " Pruběh vypočtu se uloží po 500 krocích do souboru prubeh.txt. Při příštím výpočtu se smaže !!!");
const QString vseOtazka = QStringLiteral(
    " Při vypočtu se vyzkouší všechny metody, výpočet bude trvat delší chvíli !!  Pokračovat ?");
const QString zauzleni = QStringLiteral("Došlo k zauzlení. Výpočet bude ukončen !!");

// The dialog's controls for one computation, and the same choices as options.
struct Volba {
    const char* nazev;
    int metoda, funkce, sousedstvi, zpusob;
    bool zapisovat, vse;
    QString teplota, iterace, kroky;
    bool zauzleni;  // the run ends in a local minimum, which the dialog reports
};

QStringList argumenty(const Volba& v) {
    static const char* metody[] = {"vsechno", "lokalni", "zihani", "tabu"};
    QStringList a{"--metoda",     v.vse ? "vse" : metody[v.metoda],
                  "--spad",       v.funkce ? "nahodny" : "nejstrmejsi",
                  "--sousedstvi", v.sousedstvi ? "shift" : "vymena",
                  "--kriterium",  v.zpusob ? "prostoje" : "cas",
                  "--teplota",    v.teplota,
                  "--iterace",    v.iterace,
                  "--kroky",      v.kroky,
                  "--seed",       "11",
                  "--vystup",     "davka"};
    if (v.zapisovat)
        a << "--zapisovat";
    return a;
}

// The store over the folder's tables as the dialog reads them, the operations view not
// following the products.
struct StoreNadSlozkou {
    data::Uloziste uloziste;
    explicit StoreNadSlozkou(const QString& slozka) {
        uloziste.PracovniAdresar = slozka;
        uloziste.SledovatVyrobek = false;
        for (data::Tabulka* t : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
            t->otevri(uloziste.cestaSouboru(*t), data::Rezim::Sdilene);
    }
};

void spustVDialogu(const QString& slozka, const Volba& v) {
    StoreNadSlozkou store(slozka);
    TVypocetForm dialog(store.uloziste);
    dialog.nastavSemeno(11);
    dialog.show();
    Scenar s(20000);
    if (v.zapisovat)
        s.zprava(zapisovatZprava);
    if (v.vse)
        s.zprava(vseOtazka, QStringLiteral("Budiž"));
    dialog.Metoda->setItemIndex(v.metoda);
    dialog.Met_lok->setItemIndex(v.funkce);
    dialog.Soused->setItemIndex(v.sousedstvi);
    dialog.Zpusob->setItemIndex(v.zpusob);
    dialog.Zapis_prubehu->setItemIndex(v.zapisovat ? 1 : 0);
    dialog.Co_zapisovat->setItemIndex(v.vse ? 1 : 0);
    dialog.Edit2->setText(v.teplota);
    dialog.Edit1->setText(v.iterace);
    dialog.Edit5->setText(v.kroky);
    dialog.CheckBox1->setChecked(false);
    dialog.CheckBox2->setChecked(false);
    s.okno(QStringLiteral("Průběh výpočtu metody"), [](QWidget* okno) {
        auto* prubeh = qobject_cast<TPrubehForm*>(okno);
        ASSERT_TRUE(prubeh);
        // Pressed once the scenario has let go, so that it can answer what the run shows.
        QTimer::singleShot(0, prubeh,
                           [prubeh] { EXPECT_TRUE(klikni(prubeh, QStringLiteral("Spusť výpočet"))); });
    });
    if (v.zauzleni)
        s.zprava(zauzleni);
    QTimer::singleShot(0, &dialog, [&dialog] { klikni(&dialog, QStringLiteral("Zahájit výpočet")); });
    EXPECT_TRUE(s.pockej());
    OVER_SCENAR(s);
}

VstupniTabulky dilna() {
    VstupniTabulky z;
    z.stroje = {{2, "Soustruh SV 18", 12}, {5, "Frézka", 7}, {7, "Vrtačka", 3}};
    z.vyrobky = {{1, "Hřídel", 3}, {2, "Příruba", 2}, {4, "Čep", 5}};
    z.operace = {{1, 2, 1, 9, "Soustružení", 1}, {2, 5, 1, 4, "Frézování drážky", 2},
                 {3, 7, 2, 6, "Vrtání", 1},      {4, 2, 2, 8, "Soustružení čela", 2},
                 {5, 5, 4, 2, "Frézování", 1},   {6, 7, 4, 3, "Vrtání otvoru", 2},
                 {7, 2, 4, 1, "Zapichování", 3}, {8, 7, 1, 2, "Odjehlení", 3}};
    return z;
}

}  // namespace

TEST(Dialog, StejnaVolbaDaStejneSoubory) {
    const Volba volby[] = {
        {"tabu", 3, 0, 0, 0, true, false, "100", "10", "1200", false},
        {"tabu shift, idle", 3, 0, 1, 1, false, false, "100", "10", "300", false},
        {"steepest descent", 1, 0, 0, 0, true, false, "100", "10", "5000", true},
        {"random descent", 1, 1, 1, 0, true, false, "100", "10", "700", false},
        {"annealing", 2, 0, 0, 1, true, false, " 050", "007", "1500", false},
        {"every order", 0, 0, 0, 0, false, false, "100", "10", "5000", false},
        {"all methods", 3, 0, 0, 0, true, true, "100", "10", "600", false},
    };
    // A small workshop with accented names and gaps in its ids, and a square problem on which
    // random runs differ with their seed.
    const std::pair<const char*, VstupniTabulky> zadani[] = {{"workshop", dilna()},
                                                             {"7x7", ctvercoveZadani(7, 7, 5)}};
    for (const auto& [jmenoZadani, tabulky] : zadani) {
        for (const Volba& v : volby) {
            SCOPED_TRACE(std::string(jmenoZadani) + ", " + v.nazev);
            SlozkaVypoctu s;
            s.zapis(tabulky);
            ASSERT_TRUE(QDir(s.cesta()).mkdir("davka"));
            const KonecProgramu k = s.spust(argumenty(v));
            ASSERT_EQ(k.kod, 0) << k.chyby.toStdString();
            spustVDialogu(s.cesta(), v);

            const QByteArray sestava = obsah(s.soubor("vysledek.txt"));
            EXPECT_TRUE(
                sestava.contains("Dosa\x9E"
                                 "en\xFD \xE8"
                                 "as : "))
                << "the dialog's report has its results";
            EXPECT_EQ(obsah(s.soubor("davka/vysledek.txt")), sestava);
            const QByteArray prubeh = obsah(s.soubor("Prubeh.txt"));
            EXPECT_EQ(prubeh.isEmpty(), !v.zapisovat);
            EXPECT_EQ(obsah(s.soubor("davka/Prubeh.txt")), prubeh);
        }
    }
}
