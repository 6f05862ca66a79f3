// Tables of a folder replaced by an input's as one whole: after a kill or a failure at any
// point where the file layer changes something, the next opening of the folder finds the old
// input or the new one, and after a write one file for each table, whatever the letter case
// of the old ones, and nothing left over.
#include "data/Uloziste.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/Disk.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Inputs with the ids the editors give, as a write gives them back.
VstupniTabulky stare() {
    VstupniTabulky vstup;
    vstup.stroje = {{1, "Fréza", 10}, {2, "Lis", 0}};
    vstup.vyrobky = {{1, "Hřídel", 5}};
    vstup.operace = {{1, 2, 1, 7, "Řezání", 1}, {2, 1, 1, 3, "Frézování", 2}};
    return vstup;
}

VstupniTabulky nove() {
    VstupniTabulky vstup;
    vstup.stroje = {{1, "Soustruh", 60}, {2, "Pila", 4}, {3, "Vrtačka", 1}};
    vstup.vyrobky = {{1, "Kolo", 2}, {2, "Osa", 9}};
    vstup.operace = {{1, 3, 2, 5, "Vrtání", 1}, {2, 1, 1, 9, "Soustružení", 1}};
    return vstup;
}

using Soubory = std::map<QString, QByteArray>;

// The names in a folder, hidden ones included, as one line.
std::string jmenaVe(const QString& slozka) {
    return QDir(slozka)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

Soubory souboryVe(const QString& slozka) {
    Soubory soubory;
    const QDir adresar(slozka);
    for (const QString& jmeno : adresar.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        soubory[jmeno] = obsahSouboru(adresar.filePath(jmeno));
    return soubory;
}

// The input the folder's tables hold, as the next reader opens them.
VstupniTabulky precti(const QString& slozka) {
    data::dokonciZapisTabulek(slozka);
    data::Tabulka stroje(data::tabulkaStroju()), vyrobky(data::tabulkaVyrobku()),
        operace(data::tabulkaOperaci());
    for (data::Tabulka* t : {&stroje, &vyrobky, &operace})
        t->otevri(data::souborTabulky(slozka, t->definice().soubor), data::Rezim::JenCteni);
    return data::zTabulek(stroje, vyrobky, operace);
}

// A folder whose old tables came from another system: two of them in other letter cases,
// the operations also in a second spelling beside the one in lower case.
class ZapisTabulek : public ::testing::Test {
protected:
    ZapisTabulek() {
        data::zapisTabulky(stare(), vzor());
        const QDir v(vzor());
        EXPECT_TRUE(QFile::rename(v.filePath("mashiny.dbf"), v.filePath("Mashiny.dbf")));
        EXPECT_TRUE(QFile::rename(v.filePath("vyrobky.dbf"), v.filePath("VYROBKY.DBF")));
        EXPECT_TRUE(QFile::copy(v.filePath("operace.dbf"), v.filePath("Operace.DBF")));
        zapisSoubor(v.filePath("vysledek.txt"), "sestava");
    }
    QString vzor() const { return slozka.soubor(QStringLiteral("vzor")); }

    // A fresh copy of the folder.
    QString kopie() {
        const QString cesta = slozka.soubor(QStringLiteral("kopie%1").arg(++kopii));
        fs::copy(vzor().toStdString(), cesta.toStdString(), fs::copy_options::recursive);
        return cesta;
    }

    SlozkaSeSablonami slozka;
    int kopii = 0;
};

const std::string noveSoubory = "Mashiny.dbf VYROBKY.DBF operace.dbf vysledek.txt";

TEST_F(ZapisTabulek, NahradiTabulkyVKazdeVelikostiPismenJedenSouborKazde) {
    const QString cesta = kopie();
    data::zapisTabulky(nove(), cesta);
    EXPECT_EQ(jmenaVe(cesta), noveSoubory);
    EXPECT_EQ(precti(cesta), nove());
    EXPECT_EQ(obsahSouboru(QDir(cesta).filePath("vysledek.txt")), "sestava");
}

enum class Porucha { Zabiti, Selhani, TrvaleSelhani };

// Writes the new input in a child process whose k-th point of the file layer kills it, fails
// with EIO, or fails with every point after it. True when the run came to the k-th point.
bool zapisVDiteti(const QString& cesta, Porucha porucha, int k) {
    std::cout.flush();
    const pid_t dite = ::fork();
    if (dite == 0) {
        int bod = 0;
        bool dosazen = false;
        data::nastavHlidaceZapisu([&](const char*) {
            if (++bod < k || (bod > k && porucha != Porucha::TrvaleSelhani))
                return 0;
            dosazen = true;
            if (porucha == Porucha::Zabiti)
                ::raise(SIGKILL);
            return EIO;
        });
        try {
            data::zapisTabulky(nove(), cesta);
        } catch (const Chyba&) {}
        ::_exit(dosazen ? 1 : 0);
    }
    int stav = 0;
    ::waitpid(dite, &stav, 0);
    return (WIFSIGNALED(stav) && WTERMSIG(stav) == SIGKILL) || (WIFEXITED(stav) && WEXITSTATUS(stav) == 1);
}

// Every point killed or failing: the folder read next holds the old tables as they were, file
// for file, or the new ones whole, under one name each.
TEST_F(ZapisTabulek, ZabitiNeboSelhaniKdekoliNechaStareNeboCeleNove) {
    const Soubory puvodni = souboryVe(vzor());
    int zkouseno = 0, staryStav = 0, novyStav = 0;
    for (Porucha porucha : {Porucha::Zabiti, Porucha::Selhani, Porucha::TrvaleSelhani}) {
        for (int k = 1;; ++k) {
            const QString cesta = kopie();
            if (!zapisVDiteti(cesta, porucha, k))
                break;
            ++zkouseno;
            const VstupniTabulky vstup = precti(cesta);
            const std::string jmena = jmenaVe(cesta);
            const bool stary = souboryVe(cesta) == puvodni;
            const bool novy = vstup == nove() && jmena == noveSoubory;
            staryStav += stary;
            novyStav += novy;
            EXPECT_TRUE(stary || novy) << "fault " << int(porucha) << " at point " << k << ": " << jmena;
        }
    }
    std::cout << "points killed or failing: " << zkouseno << ", old tables after: " << staryStav
              << ", new tables after: " << novyStav << "\n";
    EXPECT_GT(zkouseno, 20);
    EXPECT_GT(staryStav, 0);
    EXPECT_GT(novyStav, 0) << "a kill after the switch is decided finishes it";
}

}  // namespace
