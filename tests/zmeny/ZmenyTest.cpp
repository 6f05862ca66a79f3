// Kills and failures at every point where the file layer changes something (create, write,
// sync, rename, exchange, remove, a table's write), in each flow that changes the saved
// inputs or the tables. A flow runs in a child process forked from here: killed at the k-th
// point, or with the k-th point failing, for k = 1, 2, ... until a run passes no k-th point.
// After each run the working folder is started again as the program starts it, and every
// saved input must be the old or the new one, whole, and the start must work.
#include "base/Chyba.h"
#include "data/Uloziste.h"
#include "data/soubory/Disk.h"
#include "saved/SpravaZaloh.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Zaznamy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const auto neopakovat = [](const QString&) { return false; };

// What the next start sees of the saved inputs: each entry with the records of its folder's
// tables, or what is wrong with them.
QStringList ulozenaZadani(data::Uloziste& uloziste) {
    QStringList stav;
    data::Tabulka& adresar = uloziste.Table5;
    for (adresar.prvni(); !adresar.jeKonec(); adresar.dalsi()) {
        stav << QStringLiteral("%1=%2").arg(adresar.text(1)).arg(adresar.cislo(2));
        const QDir slozka(saved::slozkaZalohy(uloziste.PracovniAdresar, adresar.cislo(2)));
        for (data::Tabulka* vstupni : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3}) {
            data::Tabulka tabulka(vstupni->definice());
            try {
                tabulka.otevri(slozka.filePath(vstupni->definice().soubor), data::Rezim::JenCteni);
                for (int r = 0; r < tabulka.pocetZaznamu(); ++r)
                    stav << QStringLiteral("  %1 %2")
                                .arg(tabulka.cisloNaRadku(r, 1))
                                .arg(tabulka.textNaRadku(r, 2));
            } catch (const Chyba& chyba) {
                stav
                    << QString::fromUtf8(chyba.what()).replace(uloziste.PracovniAdresar, QStringLiteral("…"));
            }
        }
    }
    return stav;
}

// The start of the program: the store's start-up, then the changes left half done are
// settled. Gives the saved inputs; a failed check marks the test.
QStringList spustZnovu(const QString& cesta) {
    data::Uloziste uloziste;
    QStringList stav;
    try {
        uloziste.spust(cesta, [](const QString& otazka) {
            ADD_FAILURE() << "asked " << otazka.toStdString();
            return false;
        });
        saved::SpravaZaloh(uloziste, QLatin1Char('\\')).dokonciZmeny();
    } catch (const Chyba& chyba) {
        ADD_FAILURE() << "the start failed: " << chyba.what();
        return {QStringLiteral("(no start)")};
    }
    for (const data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        EXPECT_TRUE(tabulka->jeOtevrena() && tabulka->zadnyZaznam());
    for (const QString& jmeno : QDir(cesta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_FALSE(jmeno.startsWith(QLatin1Char('.'))) << "left over: " << jmeno.toStdString();
    return ulozenaZadani(uloziste);
}

// The input typed in a session: two machines, a product, its two operations.
void zadejVstup(data::Uloziste& uloziste, const QString& stroj) {
    pridejZaznam(uloziste.Table1, {1, stroj, 30});
    pridejZaznam(uloziste.Table1, {2, QStringLiteral("Soustruh"), 15});
    pridejZaznam(uloziste.Table2, {1, QStringLiteral("Hřídel"), 2});
    pridejZaznam(uloziste.Table3, {1, 1, 1, 20, QStringLiteral("Řezání"), 1});
    pridejZaznam(uloziste.Table3, {2, 2, 1, 35, QStringLiteral("Soustružení"), 2});
}

// The fixture: a working folder with two saved inputs, "Vzor" and "Druhý", and the last
// session's input left in its tables.
class Zmeny : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vzor = new PracovniSlozka;
        data::Uloziste uloziste;
        uloziste.spust(vzor->cesta(), neopakovat);
        saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
        zadejVstup(uloziste, QStringLiteral("Fréza"));
        sprava.uloz(QStringLiteral("Vzor"));
        pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});
        sprava.uloz(QStringLiteral("Druhý"));
    }
    static void TearDownTestSuite() { delete vzor; }

    // A fresh copy of the fixture for one run.
    std::unique_ptr<PracovniSlozka> kopie() const {
        auto slozka = std::make_unique<PracovniSlozka>();
        fs::remove_all(fs::path(slozka->cesta().toStdString()));
        fs::copy(vzor->cesta().toStdString(), slozka->cesta().toStdString(), fs::copy_options::recursive);
        return slozka;
    }

    // Killed at the k-th point, the k-th point failing, or every point from the k-th on
    // failing (a disk that fails and stays failed).
    enum class Porucha { Zadna, Zabiti, Selhani, TrvaleSelhani };

    // Runs `tok` in a child on the folder: `pripravit` first, then `tok` with the k-th point
    // of the file layer killing the child or failing with EIO. True when the run came to the
    // k-th point.
    static bool spustVDiteti(const QString& cesta,
                             const std::function<void(data::Uloziste&, const QString&)>& tok, bool pripravit,
                             Porucha porucha, int k) {
        std::cout.flush();
        const pid_t dite = ::fork();
        if (dite == 0) {
            int bod = 0;
            bool dosazen = false;
            try {
                data::Uloziste uloziste;
                if (pripravit) {
                    uloziste.spust(cesta, neopakovat);
                    zadejVstup(uloziste, QStringLiteral("Vrtačka"));
                }
                data::nastavHlidaceZapisu([&](const char*) {
                    ++bod;
                    if (porucha == Porucha::Zadna || bod < k ||
                        (bod > k && porucha != Porucha::TrvaleSelhani))
                        return 0;
                    dosazen = true;
                    if (porucha == Porucha::Zabiti)
                        ::raise(SIGKILL);
                    return EIO;
                });
                try {
                    tok(uloziste, cesta);
                } catch (const Chyba&) {
                    // a failure the program shows, and goes on
                }
                data::nastavHlidaceZapisu({});
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(dosazen ? 1 : 0);
        }
        int stav = 0;
        ::waitpid(dite, &stav, 0);
        if (porucha == Porucha::Zabiti && WIFSIGNALED(stav) && WTERMSIG(stav) == SIGKILL)
            return true;
        EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) != 3) << "the run ended badly: " << stav;
        return WIFEXITED(stav) && WEXITSTATUS(stav) == 1;
    }

    static PracovniSlozka* vzor;
};

PracovniSlozka* Zmeny::vzor = nullptr;

struct Tok {
    const char* nazev;
    std::function<void(data::Uloziste&, const QString& cesta)> prubeh;
    bool pripravit = true;  // a started program with an input typed in, or the start itself
};

// A flow reads by its name in test listings.
void PrintTo(const Tok& tok, std::ostream* vystup) { *vystup << tok.nazev; }

saved::SpravaZaloh spravaZaloh(data::Uloziste& uloziste) {
    return saved::SpravaZaloh(uloziste, QLatin1Char('\\'));
}

const Tok toky[] = {
    {"save", [](data::Uloziste& u, const QString&) { spravaZaloh(u).uloz(QStringLiteral("Nové")); }},
    {"overwrite",
     [](data::Uloziste& u, const QString&) {
         u.Table5.prvni();
         spravaZaloh(u).prepis(QStringLiteral("Přepsané"));
     }},
    {"delete",
     [](data::Uloziste& u, const QString&) {
         u.Table5.prvni();
         spravaZaloh(u).smaz();
     }},
    {"restore",
     [](data::Uloziste& u, const QString&) {
         u.Table5.posledni();
         spravaZaloh(u).obnov();
     }},
    {"start-up", [](data::Uloziste& u, const QString& cesta) { u.spust(cesta, neopakovat); }, false},
    {"directory append",
     [](data::Uloziste& u, const QString&) {
         pridejZaznam(u.Table5, {QStringLiteral("Ruční"), 7});
     }},
    {"editor append",
     [](data::Uloziste& u, const QString&) {
         pridejZaznam(u.Table1, {3, QStringLiteral("Lis"), 5});
     }},
};

class ZabitiASelhani : public Zmeny, public ::testing::WithParamInterface<Tok> {};

// One row for each flow: every kill point and every failing point, and after each the
// restarted folder holds the saved inputs as they were or as the flow makes them. Each row
// prints "flow | kill or error points tried | saved inputs intact | program starts after".
TEST_P(ZabitiASelhani, ZadaniZustanouCelaAProgramSeSpusti) {
    const Tok& tok = GetParam();
    const QStringList puvodni = spustZnovu(kopie()->cesta());
    auto hotova = kopie();
    spustVDiteti(hotova->cesta(), tok.prubeh, tok.pripravit, Porucha::Zadna, 0);
    const QStringList nove = spustZnovu(hotova->cesta());
    EXPECT_TRUE(tok.pripravit || nove == puvodni);

    int zkouseno = 0, cela = 0, starty = 0;
    for (Porucha porucha : {Porucha::Zabiti, Porucha::Selhani, Porucha::TrvaleSelhani}) {
        for (int k = 1;; ++k) {
            auto slozka = kopie();
            if (!spustVDiteti(slozka->cesta(), tok.prubeh, tok.pripravit, porucha, k))
                break;
            ++zkouseno;
            const QStringList stav = spustZnovu(slozka->cesta());
            starty += stav != QStringList{QStringLiteral("(no start)")};
            const bool cele = stav == puvodni || stav == nove;
            cela += cele;
            const char* jak[] = {"", "killed at", "failing at", "failing from"};
            EXPECT_TRUE(cele) << jak[static_cast<int>(porucha)] << " point " << k << ":\n"
                              << stav.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_GT(zkouseno, 3);
    std::cout << tok.nazev << " | " << zkouseno << " | " << cela * 100 / std::max(zkouseno, 1) << " % | "
              << starty * 100 / std::max(zkouseno, 1) << " %\n";
}

INSTANTIATE_TEST_SUITE_P(, ZabitiASelhani, ::testing::ValuesIn(toky),
                         [](const ::testing::TestParamInfo<Tok>& tok) {
                             std::string jmeno = tok.param.nazev;
                             std::replace(jmeno.begin(), jmeno.end(), ' ', '_');
                             std::replace(jmeno.begin(), jmeno.end(), '-', '_');
                             return jmeno;
                         });

// Copy A closes its input tables to copy them; copy B, started meanwhile on the same
// folder, is asked the question and, refused, leaves A's tables as they are: A saves its
// whole input and opens its tables again.
TEST_F(Zmeny, DruhaKopieNevezmeSlozkuBehemKopirovani) {
    auto slozka = kopie();
    data::Uloziste a;
    a.spust(slozka->cesta(), neopakovat);
    zadejVstup(a, QStringLiteral("Vrtačka"));
    QStringList otazky;
    QString chybaB;
    saved::SpravaZaloh sprava(a, QLatin1Char('\\'), [&](const QString& zdroj, const QString& cil) {
        if (otazky.isEmpty()) {
            data::Uloziste b;
            try {
                b.spust(slozka->cesta(), [&](const QString& otazka) {
                    otazky << otazka;
                    return false;
                });
            } catch (const Chyba& chyba) {
                chybaB = QString::fromUtf8(chyba.what());
            }
        }
        return saved::kopirujSoubor(zdroj, cil);
    });
    sprava.uloz(QStringLiteral("Za běhu druhé"));
    EXPECT_EQ(otazky, QStringList{QStringLiteral("Program je pravděpodobně již puštěn! Opakovat ?")});
    EXPECT_TRUE(chybaB.contains(QStringLiteral("jiná spuštěná kopie programu"))) << chybaB.toStdString();
    EXPECT_EQ(a.Table1.pocetZaznamu(), 2);
    EXPECT_TRUE(a.Table3.jeOtevrena());
    const QStringList stav = ulozenaZadani(a);
    EXPECT_EQ(stav.mid(stav.indexOf(QStringLiteral("Za běhu druhé=3"))).mid(1, 2),
              (QStringList{QStringLiteral("  1 Vrtačka"), QStringLiteral("  2 Soustruh")}));
}

// The batch program on the folder of a running copy is refused, also while that copy has
// closed its tables to copy them, and computes nothing there.
TEST_F(Zmeny, DavkaVeSlozceBeziciKopieSeOdmitne) {
    auto slozka = kopie();
    data::Uloziste bezici;
    bezici.spust(slozka->cesta(), neopakovat);
    zadejVstup(bezici, QStringLiteral("Vrtačka"));
    bezici.zavriVstupni();
    QProcess davka;
    davka.start(QStringLiteral(KOLDRAVA_VYPOCET), {slozka->cesta()});
    ASSERT_TRUE(davka.waitForFinished(30000));
    EXPECT_EQ(davka.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(davka.readAllStandardError())
                    .contains(QStringLiteral("V adresáři „%1“ právě pracuje jiná spuštěná kopie programu.")
                                  .arg(slozka->cesta())));
    EXPECT_FALSE(QFile::exists(QDir(slozka->cesta()).filePath(QStringLiteral("vysledek.txt"))));
}

// A restore on a disk whose renames fail from the second on cannot put the current files
// back either: the message says so instead of "unchanged", the saved inputs stay whole and
// the next start works.
TEST_F(Zmeny, ObnoveniSTrvalouChybouToRekneAZadaniZustanou) {
    auto slozka = kopie();
    const QStringList puvodni = spustZnovu(kopie()->cesta());
    {
        data::Uloziste uloziste;
        uloziste.spust(slozka->cesta(), neopakovat);
        zadejVstup(uloziste, QStringLiteral("Vrtačka"));
        uloziste.Table5.posledni();
        int prejmenovani = 0;
        data::nastavHlidaceZapisu([&](const char* bod) {
            return QString::fromUtf8(bod) == QStringLiteral("přejmenování") && ++prejmenovani >= 2 ? EIO : 0;
        });
        QString text;
        try {
            spravaZaloh(uloziste).obnov();
        } catch (const Chyba& chyba) {
            text = QString::fromUtf8(chyba.what());
        }
        data::nastavHlidaceZapisu({});
        EXPECT_TRUE(
            text.endsWith(QStringLiteral("Původní soubory se nepodařilo vrátit. Současné zadání "
                                         "zůstalo neúplné; příští spuštění programu ho vyprázdní.")))
            << text.toStdString();
    }
    EXPECT_EQ(spustZnovu(slozka->cesta()), puvodni);
}

}  // namespace
