// The batch program writing tables and saved inputs: every refusal names the user's file or
// folder and the reason; and the real program killed while it replaces a folder's tables, at
// every point where it renames, removes, syncs or makes something (strace stops it as it
// enters the call) and at random moments, after which the next run of the program reads the
// old input or the new one, whole, from one file per table.
#include "batch/ZapisZadani.h"
#include "data/soubory/Disk.h"
#include "tests/batch/Program.h"
#include "tests/odolnost/Poruchy.h"
#include "tests/support/Opravneni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A sheet of `vyrobku` products with `operaci` operations each on three machines.
QByteArray list(int vyrobku, int operaci, const QString& stroj) {
    QString text = QStringLiteral("Výrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n");
    for (int v = 1; v <= vyrobku; ++v)
        for (int o = 1; o <= operaci; ++o)
            text += QStringLiteral("Výrobek %1;%2;%3;Operace %3;%4 %5;%5;%6\r\n")
                        .arg(v)
                        .arg(v % 9 + 1)
                        .arg(o)
                        .arg(stroj)
                        .arg((v + o) % 3)
                        .arg(o * 7 % 50 + 1);
    return text.toUtf8();
}

void zapis(const QString& cesta, const QByteArray& bajty) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
}

// ---- messages ---------------------------------------------------------------------------

TEST(ZapisDavky, OdmitnutiJmenujeSouborADuvod) {
    QTemporaryDir d;
    const QString listCsv = d.filePath("list.csv");
    zapis(listCsv, list(2, 2, QStringLiteral("Lis")));
    const QString tabulky = d.filePath("tabulky");
    ASSERT_TRUE(QDir().mkdir(tabulky));
    zapis(d.filePath("soubor"), "x");
    const QString uvod =
        QStringLiteral("Tabulky zadání nelze zapsat do adresáře „%1“, zůstávají v něm beze změny:\n");
    const auto jenCteni = [](const QString& slozka) {
        return std::make_shared<Opravneni>(slozka, QFile::ReadOwner | QFile::ExeOwner);
    };
    const struct {
        const char* nazev;
        std::function<std::shared_ptr<void>()> priprav;  // what it holds stays until the check is done
        std::function<void(batch::VolbyVypoctu&)> volby;
        QString zprava;
    } pripady[] = {
        {"tables into a folder that may not be written", [&] { return jenCteni(tabulky); },
         [&](batch::VolbyVypoctu& v) { v.zapsatTabulky = tabulky.toStdString(); },
         uvod.arg(tabulky) +
             QStringLiteral("Do adresáře „%1“ nelze zapisovat: chybí oprávnění.").arg(tabulky)},
        {"tables onto a file", [] { return nullptr; },
         [&](batch::VolbyVypoctu& v) { v.zapsatTabulky = d.filePath("soubor").toStdString(); },
         uvod.arg(d.filePath("soubor")) +
             QStringLiteral("Adresář „%1“ nelze vytvořit: soubor toho jména už existuje.")
                 .arg(d.filePath("soubor"))},
        {"tables below a file", [] { return nullptr; },
         [&](batch::VolbyVypoctu& v) { v.zapsatTabulky = d.filePath("soubor/pod").toStdString(); },
         uvod.arg(d.filePath("soubor/pod")) +
             QStringLiteral("Adresář „%1“ nelze vytvořit: část cesty není adresář.")
                 .arg(d.filePath("soubor/pod"))},
        {"tables on a full disk",
         [] {
             data::nastavHlidaceZapisu(
                 [](const char* bod) { return std::string(bod) == "zápis tabulky" ? ENOSPC : 0; });
             return std::shared_ptr<void>(nullptr, [](void*) { data::nastavHlidaceZapisu({}); });
         },
         [&](batch::VolbyVypoctu& v) { v.zapsatTabulky = tabulky.toStdString(); },
         uvod.arg(tabulky) +
             QStringLiteral("Tabulku „%1/mashiny.dbf“ nelze zapsat: disk je plný.").arg(tabulky)},
        {"tables past the file size limit",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             auto puvodni = std::make_shared<rlimit>();
             EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, puvodni.get()), 0);
             const rlimit mez{100, puvodni->rlim_max};
             EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &mez), 0);
             return std::shared_ptr<void>(puvodni.get(),
                                          [puvodni](void*) { ::setrlimit(RLIMIT_FSIZE, puvodni.get()); });
         },
         [&](batch::VolbyVypoctu& v) { v.zapsatTabulky = tabulky.toStdString(); },
         uvod.arg(tabulky) +
             QStringLiteral(
                 "Tabulku „%1/mashiny.dbf“ nelze zapsat: soubor by překročil největší povolenou velikost.")
                 .arg(tabulky)},
        {"a saved input into a folder that may not be written", [&] { return jenCteni(tabulky); },
         [&](batch::VolbyVypoctu& v) {
             v.ulozitZadani = "Vzor";
             v.vystup = tabulky.toStdString();
         },
         QStringLiteral("Do adresáře „%1“ nelze zapisovat: chybí oprávnění.").arg(tabulky)},
        {"a sheet into a folder that may not be written", [&] { return jenCteni(tabulky); },
         [&](batch::VolbyVypoctu& v) { v.zapsatCsv = (tabulky + "/z.csv").toStdString(); },
         QStringLiteral("Soubor „z.csv“ nelze vytvořit: chybí oprávnění.")},
    };
    BezPrivilegii bezPrivilegii;
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const auto pred = obsahSlozky(d.path());
        batch::VolbyVypoctu volby;
        volby.csv = listCsv.toStdString();
        pripad.volby(volby);
        {
            const auto drzeno = pripad.priprav();
            EXPECT_EQ(textChyby([&] { batch::zapisZadani(volby); }), pripad.zprava);
        }
        EXPECT_EQ(obsahSlozky(d.path()), pred);
    }
}

// ---- kills ------------------------------------------------------------------------------

// A folder whose tables came from another system (two names in other letter cases, a stray
// second spelling of the machines), holding the old input; the old and the new input as the
// program writes them as sheets.
class ZabitiZapisu : public ::testing::Test {
protected:
    void SetUp() override {
        zapis(s.soubor("stare.csv"), list(3, 2, QStringLiteral("Fréza")));
        ASSERT_EQ(spust({"--csv", "stare.csv", "--zapsat-tabulky", "vzor"}).kod, 0);
        const QDir v(s.soubor("vzor"));
        ASSERT_TRUE(QFile::rename(v.filePath("vyrobky.dbf"), v.filePath("Vyrobky.dbf")));
        ASSERT_TRUE(QFile::rename(v.filePath("operace.dbf"), v.filePath("OPERACE.DBF")));
        ASSERT_TRUE(QFile::copy(v.filePath("mashiny.dbf"), v.filePath("Mashiny.DBF")));
        staryList = precti(s.soubor("vzor"));
        ASSERT_FALSE(staryList.isEmpty());
    }

    KonecProgramu spust(const QStringList& argumenty) const { return s.spust(argumenty); }

    // A fresh copy of the old folder.
    QString kopie() {
        const QString cesta = s.soubor(QStringLiteral("kopie"));
        fs::remove_all(cesta.toStdString());
        fs::copy(s.soubor("vzor").toStdString(), cesta.toStdString(), fs::copy_options::recursive);
        return cesta;
    }

    // What the next run of the program reads from the folder, as the sheet it writes.
    QByteArray precti(const QString& slozka) const {
        QFile::remove(s.soubor("precteno.csv"));
        const KonecProgramu k = spust({slozka, "--zapsat-csv", "precteno.csv"});
        EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
        return k.kod == 0 ? obsah(s.soubor("precteno.csv")) : QByteArray();
    }

    // The folder after a kill, read by the next run: the old input as it was, or the new one
    // under one name per table in the old spellings. Counts which.
    void over(const QString& slozka, const QByteArray& novyList, const std::string& kde) {
        const QStringList jmena =
            QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        const QByteArray precteno = precti(slozka);
        const QStringList poCteni =
            QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        const bool stary = precteno == staryList && poCteni == QStringList({"Mashiny.DBF", "OPERACE.DBF",
                                                                            "Vyrobky.dbf", "mashiny.dbf"});
        const bool novy =
            precteno == novyList && poCteni == QStringList({"OPERACE.DBF", "Vyrobky.dbf", "mashiny.dbf"});
        stare += stary;
        nove += novy;
        EXPECT_TRUE(stary || novy) << kde << ": " << jmena.join(' ').toStdString() << " -> "
                                   << poCteni.join(' ').toStdString();
        EXPECT_FALSE(poCteni.join(' ').contains(".nove_tabulky")) << kde;
    }

    SlozkaVypoctu s;
    QByteArray staryList;
    int stare = 0, nove = 0;
};

bool straceBezi() {
    QProcess strace;
    strace.start(QStringLiteral("strace"), {"-qq", "-o", "/dev/null", "true"});
    return strace.waitForFinished(10000) && strace.exitStatus() == QProcess::NormalExit &&
           strace.exitCode() == 0;
}

// The program killed as it enters the n-th call of each kind that changes the folder, for
// n = 1, 2, ... until a run ends without being killed.
TEST_F(ZabitiZapisu, UKazdehoPrejmenovaniAKrokuZustaneStareNeboNove) {
    if (!straceBezi())
        GTEST_SKIP() << "strace cannot trace a program here";
    zapis(s.soubor("nove.csv"), list(2, 3, QStringLiteral("Pila")));
    ASSERT_EQ(spust({"--csv", "nove.csv", "--zapsat-csv", "novy.csv"}).kod, 0);
    const QByteArray novyList = obsah(s.soubor("novy.csv"));
    // strace counts the calls of each kind on its own.
    const char* const druhy[] = {"renameat2", "renameat", "rename",    "unlink", "unlinkat",
                                 "rmdir",     "fsync",    "fdatasync", "mkdir",  "mkdirat"};
    int prejmenovani = 0;
    for (const char* volani : druhy) {
        int zabito = 0;
        for (int n = 1;; ++n) {
            const QString slozka = kopie();
            QProcess strace;
            strace.setWorkingDirectory(s.cesta());
            // The leak check of a sanitized build cannot run in a traced program.
            QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
            prostredi.insert("ASAN_OPTIONS", prostredi.value("ASAN_OPTIONS") + ":detect_leaks=0");
            strace.setProcessEnvironment(prostredi);
            strace.start(
                QStringLiteral("strace"),
                {"-f", "-qq", "-o", "/dev/null", QStringLiteral("-e"), QStringLiteral("trace=%1").arg(volani),
                 QStringLiteral("-e"), QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(volani).arg(n),
                 QStringLiteral(KOLDRAVA_VYPOCET), "--csv", "nove.csv", "--zapsat-tabulky", slozka});
            ASSERT_TRUE(strace.waitForFinished(60000));
            if (strace.exitStatus() == QProcess::NormalExit && strace.exitCode() == 0)
                break;  // no n-th call: the write is whole
            // strace ends as its program did: killed.
            ASSERT_EQ(std::pair(strace.exitStatus(), strace.exitCode()),
                      std::pair(QProcess::CrashExit, int(SIGKILL)))
                << strace.readAllStandardError().toStdString();
            ++zabito;
            over(slozka, novyList, std::string(volani) + " #" + std::to_string(n));
        }
        std::cout << volani << ": killed at " << zabito << " calls\n";
        prejmenovani += std::string(volani).starts_with("rename") ? zabito : 0;
    }
    EXPECT_EQ(prejmenovani, 4) << "the switch's rename and one per table";
    std::cout << "old input after " << stare << " kills, new input after " << nove << "\n";
    EXPECT_GT(stare, 0);
    EXPECT_GT(nove, 0);
}

// Kills at random moments of a longer write; KOLDRAVA_NAHODNA_ZABITI sets how many (40).
TEST_F(ZabitiZapisu, NahodnaZabitiNechajiStareNeboNove) {
    zapis(s.soubor("nove.csv"), list(300, 5, QStringLiteral("Pila")));
    ASSERT_EQ(spust({"--csv", "nove.csv", "--zapsat-csv", "novy.csv"}).kod, 0);
    const QByteArray novyList = obsah(s.soubor("novy.csv"));
    QElapsedTimer hodiny;
    hodiny.start();
    ASSERT_EQ(spust({"--csv", "nove.csv", "--zapsat-tabulky", kopie()}).kod, 0);
    const qint64 trvani = std::max<qint64>(hodiny.elapsed(), 1);
    const int pocet = qEnvironmentVariableIntValue("KOLDRAVA_NAHODNA_ZABITI") > 0
                          ? qEnvironmentVariableIntValue("KOLDRAVA_NAHODNA_ZABITI")
                          : 40;
    int zabito = 0;
    for (int i = 0; i < pocet; ++i) {
        const QString slozka = kopie();
        QProcess davka;
        s.spustNaPozadi(davka, {"--csv", "nove.csv", "--zapsat-tabulky", slozka});
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(trvani * 1100)));
        ::kill(pid_t(davka.processId()), SIGKILL);
        ASSERT_TRUE(davka.waitForFinished(60000));
        zabito += davka.exitStatus() == QProcess::CrashExit;
        over(slozka, novyList, "random kill " + std::to_string(i));
    }
    std::cout << pocet << " random kills within " << trvani << " ms, " << zabito
              << " before the end: old input after " << stare << ", new input after " << nove << "\n";
    EXPECT_GT(zabito, 0);
}

}  // namespace
