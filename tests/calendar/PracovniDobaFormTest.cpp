// The window "Pracovní doba" driven as a person would: it shows the folder's calendar, stores
// what was edited as "kalendar.txt", refuses a wrong field naming it, and leaves a malformed
// file as it is.
#include "calendar/okna/PracovniDobaForm.h"

#include "calendar/SouborKalendare.h"
#include "tests/support/Scenar.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray dilna = QByteArray(
    "# Pracovní doba dílny\r\n"
    "začátek 8.1.2027 10:00\r\n"
    "po-pá 6:00-14:00 14:30-22:00\r\n"
    "so 6:00-12:00\r\n"
    "volno 11.1.2027\r\n");

class OknoPracovniDoby : public testing::Test {
protected:
    QString soubor() const { return calendar::souborKalendare(slozka.path()); }

    void zapis(const QByteArray& obsah) const {
        QFile f(soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }

    QByteArray obsah() const {
        QFile f(soubor());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(žádný soubor)");
    }

    // Opens the window modally for the folder, lets `akce` work in it once it is up and
    // returns what uprav() gave; `predem` answers what comes before, over the window.
    bool uprav(
        const std::function<void(TPracovniDobaForm&)>& akce,
        const std::function<void(Scenar&)>& predem = [](Scenar&) {}) {
        Scenar s;
        predem(s);
        s.okno(QStringLiteral("Pracovní doba"),
               [&](QWidget* okno) { akce(*static_cast<TPracovniDobaForm*>(okno)); });
        const bool ulozeno = TPracovniDobaForm::uprav(slozka.path());
        OVER_SCENAR(s);
        return ulozeno;
    }

    QTemporaryDir slozka;
};

QStringList hodiny(const TPracovniDobaForm& okno) {
    QStringList texty;
    for (const QLineEdit* den : okno.Dny) texty << den->text();
    return texty;
}

}  // namespace

// The file's calendar in the controls; the edited one stored whole, Saturday's hours changed
// and a day off added; "Zpět" stores nothing.
TEST_F(OknoPracovniDoby, UkazeSouborAUloziUpravy) {
    zapis(dilna);
    EXPECT_TRUE(uprav([](TPracovniDobaForm& okno) {
        EXPECT_EQ(okno.Zacatek->dateTime(), calendar::okamzik(QDate(2027, 1, 8), QTime(10, 0)));
        const QString dvojsmenny = QStringLiteral("6:00-14:00 14:30-22:00");
        EXPECT_EQ(hodiny(okno), (QStringList{dvojsmenny, dvojsmenny, dvojsmenny, dvojsmenny, dvojsmenny,
                                             QStringLiteral("6:00-12:00"), QString()}));
        EXPECT_EQ(okno.Volno->toPlainText(), QStringLiteral("11.1.2027"));
        okno.Zacatek->setDateTime(calendar::okamzik(QDate(2027, 1, 4), QTime(6, 0)));
        okno.Dny[5]->setText(QStringLiteral(" 8:00-11:00  6:00-7:00 "));
        okno.Volno->setPlainText(QStringLiteral("1.4.2027,\n11.1.2027  1.4.2027"));
        klikni(&okno, QStringLiteral("&Uložit"));
    }));
    EXPECT_EQ(obsah(), QByteArray("# Pracovní doba dílny\r\n"
                                  "začátek 4.1.2027 6:00\r\n"
                                  "po-pá 6:00-14:00 14:30-22:00\r\n"
                                  "so 6:00-7:00 8:00-11:00\r\n"
                                  "volno 11.1.2027 1.4.2027\r\n"));

    const QByteArray ulozeny = obsah();
    EXPECT_FALSE(uprav([](TPracovniDobaForm& okno) {
        okno.Dny[6]->setText(QStringLiteral("8:00-9:00"));
        klikni(&okno, QStringLiteral("&Zpět"));
    }));
    EXPECT_EQ(obsah(), ulozeny);
}

// A wrong field is named in the message and gets the focus; the window stays and the file
// is not touched. Without any hours nothing is stored either.
TEST_F(OknoPracovniDoby, ChybnePoleOdmitneSNazvem) {
    zapis(dilna);
    const std::pair<std::function<void(TPracovniDobaForm&)>, QString> pripady[] = {
        {[](TPracovniDobaForm& o) { o.Dny[1]->setText(QStringLiteral("6:00-25:00")); },
         QStringLiteral("Pracovní doba v úterý: čas 25:00 má hodinu větší než 24.")},
        {[](TPracovniDobaForm& o) { o.Dny[2]->setText(QStringLiteral("6:00-14:00 13:00-15:00")); },
         QStringLiteral("Pracovní doba ve středu: úseky 6:00-14:00 a 13:00-15:00 se překrývají.")},
        {[](TPracovniDobaForm& o) { o.Volno->setPlainText(QStringLiteral("24.12.2027 31.11.2027")); },
         QStringLiteral("Dny volna: datum 31.11.2027 neexistuje.")},
        {[](TPracovniDobaForm& o) {
             for (QLineEdit* den : o.Dny) den->clear();
         },
         QStringLiteral("Kalendář nemá žádnou pracovní dobu.")},
    };
    for (const auto& [uprava, zprava] : pripady) {
        EXPECT_FALSE(uprav([&](TPracovniDobaForm& okno) {
            uprava(okno);
            Scenar s;
            s.zprava(zprava);
            klikni(&okno, QStringLiteral("&Uložit"));
            OVER_SCENAR(s);
            EXPECT_TRUE(okno.isVisible());
            klikni(&okno, QStringLiteral("&Zpět"));
        }));
        EXPECT_EQ(obsah(), dilna) << zprava.toStdString();
    }
}

// A malformed file gets the reader's message once the window is up; the controls stay empty
// and the file as it is until a calendar is stored.
TEST_F(OknoPracovniDoby, ChybnySouborZustaneBezeZmeny) {
    const QByteArray chybny("začátek 8.1.2027 10:00\npo 6:00-14:00\nso 6:00-12:00 24:00-2:00\n");
    zapis(chybny);
    const QString zprava = QStringLiteral(
                               "Soubor „%1“ nelze načíst:\n"
                               "Řádek 3: úsek 24:00-2:00 končí dřív, než začíná.\n"
                               "Soubor zůstane, jak je, dokud pracovní dobu neuložíte.")
                               .arg(QDir::toNativeSeparators(soubor()));
    EXPECT_FALSE(uprav(
        [](TPracovniDobaForm& okno) {
            EXPECT_EQ(hodiny(okno), QStringList(7, QString()));
            EXPECT_TRUE(okno.Volno->toPlainText().isEmpty());
            klikni(&okno, QStringLiteral("&Zpět"));
        },
        [&](Scenar& s) { s.zprava(zprava); }));
    EXPECT_EQ(obsah(), chybny);

    EXPECT_TRUE(uprav(
        [](TPracovniDobaForm& okno) {
            okno.Zacatek->setDateTime(calendar::okamzik(QDate(2027, 2, 1), QTime(7, 30)));
            okno.Dny[0]->setText(QStringLiteral("7:30-15:30"));
            klikni(&okno, QStringLiteral("&Uložit"));
        },
        [&](Scenar& s) { s.zprava(zprava); }));
    EXPECT_EQ(obsah(), QByteArray("# Pracovní doba dílny\r\nzačátek 1.2.2027 7:30\r\npo 7:30-15:30\r\n"));
}

// A folder without the file: no hours to show, and the first calendar stored creates it.
TEST_F(OknoPracovniDoby, BezSouboruHoVytvori) {
    EXPECT_TRUE(uprav([](TPracovniDobaForm& okno) {
        EXPECT_EQ(hodiny(okno), QStringList(7, QString()));
        EXPECT_EQ(okno.Zacatek->time(), QTime(6, 0));
        okno.Zacatek->setDateTime(calendar::okamzik(QDate(2027, 3, 1), QTime(0, 0)));
        okno.Dny[6]->setText(QStringLiteral("22:00-24:00"));
        klikni(&okno, QStringLiteral("&Uložit"));
    }));
    EXPECT_EQ(obsah(), QByteArray("# Pracovní doba dílny\r\nzačátek 1.3.2027 0:00\r\nne 22:00-24:00\r\n"));
}
