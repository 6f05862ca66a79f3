// The start-up of the store, a second running copy, closing and reopening the input tables,
// and the operations view following the current product.
#include "data/Uloziste.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using data::Rezim;
using data::Tabulka;
using data::Uloziste;

namespace {

const QString otazkaStroju = QStringLiteral("Program je pravděpodobně již puštěn! Opakovat ?");
const QString otazkaVyrobku = QStringLiteral("Program je pravděpodobně již puštěn!  Opakovat ?");
const QString otazkaOperaci = QStringLiteral("Program je pravděpodobně již puštěn!! Opakovat ?");

// Answers every question "Zrušit" and remembers it.
struct Otazky {
    QStringList polozene;
    std::function<bool(const QString&)> odpovidej(std::function<bool()> odpoved = [] { return false; }) {
        return [this, odpoved](const QString& otazka) {
            polozene << otazka;
            return odpoved();
        };
    }
};

class Start : public ::testing::Test {
protected:
    // Starts a store, enters one input and two saved-input entries, and ends it.
    void zadejVstup() {
        Uloziste uloziste;
        uloziste.spust(slozka.cesta(), otazky.odpovidej());
        pridejZaznam(uloziste.Table1, {1, QStringLiteral("Fréza"), 10});
        pridejZaznam(uloziste.Table1, {2, QStringLiteral("Lis"), 0});
        pridejZaznam(uloziste.Table2, {1, QStringLiteral("Hřídel"), 5});
        pridejZaznam(uloziste.Table3, {1, 1, 1, 7, QStringLiteral("Řezání"), 1});
        pridejZaznam(uloziste.Table5, {QStringLiteral("Zakázka Novák"), 1});
        pridejZaznam(uloziste.Table5, {QStringLiteral("Zakázka Novák"), 2});
    }

    int pocetVSouboru(const QString& soubor, const data::DefiniceTabulky& definice) {
        Tabulka tabulka(definice);
        tabulka.otevri(slozka.soubor(soubor), Rezim::JenCteni);
        return tabulka.pocetZaznamu();
    }

    SlozkaSeSablonami slozka;
    Otazky otazky;
};

TEST_F(Start, PrvniStartZkopirujeKazdouTabulkuZeSablon) {
    Uloziste uloziste;
    uloziste.spust(slozka.cesta(), otazky.odpovidej());
    EXPECT_TRUE(otazky.polozene.isEmpty());
    EXPECT_EQ(uloziste.PracovniAdresar, QDir(slozka.cesta()).absolutePath());
    EXPECT_TRUE(uloziste.SledovatVyrobek);
    for (Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3, &uloziste.Table5}) {
        SCOPED_TRACE(tabulka->definice().soubor.toStdString());
        EXPECT_TRUE(QFile::exists(slozka.soubor(tabulka->definice().soubor)));
        EXPECT_EQ(tabulka->cesta(), uloziste.cestaSouboru(*tabulka));
        EXPECT_TRUE(tabulka->jeOtevrena());
        EXPECT_TRUE(tabulka->zadnyZaznam());
    }
    EXPECT_TRUE(uloziste.Table3.filtrZapnut());
    EXPECT_EQ(uloziste.Table3.filtr(), QString());
}

TEST_F(Start, VyprazdniZadaniANechaUlozenaZadani) {
    zadejVstup();
    QFile::remove(slozka.soubor(QStringLiteral("mashiny.dbf")));  // copied again from zaloha

    Uloziste uloziste;
    uloziste.spust(slozka.cesta(), otazky.odpovidej());
    EXPECT_TRUE(otazky.polozene.isEmpty());
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
    EXPECT_TRUE(uloziste.Table2.zadnyZaznam());
    EXPECT_TRUE(uloziste.Table3.zadnyZaznam());
    EXPECT_EQ(projdi(uloziste.Table5, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(uloziste.Table5.text(1), QStringLiteral("Zakázka Novák"));
    // ids start at 1: the last record's id plus one
    uloziste.Table1.posledni();
    EXPECT_EQ(uloziste.Table1.cislo(1) + 1, 1);
}

// Table files are found whatever the case of their names; a missing one is made in lower
// case, and where two spellings exist the lower-case file is the table.
TEST_F(Start, TabulkySeNajdouBezOhleduNaVelikostPismen) {
    zadejVstup();
    const QStringList prejmenovani[] = {{"adresar.dbf", "Adresar.dbf"}, {"mashiny.dbf", "MASHINY.DBF"}};
    for (const QStringList& par : prejmenovani)
        ASSERT_TRUE(QFile::rename(slozka.soubor(par[0]), slozka.soubor(par[1])));
    ASSERT_TRUE(QFile::copy(slozka.soubor(QStringLiteral("vyrobky.dbf")),
                            slozka.soubor(QStringLiteral("Vyrobky.dbf"))));
    QFile::remove(slozka.soubor(QStringLiteral("operace.dbf")));

    Uloziste uloziste;
    uloziste.spust(slozka.cesta(), otazky.odpovidej());
    EXPECT_EQ(projdi(uloziste.Table5, 2), (std::vector<int>{1, 2})) << "the saved inputs are lost";
    EXPECT_EQ(uloziste.Table5.cesta(), slozka.soubor(QStringLiteral("Adresar.dbf")));
    EXPECT_EQ(uloziste.Table1.cesta(), slozka.soubor(QStringLiteral("MASHINY.DBF")));
    EXPECT_EQ(uloziste.Table2.cesta(), slozka.soubor(QStringLiteral("vyrobky.dbf")));
    EXPECT_EQ(uloziste.Table3.cesta(), slozka.soubor(QStringLiteral("operace.dbf")));
    EXPECT_TRUE(QFile::exists(uloziste.Table3.cesta()));
    QStringList soubory = QDir(slozka.cesta()).entryList({QStringLiteral("*.dbf")}, QDir::Files);
    soubory.sort();
    EXPECT_EQ(soubory,
              (QStringList{"Adresar.dbf", "MASHINY.DBF", "Vyrobky.dbf", "operace.dbf", "vyrobky.dbf"}));
}

// A table missing with its template is no other running copy: no question, its own message.
TEST_F(Start, ChybejiciSablonaISouborSkonciBezOtazky) {
    zadejVstup();
    QFile::remove(slozka.soubor(QStringLiteral("vyrobky.dbf")));
    QFile::remove(slozka.soubor(QStringLiteral("zaloha/vyrobky.dbf")));

    Uloziste uloziste;
    const QString text = textChyby([&] { uloziste.spust(slozka.cesta(), otazky.odpovidej()); });
    EXPECT_TRUE(otazky.polozene.isEmpty());
    EXPECT_TRUE(text.contains(slozka.soubor(QStringLiteral("vyrobky.dbf"))) &&
                text.contains(QStringLiteral("neexistuje")))
        << text.toStdString();
    EXPECT_TRUE(uloziste.Table5.jeOtevrena());
    EXPECT_TRUE(uloziste.Table1.jeOtevrena());
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
    EXPECT_FALSE(uloziste.Table2.jeOtevrena());
    EXPECT_FALSE(uloziste.Table3.jeOtevrena());
    EXPECT_FALSE(uloziste.Table3.filtrZapnut());
    EXPECT_EQ(pocetVSouboru(QStringLiteral("operace.dbf"), data::tabulkaOperaci()), 1);
}

TEST_F(Start, PoskozenaTabulkaAdresareSkonciBezOtazky) {
    zadejVstup();
    zapisSoubor(slozka.soubor(QStringLiteral("adresar.dbf")), "není to tabulka");

    Uloziste uloziste;
    const QString text = textChyby([&] { uloziste.spust(slozka.cesta(), otazky.odpovidej()); });
    EXPECT_TRUE(text.contains(slozka.soubor(QStringLiteral("adresar.dbf")))) << text.toStdString();
    EXPECT_TRUE(otazky.polozene.isEmpty());
    EXPECT_FALSE(uloziste.Table1.jeOtevrena());
    EXPECT_EQ(pocetVSouboru(QStringLiteral("mashiny.dbf"), data::tabulkaStroju()), 2);
}

// Another table in this process holds one input file as a running copy would: the start
// asks that table's question, and goes on after "Budiž" once the file is free.
TEST_F(Start, KazdaVstupniTabulkaSePtaSvouOtazkou) {
    const struct {
        const char* soubor;
        const data::DefiniceTabulky& definice;
        QString otazka;
    } pripady[] = {
        {"mashiny.dbf", data::tabulkaStroju(), otazkaStroju},
        {"vyrobky.dbf", data::tabulkaVyrobku(), otazkaVyrobku},
        {"operace.dbf", data::tabulkaOperaci(), otazkaOperaci},
    };
    zadejVstup();
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        Tabulka drzitel(pripad.definice);
        drzitel.otevri(slozka.soubor(QString::fromLatin1(pripad.soubor)), Rezim::Exkluzivni);
        Otazky odpovedi;
        int kolikrat = 0;
        Uloziste uloziste;
        uloziste.spust(slozka.cesta(), odpovedi.odpovidej([&] {
            if (++kolikrat == 2)
                drzitel.zavri();
            return true;
        }));
        EXPECT_EQ(odpovedi.polozene, (QStringList{pripad.otazka, pripad.otazka}));
        EXPECT_TRUE(uloziste.Table3.jeOtevrena());
        EXPECT_TRUE(uloziste.Table3.filtrZapnut());
    }
}

class DruhaKopie : public Start {
protected:
    void SetUp() override {
        drzitel.start(QStringLiteral(KOLDRAVA_DRZITEL), {slozka.cesta()});
        ASSERT_TRUE(drzitel.waitForReadyRead(30000));
        ASSERT_EQ(drzitel.readLine().trimmed(), "pripraven");
    }
    void TearDown() override { ukonciDrzitele(); }
    void ukonciDrzitele() {
        if (drzitel.state() == QProcess::NotRunning)
            return;
        drzitel.write("konec\n");
        drzitel.closeWriteChannel();
        EXPECT_TRUE(drzitel.waitForFinished(30000));
        EXPECT_EQ(drzitel.exitCode(), 0);
    }

    QProcess drzitel;
};

TEST_F(DruhaKopie, ZrusitZastaviStartANicNevyprazdni) {
    Uloziste uloziste;
    EXPECT_FALSE(textChyby([&] { uloziste.spust(slozka.cesta(), otazky.odpovidej()); }).isEmpty());
    EXPECT_EQ(otazky.polozene, QStringList{otazkaStroju});
    EXPECT_FALSE(uloziste.Table1.jeOtevrena());
    ukonciDrzitele();
    Tabulka stroje(data::tabulkaStroju());
    stroje.otevri(slozka.soubor(QStringLiteral("mashiny.dbf")), Rezim::JenCteni);
    EXPECT_EQ(stroje.text(2), QStringLiteral("Fréza 2"));  // what the first copy entered
}

TEST_F(DruhaKopie, OpakovaniPokracujeAzPrvniKopieSkonci) {
    Uloziste uloziste;
    uloziste.spust(slozka.cesta(), otazky.odpovidej([&] {
        if (otazky.polozene.size() == 2)
            ukonciDrzitele();
        return true;
    }));
    EXPECT_EQ(otazky.polozene, (QStringList{otazkaStroju, otazkaStroju}));
    EXPECT_TRUE(uloziste.Table1.jeOtevrena());
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
    EXPECT_TRUE(uloziste.Table3.jeOtevrena());
}

class Vstup : public Start {
protected:
    void SetUp() override {
        uloziste.spust(slozka.cesta(), otazky.odpovidej());
        pridejZaznam(uloziste.Table1, {1, QStringLiteral("Fréza"), 10});
        for (int idv : {1, 2}) pridejZaznam(uloziste.Table2, {idv, QStringLiteral("Výrobek %1").arg(idv), 5});
        const int operace[][3] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}};  // IDO, IDV, pořadí
        for (const auto& [ido, idv, poradi] : operace)
            pridejZaznam(uloziste.Table3, {ido, 1, idv, 5, QStringLiteral("Op %1").arg(ido), poradi});
    }

    Uloziste uloziste;
};

TEST_F(Vstup, PohledOperaciSledujeAktualniVyrobek) {
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=2"));  // the last product added
    uloziste.Table2.prvni();
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=1"));
    EXPECT_EQ(projdi(uloziste.Table3), (std::vector<int>{1, 3}));
    uloziste.Table3.posledni();
    uloziste.Table2.dalsi();
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=2"));
    EXPECT_EQ(uloziste.Table3.cislo(1), 2);  // product 2's first operation

    uloziste.SledovatVyrobek = false;
    uloziste.Table2.prvni();
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=2"));
    uloziste.SledovatVyrobek = true;

    uloziste.Table2.vyprazdni();  // no product: the text stays
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=2"));
}

TEST_F(Vstup, ZavreneVstupniTabulkySeUvolniAZnovuOtevrouNevyprazdnene) {
    uloziste.zavriVstupni();
    for (Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3}) {
        EXPECT_FALSE(tabulka->jeOtevrena());
        Tabulka jina(tabulka->definice());
        jina.otevri(uloziste.cestaSouboru(*tabulka), Rezim::Exkluzivni);  // the files are free
    }
    uloziste.otevriVstupni();
    EXPECT_EQ(uloziste.Table1.pocetZaznamu(), 1);
    EXPECT_EQ(uloziste.Table2.pocetZaznamu(), 2);
    EXPECT_TRUE(uloziste.Table3.filtrZapnut());
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=1"));  // the products' first record
    EXPECT_EQ(projdi(uloziste.Table3), (std::vector<int>{1, 3}));

    Tabulka jina(data::tabulkaOperaci());
    EXPECT_FALSE(
        textChyby([&] { jina.otevri(uloziste.cestaSouboru(uloziste.Table3), Rezim::Sdilene); }).isEmpty());
}

}  // namespace
