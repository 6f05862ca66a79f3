// The calendar file: what a text reads as, the messages of malformed lines, the bytes the
// writer gives and reading them back, the file in a folder, storing it under kills and
// failures, and the texts of moments.
#include "base/Chyba.h"
#include "calendar/SouborKalendare.h"
#include "calendar/TextKalendare.h"
#include "calendar/TextOkamziku.h"
#include "data/soubory/Disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

using namespace calendar;

namespace {

constexpr int h = 3600;

Kalendar vzorDilny() {
    Kalendar k;
    k.zacatek = okamzik(QDate(2027, 1, 8), QTime(10, 0));
    for (std::size_t d = 0; d < 5; ++d) k.tyden[d] = {{6 * h, 14 * h}, {14 * h + 30 * 60, 22 * h}};
    k.tyden[5] = {{6 * h, 12 * h}};
    k.volno = {QDate(2027, 1, 11)};
    return k;
}

QByteArray utf8(const char* text) { return QByteArray(text); }

// The message that reading `obsah` is refused with; empty when it is read.
std::string odmitnuti(const QByteArray& obsah) {
    try {
        ctiKalendar(obsah);
    } catch (const Chyba& chyba) {
        return chyba.what();
    }
    return {};
}

}  // namespace

TEST(CteniKalendare, VzorSouboruDilny) {
    EXPECT_EQ(ctiKalendar(utf8("# Pracovní doba dílny\n"
                               "začátek 8.1.2027 10:00\n"
                               "po-pá 6:00-14:00 14:30-22:00\n"
                               "so 6:00-12:00\n"
                               "volno 11.1.2027\n")),
              vzorDilny());
}

// Diacritics left out, capitals, tabs, CR LF, the byte-order mark, indented comments,
// intervals out of order, a later line replacing a weekday's hours, days off given twice and
// out of order, 24:00 as an end, intervals that touch.
TEST(CteniKalendare, VolnejsiZapisDavaTentyzKalendar) {
    Kalendar k = vzorDilny();
    k.tyden[2] = {{0, 6 * h}, {6 * h, 12 * h}, {20 * h, 24 * h}};
    k.tyden[6] = {{8 * h, 9 * h}};
    k.volno = {QDate(2026, 12, 31), QDate(2027, 1, 11)};
    EXPECT_EQ(ctiKalendar(utf8("\xEF\xBB\xBF"
                               "   # komentář\r\n"
                               "\r\n"
                               "Zacatek\t08.01.2027  10:00\r\n"
                               "PO-Pa 14:30-22:00 6:00-14:00\r\n"
                               "st 1:00-2:00\r\n"
                               "so 6:00-12:00\r\n"
                               "st 20:00-24:00 0:00-6:00 6:00-12:00\r\n"
                               "ne 8:00-9:00\r\n"
                               "volno 11.1.2027 31.12.2026\r\n"
                               "volno 11.1.2027")),
              k);
    EXPECT_EQ(ctiKalendar(utf8("začátek 8.1.2027 10:00\nut-ct 6:00-14:00\n")).tyden,
              (std::array<HodinyDne, 7>{
                  {{}, {{6 * h, 14 * h}}, {{6 * h, 14 * h}}, {{6 * h, 14 * h}}, {}, {}, {}}}));
}

// Each malformed text with its message; blank lines and comments count in the line numbers.
TEST(CteniKalendare, ChybnyRadekJeOdmitnutSeSvymCislem) {
    const std::string hlava = "# kalendář\n\nzačátek 8.1.2027 10:00\n";  // the next line is line 4
    const std::pair<std::string, std::string> pripady[] = {
        {hlava + "po 6:00-25:00", "Řádek 4: čas 25:00 má hodinu větší než 24."},
        {hlava + "po 6:00-24:30", "Řádek 4: čas 24:30 je po 24:00."},
        {hlava + "po 6:75-14:00", "Řádek 4: čas 6:75 má minuty větší než 59."},
        {hlava + "po 6:0-14:00", "Řádek 4: „6:0“ není čas tvaru H:MM."},
        {hlava + "po 6-14", "Řádek 4: „6-14“ není úsek tvaru H:MM-H:MM."},
        {hlava + "po 6:00-14:00-22:00", "Řádek 4: „6:00-14:00-22:00“ není úsek tvaru H:MM-H:MM."},
        {hlava + "po 14:00-6:00", "Řádek 4: úsek 14:00-6:00 končí dřív, než začíná."},
        {hlava + "po 6:00-6:00", "Řádek 4: úsek 6:00-6:00 má nulovou délku."},
        {hlava + "po 12:00-22:00 6:00-14:00", "Řádek 4: úseky 6:00-14:00 a 12:00-22:00 se překrývají."},
        {hlava + "po 6:00-14:00 6:00-14:00", "Řádek 4: úseky 6:00-14:00 a 6:00-14:00 se překrývají."},
        {hlava + "pondělí 6:00-14:00",
         "Řádek 4: „pondělí“ není den v týdnu (po út st čt pá so ne), rozsah dnů (po-pá), „začátek“ ani "
         "„volno“."},
        {hlava + "6:00-14:00",
         "Řádek 4: „6:00-14:00“ není den v týdnu (po út st čt pá so ne), rozsah dnů (po-pá), „začátek“ ani "
         "„volno“."},
        {hlava + "pá-po 6:00-14:00",
         "Řádek 4: rozsah pá-po má jít od dřívějšího dne k pozdějšímu (např. po-pá)."},
        {hlava + "so", "Řádek 4: za „so“ chybí úseky pracovní doby (H:MM-H:MM)."},
        {hlava + "volno", "Řádek 4: za „volno“ chybí dny volna (D.M.RRRR)."},
        {hlava + "volno 1.1.2027 31.2.2027", "Řádek 4: datum 31.2.2027 neexistuje."},
        {hlava + "volno 29.2.2027", "Řádek 4: datum 29.2.2027 neexistuje."},
        {hlava + "volno 2027-01-11", "Řádek 4: „2027-01-11“ není datum tvaru D.M.RRRR."},
        {hlava + "začátek 9.1.2027 6:00", "Řádek 4: začátek plánu už je uveden na řádku 3."},
        {"po 6:00-14:00\r\nzačátek 9.1.2027\r\n", "Řádek 2: začátek se zapisuje „začátek D.M.RRRR H:MM“."},
        {"po 6:00-14:00\nzačátek 9.1.2027 24:00\n", "Řádek 2: začátek plánu může být nejpozději ve 23:59."},
        {"začátek 9.1.2027 6:00\n\xFA"
         "t 6:00-14:00\n",
         "Řádek 2: text není v kódování UTF-8."},
        {hlava + "# bez pracovní doby\n", "Kalendář nemá žádnou pracovní dobu."},
        {"po-pá 6:00-14:00\nvolno 11.1.2027\n",
         "V kalendáři chybí začátek plánu (řádek „začátek D.M.RRRR H:MM“)."},
    };
    for (const auto& [text, zprava] : pripady)
        EXPECT_EQ(odmitnuti(QByteArray::fromStdString(text)), zprava) << text;
}

TEST(ZapisKalendare, BajtySouboruATamAZpet) {
    EXPECT_EQ(textKalendare(vzorDilny()), utf8("# Pracovní doba dílny\r\n"
                                               "začátek 8.1.2027 10:00\r\n"
                                               "po-pá 6:00-14:00 14:30-22:00\r\n"
                                               "so 6:00-12:00\r\n"
                                               "volno 11.1.2027\r\n"));

    // Equal hours that are not consecutive stay apart; a night shift to 24:00; no days off.
    Kalendar noc;
    noc.zacatek = okamzik(QDate(2026, 12, 31), QTime(23, 59));
    noc.tyden[0] = noc.tyden[2] = {{0, 6 * h}, {22 * h, 24 * h}};
    noc.tyden[1] = {{7 * h + 5 * 60, 8 * h}};
    noc.tyden[6] = {{0, 24 * h}};
    EXPECT_EQ(textKalendare(noc), utf8("# Pracovní doba dílny\r\n"
                                       "začátek 31.12.2026 23:59\r\n"
                                       "po 0:00-6:00 22:00-24:00\r\n"
                                       "út 7:05-8:00\r\n"
                                       "st 0:00-6:00 22:00-24:00\r\n"
                                       "ne 0:00-24:00\r\n"));
    Kalendar volna = vzorDilny();
    volna.volno = {QDate(2026, 12, 24), QDate(2026, 12, 31), QDate(2027, 1, 1)};
    for (const Kalendar& k : {vzorDilny(), noc, volna}) EXPECT_EQ(ctiKalendar(textKalendare(k)), k);
}

TEST(SouborKalendare, UlozeniNacteniAChybySouboru) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString soubor = souborKalendare(slozka.path());
    EXPECT_EQ(soubor, QDir(slozka.path()).filePath(QStringLiteral("kalendar.txt")));
    EXPECT_EQ(kalendarSlozky(slozka.path()), std::nullopt);

    ulozKalendar(vzorDilny(), soubor);
    EXPECT_EQ(kalendarSlozky(slozka.path()), vzorDilny());

    // A calendar that cannot be used is not stored: the file stays as it was.
    Kalendar bezHodin = vzorDilny();
    bezHodin.tyden = {};
    EXPECT_THROW(ulozKalendar(bezHodin, soubor), Chyba);
    EXPECT_EQ(nactiKalendar(soubor), vzorDilny());

    QFile zapis(soubor);
    ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
    zapis.write("začátek 8.1.2027 10:00\npo 6:00-14:00 13:00-15:00\n");
    zapis.close();
    try {
        kalendarSlozky(slozka.path());
        ADD_FAILURE() << "malformed file read";
    } catch (const Chyba& chyba) {
        EXPECT_EQ(QString::fromStdString(chyba.what()),
                  QStringLiteral(
                      "Soubor „%1“ nelze načíst:\nŘádek 2: úseky 6:00-14:00 a 13:00-15:00 se překrývají.")
                      .arg(QDir::toNativeSeparators(soubor)));
    }
    ASSERT_TRUE(QFile::remove(soubor));
    EXPECT_THROW(nactiKalendar(soubor), Chyba);
}

// Storing a calendar over the old one (as "Uložit" of the window "Pracovní doba" does), killed
// or failing at every point where it changes the disk, leaves the old file or the new one,
// whole; the store is done in a child process, which a kill ends.
TEST(SouborKalendare, ZabitiNeboSelhaniPriUkladaniNechaStaryNeboNovy) {
    QTemporaryDir slozka;
    const QString soubor = souborKalendare(slozka.path());
    Kalendar novy = vzorDilny();
    novy.volno.push_back(QDate(2027, 12, 24));
    const QByteArray stary = textKalendare(vzorDilny()), nove = textKalendare(novy);
    const auto obsah = [&soubor] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(žádný soubor)");
    };
    for (const bool zabit : {true, false}) {
        int zkouseno = 0;
        for (int k = 1;; ++k) {
            ulozKalendar(vzorDilny(), soubor);
            const pid_t dite = ::fork();
            if (dite == 0) {
                int bod = 0;
                data::nastavHlidaceZapisu([&](const char*) {
                    if (++bod != k)
                        return 0;
                    if (zabit)
                        ::raise(SIGKILL);
                    return EIO;
                });
                try {
                    ulozKalendar(novy, soubor);
                } catch (const Chyba&) {
                    ::_exit(1);  // the failure the window shows
                }
                ::_exit(bod >= k ? 1 : 0);
            }
            int stav = 0;
            ::waitpid(dite, &stav, 0);
            const bool dosazen = !WIFEXITED(stav) || WEXITSTATUS(stav) != 0;
            EXPECT_TRUE(obsah() == stary || obsah() == nove)
                << (zabit ? "killed" : "failing") << " at point " << k << ":\n"
                << obsah().toStdString();
            if (!dosazen) {
                EXPECT_EQ(obsah(), nove) << "a store that passed no point left the old file";
                break;
            }
            if (zabit) {
                EXPECT_TRUE(WIFSIGNALED(stav)) << k;
            }
            ++zkouseno;
        }
        EXPECT_GT(zkouseno, 2) << (zabit ? "kills" : "failures");
    }
}

TEST(TextOkamziku, DenDatumACasAProTabulku) {
    const std::pair<QDateTime, const char*> dny[] = {
        {okamzik(QDate(2027, 1, 4), QTime(6, 0)), "po 4.1.2027 6:00"},
        {okamzik(QDate(2027, 1, 5), QTime(14, 30)), "út 5.1.2027 14:30"},
        {okamzik(QDate(2027, 1, 6), QTime(0, 0)), "st 6.1.2027 0:00"},
        {okamzik(QDate(2027, 1, 7), QTime(23, 59, 59)), "čt 7.1.2027 23:59:59"},
        {okamzik(QDate(2027, 1, 8), QTime(10, 0)), "pá 8.1.2027 10:00"},
        {okamzik(QDate(2027, 1, 9), QTime(12, 0, 5)), "so 9.1.2027 12:00:05"},
        {okamzik(QDate(2027, 10, 10), QTime(7, 5)), "ne 10.10.2027 7:05"},
    };
    for (const auto& [kdy, text] : dny) EXPECT_EQ(denDatumCas(kdy), QString::fromUtf8(text));
    EXPECT_EQ(datumCasCsv(okamzik(QDate(2027, 1, 8), QTime(10, 0))), QStringLiteral("2027-01-08 10:00:00"));
    EXPECT_EQ(datumCasCsv(okamzik(QDate(2027, 12, 31), QTime(23, 59, 7))),
              QStringLiteral("2027-12-31 23:59:07"));
}
