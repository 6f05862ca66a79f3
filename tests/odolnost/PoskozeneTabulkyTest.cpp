// Damaged and foreign tables where the program meets them: at start-up, in a saved input
// being restored, and in the batch program's folder. Each is refused with a Czech message
// naming the file and what is wrong, and no other file changes.
#include "tests/odolnost/Poruchy.h"

#include "data/Uloziste.h"
#include "saved/SpravaZaloh.h"
#include "shell/Form1.h"
#include "tests/batch/Program.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Scenar.h"
#include "tests/support/Zaznamy.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString vUvozovkach(const QString& cesta) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(cesta));
}

// Start-up meets a damaged input table: it stops with the table's own message at once,
// without the question about another running copy; the directory and every saved input stay.
TEST(PoskozenaTabulka, PriSpusteniSeOhlasiANicJinehoNezmeni) {
    for (const Poskozeni& pripad : poskozeniStroju()) {
        SCOPED_TRACE(pripad.nazev);
        PracovniSlozka slozka;
        predchoziBeh(slozka.cesta());
        const QString stroje = slozka.soubor(QStringLiteral("mashiny.dbf"));
        pripad.zapis(stroje);
        const auto predtim = obsahSlozky(slozka.cesta());
        {
            data::Uloziste uloziste;
            QStringList otazky;
            const QString text = textChyby([&] {
                uloziste.spust(slozka.cesta(), [&](const QString& otazka) {
                    otazky << otazka;
                    return false;
                });
            });
            EXPECT_TRUE(otazky.isEmpty());
            EXPECT_TRUE(text.contains(vUvozovkach(stroje))) << text.toStdString();
            EXPECT_TRUE(text.contains(pripad.zprava)) << text.toStdString();
            EXPECT_EQ(uloziste.Table5.pocetZaznamu(), 1);
        }
        EXPECT_EQ(obsahSlozky(slozka.cesta()), predtim);
    }
}

// The same through the main window: the message naming the file, and then
// every command that needs the input says why it cannot work.
TEST(PoskozenaTabulka, HlavniOknoRekneProcNelzePracovat) {
    PracovniSlozka slozka;
    const QString stroje = slozka.soubor(QStringLiteral("mashiny.dbf"));
    poskozeniStroju().front().zapis(stroje);
    const QString chyba =
        textChyby([&] { data::Tabulka(data::tabulkaStroju()).otevri(stroje, data::Rezim::Exkluzivni); });
    ASSERT_FALSE(chyba.isEmpty());

    Scenar s;
    s.zprava(chyba).okno(QStringLiteral("Úvodní okno"),
                         [](QWidget* uvod) { klikni(uvod, QStringLiteral("O.K.")); });
    TForm1 hlavni(slozka.cesta());
    hlavni.show();
    EXPECT_TRUE(s.pockej());
    OVER_SCENAR(s);

    const QString proc = QStringLiteral(
                             "Se zadáním nelze pracovat, tabulky zadání se při spuštění "
                             "nepodařilo otevřít: ") +
                         chyba + QStringLiteral(" Odstraňte příčinu a spusťte program znovu.");
    for (QPushButton* prikaz : {hlavni.Stroje, hlavni.vypocet, hlavni.zaloha}) {
        Scenar z;
        z.zprava(proc);
        QTest::mouseClick(prikaz, Qt::LeftButton);
        OVER_SCENAR(z);
    }
}

// A saved input with a damaged table is refused before any current file is replaced: the
// current input, the entry and the saved files stay as they were.
TEST(PoskozenaTabulka, ZalohaSeNeobnoviASoucasneZadaniZustane) {
    for (const Poskozeni& pripad : poskozeniStroju()) {
        SCOPED_TRACE(pripad.nazev);
        PracovniSlozka slozka;
        data::Uloziste uloziste;
        uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
        zadej(uloziste, maleZadani());
        saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
        sprava.uloz(QStringLiteral("Vzor"));
        pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});
        const QString ulozene = slozka.soubor(QStringLiteral("ZADANI_1/mashiny.dbf"));
        pripad.zapis(ulozene);
        const QStringList zadani = obsahZadani(uloziste);
        const auto predtim = obsahSlozky(slozka.cesta());

        const QString text = textChyby([&] { sprava.obnov(); });
        EXPECT_TRUE(text.contains(vUvozovkach(ulozene))) << text.toStdString();
        EXPECT_TRUE(text.contains(pripad.zprava)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")));
        EXPECT_EQ(obsahZadani(uloziste), zadani);
        EXPECT_EQ(uloziste.Table5.pocetZaznamu(), 1);
        EXPECT_EQ(obsahSlozky(slozka.cesta()), predtim);
    }
}

// Records marked deleted are no damage: the store itself leaves them. A saved table with
// one restores without it.
TEST(PoskozenaTabulka, SmazanyZaznamSeObnoviJakoNebyl) {
    PracovniSlozka slozka;
    data::Uloziste uloziste;
    uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
    zadej(uloziste, maleZadani());
    uloziste.Table1.prvni();
    uloziste.Table1.smaz();
    saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
    sprava.uloz(QStringLiteral("Bez frézy"));
    pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});

    EXPECT_EQ(sprava.obnov().zpravy, QStringList{QStringLiteral("Zaloha Bez frézy byla nahrána.")});
    ASSERT_EQ(uloziste.Table1.pocetZaznamu(), 1);
    EXPECT_EQ(uloziste.Table1.textNaRadku(0, 2), QStringLiteral("Soustruh"));
}

// The batch program ends with status 2 and the message on standard error; it writes no
// report and leaves the folder as it was.
TEST(PoskozenaTabulka, DavkaSkonciSeZpravouASlozkuNezmeni) {
    for (const Poskozeni& pripad : poskozeniStroju()) {
        SCOPED_TRACE(pripad.nazev);
        SlozkaVypoctu s;
        s.zapis(maleZadani());
        pripad.zapis(s.soubor(QStringLiteral("mashiny.dbf")));
        const auto predtim = obsahSlozky(s.cesta());

        const KonecProgramu k = s.spust({});
        EXPECT_EQ(k.kod, 2);
        EXPECT_TRUE(k.chyby.contains(QStringLiteral("mashiny.dbf“"))) << k.chyby.toStdString();
        EXPECT_TRUE(k.chyby.contains(pripad.zprava)) << k.chyby.toStdString();
        EXPECT_EQ(obsahSlozky(s.cesta()), predtim);
    }
}

}  // namespace
