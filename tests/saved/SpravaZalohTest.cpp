// Failures while saving, overwriting and restoring: each is reported naming the file, and
// the current input, the saved inputs and the directory stay as they were.
#include "base/Chyba.h"
#include "saved/SpravaZaloh.h"
#include "tests/saved/Zadani.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

namespace {

QString textChyby(const std::function<void()>& prikaz) {
    try {
        prikaz();
    } catch (const Chyba& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return QStringLiteral("(žádná chyba)");
}

QString vUvozovkach(const QString& cesta) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(cesta));
}

// A copy that breaks off half way through the second file: it either says so, or claims a
// success that its size belies.
saved::Kopirovani prerusenaKopie(bool hlasiSelhani) {
    auto pocet = std::make_shared<int>(0);
    return [pocet, hlasiSelhani](const QString& zdroj, const QString& cil) {
        if (++*pocet != 2)
            return QFile::copy(zdroj, cil);
        const QByteArray obsah = bajty(zdroj);
        QFile kopie(cil);
        if (!kopie.open(QIODevice::WriteOnly))
            return false;
        kopie.write(obsah.left(obsah.size() / 2));
        return !hlasiSelhani;
    };
}

class Zalohy : public ZadaniTest {
protected:
    Zalohy() { zadejVzor(uloziste); }

    // Saves the sample input as "Vzor" and then changes the current input.
    void ulozVzorAZmenZadani() {
        sprava.uloz(QStringLiteral("Vzor"));
        pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});
    }

    // Every entry has its folder with the three files, and no temporary copy is left.
    void overAdresarAZalohy() {
        const QStringList tabulky = {QStringLiteral("mashiny.dbf"), QStringLiteral("operace.dbf"),
                                     QStringLiteral("vyrobky.dbf")};
        for (uloziste.Table5.prvni(); !uloziste.Table5.jeKonec(); uloziste.Table5.dalsi())
            EXPECT_EQ(souboryVe(slozkaZalohy(uloziste.Table5.cislo(2))), tabulky);
        for (const QString& soubor : souboryVe(slozka.cesta()))
            EXPECT_FALSE(soubor.startsWith(QLatin1Char('.'))) << soubor.toStdString();
    }

    saved::SpravaZaloh sprava{uloziste, QLatin1Char('\\')};
};

class PrerusenaKopie : public Zalohy, public ::testing::WithParamInterface<bool> {
protected:
    saved::SpravaZaloh prerusena{uloziste, QLatin1Char('\\'), prerusenaKopie(GetParam())};
};

TEST_P(PrerusenaKopie, UlozeniNevytvoriZaznamAniSlozku) {
    const QStringList zadani = obsahZadani(uloziste);
    EXPECT_EQ(textChyby([&] { prerusena.uloz(QStringLiteral("Vzor")); }),
              QStringLiteral("Soubor %1 se nepodařilo zkopírovat do adresáře %2. Zadání nebylo "
                             "uloženo.")
                  .arg(vUvozovkach(vPracovni(QStringLiteral("vyrobky.dbf"))), vUvozovkach(slozkaZalohy(1))));
    EXPECT_TRUE(uloziste.Table5.zadnyZaznam());
    EXPECT_FALSE(QDir(slozkaZalohy(1)).exists());
    EXPECT_EQ(obsahZadani(uloziste), zadani);
    overAdresarAZalohy();
}

TEST_P(PrerusenaKopie, PrepsaniNechaStarouZalohuIJmeno) {
    ulozVzorAZmenZadani();
    const std::vector<QByteArray> ulozene = souboryZadani(slozkaZalohy(1));
    const QString text = textChyby([&] { prerusena.prepis(QStringLiteral("Nové")); });
    EXPECT_TRUE(text.endsWith(QStringLiteral("Záloha „Vzor“ zůstala beze změny."))) << text.toStdString();
    EXPECT_EQ(souboryZadani(slozkaZalohy(1)), ulozene);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
    overAdresarAZalohy();
}

TEST_P(PrerusenaKopie, ObnoveniNechaSoucasneZadani) {
    ulozVzorAZmenZadani();
    const QStringList zadani = obsahZadani(uloziste);
    const std::vector<QByteArray> soucasne = souboryZadani(slozka.cesta());
    const QString text = textChyby([&] { prerusena.obnov(); });
    EXPECT_TRUE(text.contains(vUvozovkach(slozkaZalohy(1) + QStringLiteral("/vyrobky.dbf"))))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")));
    EXPECT_EQ(obsahZadani(uloziste), zadani);
    EXPECT_EQ(souboryZadani(slozka.cesta()), soucasne);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
    overAdresarAZalohy();
}

INSTANTIATE_TEST_SUITE_P(, PrerusenaKopie, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& parametr) {
                             return parametr.param ? "KopieHlasiSelhani" : "KopieSeTvariCela";
                         });

TEST_F(Zalohy, PracovniSlozkaJenProCteni) {
    ulozVzorAZmenZadani();
    const QStringList zadani = obsahZadani(uloziste);
    BezPrivilegii bezPrivilegii;
    Opravneni jenCteni(slozka.cesta(), QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_EQ(textChyby([&] { sprava.uloz(QStringLiteral("Další")); }),
              QStringLiteral("Nepodařilo se vytvořit adresář %1. Zadání nebylo uloženo.")
                  .arg(vUvozovkach(slozkaZalohy(2))));
    const QString text = textChyby([&] { sprava.obnov(); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Soubor ") +
                                vUvozovkach(slozkaZalohy(1) + QStringLiteral("/mashiny.dbf"))))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")));
    EXPECT_EQ(obsahZadani(uloziste), zadani);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
    overAdresarAZalohy();
}

// A folder that may not be read is not taken for a missing or incomplete one: its entry
// and its files stay.
TEST_F(Zalohy, NectitelnaSlozkaZalohy) {
    ulozVzorAZmenZadani();
    const QStringList zadani = obsahZadani(uloziste);
    const std::vector<QByteArray> ulozene = souboryZadani(slozkaZalohy(1));
    {
        BezPrivilegii bezPrivilegii;
        Opravneni zadna(slozkaZalohy(1), {});
        const QString obnoveni = textChyby([&] { sprava.obnov(); });
        EXPECT_TRUE(obnoveni.contains(slozkaZalohy(1) + QLatin1Char('/'))) << obnoveni.toStdString();
        EXPECT_TRUE(obnoveni.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")));
        const QString prepsani = textChyby([&] { sprava.prepis(QStringLiteral("Nové")); });
        EXPECT_TRUE(prepsani.endsWith(QStringLiteral("Záloha „Vzor“ zůstala beze změny.")))
            << prepsani.toStdString();
    }
    EXPECT_EQ(obsahZadani(uloziste), zadani);
    EXPECT_EQ(souboryZadani(slozkaZalohy(1)), ulozene);
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
    overAdresarAZalohy();
}

TEST_F(Zalohy, PoskozenaTabulkaZalohySeNeobnovi) {
    ulozVzorAZmenZadani();
    const QStringList zadani = obsahZadani(uloziste);
    const QString operace = slozkaZalohy(1) + QStringLiteral("/operace.dbf");
    const QByteArray cela = bajty(operace);
    for (const QByteArray& poskozena : {QByteArray("toto není tabulka"), cela.left(cela.size() - 7)}) {
        QFile soubor(operace);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write(poskozena);
        soubor.close();
        const QString text = textChyby([&] { sprava.obnov(); });
        EXPECT_TRUE(text.contains(vUvozovkach(operace))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")));
        EXPECT_EQ(obsahZadani(uloziste), zadani);
        EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
    }
}

// Table files copied in from another system may be named in other cases, in a saved input's
// folder and in the working folder: they are restored and saved all the same, and the copies
// the program makes are named in lower case.
TEST_F(Zalohy, TabulkySeNajdouBezOhleduNaVelikostPismen) {
    sprava.uloz(QStringLiteral("Vzor"));
    const QStringList vzor = obsahZadani(uloziste);
    pridejZaznam(uloziste.Table1, {3, QStringLiteral("Lis"), 5});
    for (const char* jmeno : {"mashiny.dbf", "vyrobky.dbf"})
        ASSERT_TRUE(QFile::rename(slozkaZalohy(1) + QLatin1Char('/') + QLatin1String(jmeno),
                                  slozkaZalohy(1) + QLatin1Char('/') + QString::fromLatin1(jmeno).toUpper()));
    const saved::Vysledek obnoveni = sprava.obnov();
    EXPECT_FALSE(obnoveni.zaznamOdstranen) << obnoveni.zpravy.join(' ').toStdString();
    EXPECT_EQ(obsahZadani(uloziste), vzor);

    uloziste.zavriVstupni();
    ASSERT_TRUE(
        QFile::rename(vPracovni(QStringLiteral("operace.dbf")), vPracovni(QStringLiteral("Operace.dbf"))));
    uloziste.otevriVstupni();
    EXPECT_EQ(sprava.uloz(QStringLiteral("Kopie")), 2);
    EXPECT_EQ(souboryVe(slozkaZalohy(2)),
              (QStringList{QStringLiteral("mashiny.dbf"), QStringLiteral("operace.dbf"),
                           QStringLiteral("vyrobky.dbf")}));
    EXPECT_EQ(obsahAdresare(uloziste.Table5),
              (QStringList{QStringLiteral("Vzor=1"), QStringLiteral("Kopie=2")}));
}

TEST_F(Zalohy, JmenoMimoZnakovouSaduSeOdmitne) {
    ulozVzorAZmenZadani();
    const QString jmeno = QStringLiteral("Zakázka 東京");
    const QString text = textChyby([&] { sprava.uloz(jmeno); });
    EXPECT_TRUE(text.contains(vUvozovkach(jmeno))) << text.toStdString();
    EXPECT_FALSE(QDir(slozkaZalohy(2)).exists());
    EXPECT_NE(textChyby([&] { sprava.prepis(jmeno); }), QStringLiteral("(žádná chyba)"));
    EXPECT_EQ(obsahAdresare(uloziste.Table5), QStringList{QStringLiteral("Vzor=1")});
}

}  // namespace
