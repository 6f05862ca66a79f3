// The program stopped from outside: Ctrl-C (or a termination request) ends the run at its next
// stop test as the stop button does, and the files are written; and the progress line that
// only a terminal gets.
#include "tests/batch/Program.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

constexpr const char* bezKonce = "2000000000";

// Waits until the run is under way: the log is emptied just before it starts.
void pockejNaBeh(const SlozkaVypoctu& s) {
    for (int i = 0; i < 1000 && !QFile::exists(s.soubor("Prubeh.txt")); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(s.soubor("Prubeh.txt")));
    QThread::msleep(300);
}

}  // namespace

TEST(Signal, UkonciBehASouborySeZapisi) {
    struct Pripad {
        int signal;
        const char* metoda;
        int zaznamu;  // log records expected
    };
    for (const Pripad& p :
         {Pripad{SIGINT, "tabu", 1}, Pripad{SIGTERM, "zihani", 1}, Pripad{SIGINT, "vse", 8}}) {
        SCOPED_TRACE(p.metoda);
        SlozkaVypoctu s;
        s.zapis(ctvercoveZadani(20, 20, 42));
        QProcess proces;
        s.spustNaPozadi(proces, {"--metoda", p.metoda, "--kroky", bezKonce, "--zapisovat"});
        pockejNaBeh(s);
        ASSERT_EQ(::kill(pid_t(proces.processId()), p.signal), 0);
        const KonecProgramu k = konec(proces);

        EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
        const RadekVysledku r = prectiRadekVysledku(k.vystup);
        EXPECT_GT(r.kroky, 0) << k.vystup.toStdString();
        EXPECT_LT(r.kroky, 2000000000);
        const QByteArray sestava = obsah(s.soubor("vysledek.txt"));
        EXPECT_TRUE(
            sestava.contains("       Po\xE8"
                             "et krok\xF9 : " +
                             QByteArray::number(r.kroky) + "\r\n"));
        EXPECT_TRUE(
            sestava.contains("       Dosa\x9E"
                             "en\xFD \xE8"
                             "as : " +
                             QByteArray::number(r.nejlepsi) + "\r\n"));
        EXPECT_EQ(obsah(s.soubor("Prubeh.txt")).count("\r\n\r\n"), p.zaznamu);
    }
}

// On a terminal, standard error carries a line with the steps, the best value and the
// duration, rewritten in place and cleared at the end; elsewhere it stays silent.
TEST(Signal, RadekPrubehuJenNaTerminalu) {
    int terminal = -1, strana = -1;
    ASSERT_EQ(::openpty(&terminal, &strana, nullptr, nullptr, nullptr), 0);
    const QString jmeno = QString::fromLocal8Bit(::ttyname(strana));

    SlozkaVypoctu s;
    s.zapis(ctvercoveZadani(20, 20, 42));
    QProcess proces;
    proces.setStandardErrorFile(jmeno);
    s.spustNaPozadi(proces, {"--metoda", "tabu", "--kroky", bezKonce});
    pockejNaBeh(s);
    ::kill(pid_t(proces.processId()), SIGINT);
    const KonecProgramu k = konec(proces);
    ::close(strana);
    EXPECT_EQ(k.kod, 0);
    EXPECT_GT(prectiRadekVysledku(k.vystup).kroky, 0) << k.vystup.toStdString();

    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    QByteArray radek;
    char blok[4096];
    for (ssize_t n; (n = ::read(terminal, blok, sizeof blok)) > 0;) radek.append(blok, n);
    ::close(terminal);
    const QString text = QString::fromUtf8(radek);
    EXPECT_TRUE(text.startsWith("\rHledání metodou Tabu search  kroky: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("  nejlepší: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("  trvání: 00:00:0")) << text.toStdString();
    EXPECT_FALSE(text.contains('\n')) << "the line is rewritten, never continued";
    // Cleared at the end: blanks over the last line, and the cursor back at its start.
    ASSERT_TRUE(text.endsWith('\r')) << text.toStdString();
    const QString posledni = text.mid(text.lastIndexOf('\r', -2) + 1).chopped(1);
    EXPECT_FALSE(posledni.isEmpty());
    EXPECT_TRUE(posledni.trimmed().isEmpty()) << text.toStdString();

    SlozkaVypoctu bezTerminalu;
    bezTerminalu.zapis(ctvercoveZadani(20, 20, 42));
    const KonecProgramu ticho = bezTerminalu.spust({"--metoda", "tabu", "--kroky", "3000"});
    EXPECT_EQ(ticho.kod, 0);
    EXPECT_EQ(ticho.chyby, "");
}

// A log that cannot be appended to (here removed during the run) is reported; the run still
// ends normally and writes its report, and the status says that something failed.
TEST(Signal, ZaznamPrubehuNelzeZapsat) {
    SlozkaVypoctu s;
    s.zapis(ctvercoveZadani(20, 20, 42));
    QProcess proces;
    s.spustNaPozadi(proces, {"--metoda", "tabu", "--kroky", bezKonce, "--zapisovat"});
    pockejNaBeh(s);
    ASSERT_TRUE(QFile::remove(s.soubor("Prubeh.txt")));
    ::kill(pid_t(proces.processId()), SIGINT);
    const KonecProgramu k = konec(proces);
    EXPECT_EQ(k.kod, 2);
    EXPECT_EQ(k.chyby,
              "koldrava-vypocet: Soubor „Prubeh.txt“ nelze otevřít pro připsání: soubor nebo adresář "
              "neexistuje.\n");
    EXPECT_GT(prectiRadekVysledku(k.vystup).kroky, 0) << k.vystup.toStdString();
    EXPECT_TRUE(obsah(s.soubor("vysledek.txt")).contains("Tabu Search"));
}
