// The main window: start-up, the checks of its commands, the intro and the end question,
// and two running copies of the program.
#include "calendar/okna/PracovniDobaForm.h"
#include "data/Tabulka.h"
#include "shell/Form1.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Scenar.h"
#include "tests/support/Zaznamy.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <shapefil.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>

namespace {

const QString uvod = QStringLiteral("Úvodní okno");

void zavriUvod(QWidget* okno) { klikni(okno, QStringLiteral("O.K.")); }

// Starts the main window in `slozka` and closes the intro window as a person would.
std::unique_ptr<TForm1> spustHlavniOkno(const PracovniSlozka& slozka) {
    auto hlavni = std::make_unique<TForm1>(slozka.cesta());
    Scenar s;
    s.okno(uvod, zavriUvod);
    hlavni->show();
    EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
    // The offscreen platform has no window manager to hand activation back after a
    // modal window closes; a desktop does it by itself.
    hlavni->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(hlavni.get()));
    return hlavni;
}

void pridejDoSouboru(const QString& cesta, const data::DefiniceTabulky& definice,
                     const QVariantList& hodnoty) {
    data::Tabulka tabulka(definice);
    tabulka.otevri(cesta, data::Rezim::Sdilene);
    pridejZaznam(tabulka, hodnoty);
}

// The widget that Tab moves the focus to from `odkud`.
QWidget* dalsiTabulatorem(QWidget* odkud) {
    QWidget* dalsi = odkud->nextInFocusChain();
    while (dalsi != odkud && !(dalsi->focusPolicy() & Qt::TabFocus)) dalsi = dalsi->nextInFocusChain();
    return dalsi;
}

}  // namespace

TEST(HlavniOkno, RozlozeniAPoradiTlacitek) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    EXPECT_EQ(hlavni->windowTitle(), QStringLiteral("Koldrava"));
    EXPECT_EQ(hlavni->size(), QSize(800, 581));
    const std::vector<QPushButton*> poradi = {hlavni->EndButton, hlavni->Stroje,       hlavni->Vyrobky,
                                              hlavni->Operace,   hlavni->zaloha,       hlavni->vypocet,
                                              hlavni->Obnoveni,  hlavni->ImportExport, hlavni->PracovniDoba};
    for (size_t i = 0; i + 1 < poradi.size(); ++i)
        EXPECT_EQ(dalsiTabulatorem(poradi[i]), poradi[i + 1]) << poradi[i]->text().toStdString();
    EXPECT_EQ(hlavni->Operace->text(), QStringLiteral("&Operace"));
    EXPECT_EQ(hlavni->Operace->geometry(), QRect(224, 200, 113, 49));
    // The added commands stand in the free space below and above the seven, last in the tab order.
    EXPECT_EQ(hlavni->ImportExport->geometry(), QRect(224, 520, 113, 49));
    // "Pracovní doba" above them at the same spacing, overlapping none of them or their labels.
    EXPECT_EQ(hlavni->PracovniDoba->geometry(), QRect(224, 8, 113, 49));
    EXPECT_EQ(hlavni->PracovniDoba->text(), QStringLiteral("Pracovní &doba"));
    EXPECT_EQ(dalsiTabulatorem(hlavni->PracovniDoba), hlavni->EndButton);
    for (const QWidget* ovladac : hlavni->findChildren<QWidget*>()) {
        if (ovladac->geometry().top() >= 72) {
            EXPECT_FALSE(ovladac->geometry().intersects(hlavni->PracovniDoba->geometry()));
        }
    }
}

// "Pracovní doba" stores the calendar of the working folder.
TEST(HlavniOkno, PracovniDobaUloziKalendarSlozky) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    Scenar s;
    s.okno(QStringLiteral("Pracovní doba"), [](QWidget* okno) {
        auto* doba = qobject_cast<TPracovniDobaForm*>(okno);
        ASSERT_NE(doba, nullptr);
        doba->Zacatek->setDateTime(calendar::okamzik(QDate(2027, 1, 4), QTime(6, 0)));
        doba->Dny[0]->setText(QStringLiteral("6:00-14:00"));
        klikni(okno, QStringLiteral("&Uložit"));
    });
    QTest::mouseClick(hlavni->PracovniDoba, Qt::LeftButton);
    OVER_SCENAR(s);
    QFile soubor(slozka.soubor(QStringLiteral("kalendar.txt")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(),
              QByteArray("# Pracovní doba dílny\r\nzačátek 4.1.2027 6:00\r\npo 6:00-14:00\r\n"));
}

TEST(HlavniOkno, PrikazyNaPrazdnychTabulkachHlasiCoChybi) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    Scenar s;
    s.zprava(QStringLiteral("Neexistují žádné stroje, nejdříve nějaké přidejte !!"))
        .zprava(QStringLiteral("Neexistují žádné výrobky, nejdříve nějaké přidejte !!"))
        .zprava(QStringLiteral("Neexistují žádné operace, není co počítat !!"))
        .zprava(QStringLiteral("Neexistují žádné operace, není co zálohovat !!"));
    QTest::mouseClick(hlavni->Operace, Qt::LeftButton);
    QTest::mouseClick(hlavni->vypocet, Qt::LeftButton);
    QTest::mouseClick(hlavni->zaloha, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_FALSE(hlavni->Obnoveni->isEnabled());
}

TEST(HlavniOkno, KonecSeZeptaAZrusitNicNemeni) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    Scenar s;
    s.zprava(QStringLiteral("Chcete opravdu skončit ?"), QStringLiteral("Zrušit"));
    QTest::mouseClick(hlavni->EndButton, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_TRUE(hlavni->isVisible());

    Scenar konec;
    konec.zprava(QStringLiteral("Chcete opravdu skončit ?"), QStringLiteral("Budiž"));
    QTest::mouseClick(hlavni->EndButton, Qt::LeftButton);
    OVER_SCENAR(konec);
    EXPECT_FALSE(hlavni->isVisible());
}

TEST(HlavniOkno, EnterPoUvoduSePtaNaKonec) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    ASSERT_EQ(QApplication::focusWidget(), hlavni->EndButton);
    Scenar s;
    s.zprava(QStringLiteral("Chcete opravdu skončit ?"), QStringLiteral("Zrušit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    OVER_SCENAR(s);
}

TEST(HlavniOkno, StartVyprazdniZadaniAleNeAdresar) {
    PracovniSlozka slozka;
    for (const data::DefiniceTabulky* t : {&data::tabulkaAdresare(), &data::tabulkaStroju()})
        QFile::copy(slozka.soubor(QStringLiteral("zaloha/") + t->soubor), slozka.soubor(t->soubor));
    pridejDoSouboru(slozka.soubor(QStringLiteral("adresar.dbf")), data::tabulkaAdresare(),
                    {QStringLiteral("Zakázka Šťastný"), 1});
    pridejDoSouboru(slozka.soubor(QStringLiteral("mashiny.dbf")), data::tabulkaStroju(),
                    {1, QStringLiteral("Fréza"), 30});

    auto hlavni = spustHlavniOkno(slozka);
    EXPECT_TRUE(hlavni->Obnoveni->isEnabled());
    EXPECT_TRUE(hlavni->uloziste().Table1.zadnyZaznam());
    EXPECT_EQ(hlavni->uloziste().Table5.pocetZaznamu(), 1);
    EXPECT_EQ(hlavni->uloziste().Table5.text(1), QStringLiteral("Zakázka Šťastný"));
}

// A second copy of the program, started while the first one holds the input tables, asks
// whether to retry and empties nothing; it goes on once the first copy has ended.
class DveKopie : public ::testing::Test {
protected:
    void SetUp() override {
        prvni.setWorkingDirectory(slozka.cesta());
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prvni.setProcessEnvironment(prostredi);
        prvni.start(QStringLiteral(KOLDRAVA_PROGRAM), {});
        ASSERT_TRUE(prvni.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([this] { return tabulkaDrzena(); }, 10000));
        // A record written past the first copy's lock: the second copy must not empty it.
        DBFHandle dbf = DBFOpen(slozka.soubor(QStringLiteral("mashiny.dbf")).toLocal8Bit(), "rb+");
        ASSERT_NE(dbf, nullptr);
        ASSERT_TRUE(DBFWriteIntegerAttribute(dbf, 0, 0, 1));
        ASSERT_TRUE(DBFWriteStringAttribute(dbf, 0, 1, "Soustruh"));
        ASSERT_TRUE(DBFWriteIntegerAttribute(dbf, 0, 2, 10));
        DBFClose(dbf);
    }
    void TearDown() override {
        prvni.kill();
        prvni.waitForFinished();
    }
    bool tabulkaDrzena() const {
        const int fd = ::open(slozka.soubor(QStringLiteral("operace.dbf")).toLocal8Bit(), O_RDONLY);
        if (fd < 0)
            return false;
        const bool drzena = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return drzena;
    }

    PracovniSlozka slozka;
    QProcess prvni;
    const QString otazka = QStringLiteral("Program je pravděpodobně již puštěn! Opakovat ?");
};

TEST_F(DveKopie, ZrusitZastaviStartANicNevyprazdni) {
    Scenar s;
    s.zprava(otazka, QStringLiteral("Budiž")).zprava(otazka, QStringLiteral("Zrušit"));
    s.okno(QStringLiteral("Informace"), [](QWidget* chyba) { klikni(chyba, QStringLiteral("Budiž")); });
    auto hlavni = std::make_unique<TForm1>(slozka.cesta());
    OVER_SCENAR(s);
    EXPECT_FALSE(hlavni->uloziste().Table1.jeOtevrena());
    DBFHandle dbf = DBFOpen(slozka.soubor(QStringLiteral("mashiny.dbf")).toLocal8Bit(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), 1);
    DBFClose(dbf);
}

TEST_F(DveKopie, BudizPoKonciPrvniKopiePokracuje) {
    Scenar s;
    s.okno(QStringLiteral("Informace"), [this](QWidget* dialog) {
        prvni.kill();
        prvni.waitForFinished();
        klikni(dialog, QStringLiteral("Budiž"));
    });
    auto hlavni = std::make_unique<TForm1>(slozka.cesta());
    OVER_SCENAR(s);
    EXPECT_EQ(s.texty(), QStringList{otazka});
    ASSERT_TRUE(hlavni->uloziste().Table3.jeOtevrena());
    EXPECT_TRUE(hlavni->uloziste().Table1.zadnyZaznam());
}

// Each editor opens modally from its button and comes back to the main window; the intro
// window is not shown again.
TEST(HlavniOkno, EditoryOteviraTlacitkaAUvodSeNeopakuje) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    const auto zpet = [](QWidget* okno) { klikni(okno, QStringLiteral("&Zpět")); };
    Scenar s;
    s.okno(QStringLiteral("Stroje"), zpet).okno(QStringLiteral("Výrobky"), zpet);
    QTest::mouseClick(hlavni->Stroje, Qt::LeftButton);
    QTest::mouseClick(hlavni->Vyrobky, Qt::LeftButton);
    OVER_SCENAR(s);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Vý&počet" opens the computation dialog when an operation exists, even one of another
// product than the current; the operations view stops following the product meanwhile.
TEST(HlavniOkno, VypocetOteviraDialogASledovaniVyrobkuVypne) {
    PracovniSlozka slozka;
    auto hlavni = spustHlavniOkno(slozka);
    data::Uloziste& u = hlavni->uloziste();
    pridejZaznam(u.Table1, {1, QStringLiteral("Fréza"), 30});
    pridejZaznam(u.Table2, {1, QStringLiteral("Hřídel"), 10});
    pridejZaznam(u.Table3, {1, 1, 1, 5, QStringLiteral("Frézování"), 1});
    pridejZaznam(u.Table2, {2, QStringLiteral("Příruba"), 4});
    ASSERT_EQ(u.Table3.filtr(), QStringLiteral("idv=2"));

    bool sledovaniBehemDialogu = true;
    Scenar s;
    s.okno(QStringLiteral("Vlastní výpočet"), [&](QWidget* okno) {
        sledovaniBehemDialogu = u.SledovatVyrobek;
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(hlavni->vypocet, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_FALSE(sledovaniBehemDialogu);
    EXPECT_TRUE(u.SledovatVyrobek);
}
