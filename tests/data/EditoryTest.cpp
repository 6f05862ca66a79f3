// The machine and product editors, driven through their windows: every prompt is answered
// and every message checked as a person would meet them.
#include "data/okna/EditorForm.h"
#include "tests/data/OknaZadani.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

const QString jmenoStroje = QStringLiteral("Zadejte jméno stroje : ");
const QString casStroje = QStringLiteral("Zadejte seřizovací čas (s): ");
const QString jmenoVyrobku = QStringLiteral("Zadejte jméno výrobku : ");
const QString kusyVyrobku = QStringLiteral("Zadejte počet kusů : ");
const QString neplatnyCas = QStringLiteral("Zadal jste neplatný čas");
const QString vysokyCas =
    QStringLiteral("Zadal jste příliž vysoký seřizovací čas. Maximální hodnota je 9999 s. ");
const QString existujici = QStringLiteral("Zadal jste existující jméno");

class EditorStrojuAVyrobku : public OknaZadani {
protected:
    TStrojeForm& stroje() {
        if (!oknoStroju) {
            oknoStroju = std::make_unique<TStrojeForm>(uloziste);
            oknoStroju->show();
        }
        return *oknoStroju;
    }
    TVyrobkyForm& vyrobky() {
        if (!oknoVyrobku) {
            oknoVyrobku = std::make_unique<TVyrobkyForm>(uloziste);
            oknoVyrobku->show();
        }
        return *oknoVyrobku;
    }

    // "Nový stroj" answered with a name and a setup time; then the messages, in order.
    void novyStroj(const QString& jmeno, const QString& cas, const QStringList& zpravy = {}) {
        Scenar s;
        s.vstup(jmenoStroje, jmeno).vstup(casStroje, cas);
        for (const QString& zprava : zpravy) s.zprava(zprava);
        stiskni(stroje().Novy);
        OVER_SCENAR(s) << "stroj " << jmeno.toStdString() << ", čas " << cas.toStdString();
    }
    void novyVyrobek(const QString& jmeno, const QString& kusy, const QStringList& zpravy = {}) {
        Scenar s;
        s.vstup(jmenoVyrobku, jmeno).vstup(kusyVyrobku, kusy);
        for (const QString& zprava : zpravy) s.zprava(zprava);
        stiskni(vyrobky().Novy);
        OVER_SCENAR(s) << "výrobek " << jmeno.toStdString() << ", kusů " << kusy.toStdString();
    }
    // Deletes the selected machine, answering the question with `odpoved`.
    void smazStroj(const QString& jmeno, const QString& odpoved = QStringLiteral("Budiž")) {
        Scenar s;
        s.zprava(QStringLiteral("Chcete stroj ") + jmeno + QStringLiteral(" opravdu smazat ?"), odpoved);
        stiskni(stroje().Smazat);
        OVER_SCENAR(s);
    }

    std::unique_ptr<TStrojeForm> oknoStroju;
    std::unique_ptr<TVyrobkyForm> oknoVyrobku;
};

TEST_F(EditorStrojuAVyrobku, OknaMajiSvaPopisyAMista) {
    struct Ocekavane {
        TEditorForm* okno;
        QPushButton* tlacitkoCisla;
        const char* titulek;
        const char* nadpis;
        const char* jmenoTlacitkaCisla;
        QStringList tlacitka;
        QStringList sloupce;
        int sirkaMrizky;
        int sirkaTlacitek;
    };
    const Ocekavane okna[] = {
        {&stroje(),
         stroje().Zmenit_ser,
         "Stroje",
         "Seznam strojů : ",
         "Zmenit_ser",
         {"&Nový stroj", "Změnit j&méno stroje", "Změnit s&eřizovací čas stroje", "&Smazat stroj", "&Zpět"},
         {"IDM", "Název", "Seřizovací čas"},
         268,
         153},
        {&vyrobky(),
         vyrobky().Zmenit_kus,
         "Výrobky",
         "Seznam výrobků :",
         "Zmenit_kus",
         {"&Nový výrobek", "Změnit j&méno výrobku", "Změnit &počet kusů", "&Smazat výrobek", "&Zpět"},
         {"IDV", "Název", "Počet výrobků"},
         273,
         145},
    };
    for (const Ocekavane& o : okna) {
        SCOPED_TRACE(o.titulek);
        TEditorForm& okno = *o.okno;
        EXPECT_EQ(okno.windowTitle(), QString::fromUtf8(o.titulek));
        EXPECT_EQ(okno.size(), QSize(482, 323));
        EXPECT_EQ(okno.Label1->text(), QString::fromUtf8(o.nadpis));
        EXPECT_EQ(okno.DBGrid1->geometry(), QRect(16, 40, o.sirkaMrizky, 265));
        EXPECT_EQ(o.tlacitkoCisla, okno.zmenitCislo);
        EXPECT_EQ(o.tlacitkoCisla->objectName(), QString::fromUtf8(o.jmenoTlacitkaCisla));
        const QPushButton* tlacitka[] = {okno.Novy, okno.Zmenit_jme, o.tlacitkoCisla, okno.Smazat,
                                         okno.Konec};
        const int y[] = {40, 88, 136, 184, 272};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tlacitka[i]->text(), o.tlacitka[i]);
            EXPECT_EQ(tlacitka[i]->geometry(), QRect(320, y[i], o.sirkaTlacitek, 33));
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(okno.DBGrid1->model()->headerData(i, Qt::Horizontal).toString(), o.sloupce[i]);
        QWidget* poradi[] = {okno.DBGrid1,     okno.Novy,   okno.Zmenit_jme,
                             okno.zmenitCislo, okno.Smazat, okno.Konec};
        for (int i = 0; i + 1 < 6; ++i) EXPECT_EQ(dalsiTabulatorem(poradi[i]), poradi[i + 1]) << i;
        // Nothing to rename, change or delete in an empty table.
        EXPECT_TRUE(okno.Novy->isEnabled());
        EXPECT_FALSE(okno.Zmenit_jme->isEnabled());
        EXPECT_FALSE(okno.zmenitCislo->isEnabled());
        EXPECT_FALSE(okno.Smazat->isEnabled());
    }
    EXPECT_EQ(vyrobky().DBGrid1->columnWidth(2), 80);
}

TEST_F(EditorStrojuAVyrobku, PrazdneJmenoASpatnyCasDajiObeZpravy) {
    novyStroj(QString(), QStringLiteral("abc"), {QStringLiteral("Zadal jste prázdné jméno"), neplatnyCas});
    // A too-high time is reported only when the name passed.
    novyStroj(QString(), QStringLiteral("10000"), {QStringLiteral("Zadal jste prázdné jméno")});
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("-1"), {neplatnyCas});
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
    EXPECT_FALSE(stroje().Smazat->isEnabled());
}

TEST_F(EditorStrojuAVyrobku, ZruseniVstupuNicNepridaANicNehlasi) {
    for (int zruseny = 0; zruseny < 2; ++zruseny) {
        Scenar s;
        if (zruseny == 0) {
            s.vstup(jmenoStroje, QStringLiteral("Fréza"), QStringLiteral("Zrušit"));
        } else {
            s.vstup(jmenoStroje, QString()).vstup(casStroje, QStringLiteral("abc"), QStringLiteral("Zrušit"));
        }
        stiskni(stroje().Novy);
        OVER_SCENAR(s) << zruseny;
    }
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
}

// The number rule and the limits, on the typed setup time and piece count.
TEST_F(EditorStrojuAVyrobku, CisloPodlePravidlaAMezi) {
    struct Pripad {
        const char* text;
        const char* zprava;  // nullptr: accepted
        int ulozeno;
    };
    const Pripad casy[] = {
        {"0", nullptr, 0},
        {"9999", nullptr, 9999},
        {" 12", nullptr, 12},
        {"$1F", nullptr, 31},
        {"+7", nullptr, 7},
        {"10000", "Zadal jste příliž vysoký seřizovací čas. Maximální hodnota je 9999 s. ", 0},
        {"12 ", "Zadal jste neplatný čas", 0},
        {"12345678901", "Zadal jste neplatný čas", 0},
        {"", "Zadal jste neplatný čas", 0},
        {"1.5", "Zadal jste neplatný čas", 0},
    };
    int pridano = 0;
    for (const Pripad& p : casy) {
        const QString jmeno = QStringLiteral("Stroj ") + QString::fromUtf8(p.text);
        if (p.zprava) {
            novyStroj(jmeno, QString::fromUtf8(p.text), {QString::fromUtf8(p.zprava)});
        } else {
            novyStroj(jmeno, QString::fromUtf8(p.text));
            ++pridano;
            uloziste.Table1.posledni();
            EXPECT_EQ(uloziste.Table1.text(2), jmeno);
            EXPECT_EQ(uloziste.Table1.cislo(3), p.ulozeno) << p.text;
        }
        EXPECT_EQ(uloziste.Table1.pocetZaznamu(), pridano) << p.text;
    }

    const Pripad kusy[] = {
        {"0", "Zadal jste neplatný počet kusů", 0},
        {"10000", "Zadal jste příliž vysoký počet kusů. Maximální hodnota je 9999 s. ", 0},
        {"1", nullptr, 1},
        {"9999", nullptr, 9999},
    };
    pridano = 0;
    for (const Pripad& p : kusy) {
        const QString jmeno = QStringLiteral("Výrobek ") + QString::fromUtf8(p.text);
        if (p.zprava) {
            novyVyrobek(jmeno, QString::fromUtf8(p.text), {QString::fromUtf8(p.zprava)});
        } else {
            novyVyrobek(jmeno, QString::fromUtf8(p.text));
            ++pridano;
            uloziste.Table2.posledni();
            EXPECT_EQ(uloziste.Table2.cislo(3), p.ulozeno) << p.text;
        }
        EXPECT_EQ(uloziste.Table2.pocetZaznamu(), pridano) << p.text;
    }
}

TEST_F(EditorStrojuAVyrobku, JmenaJsouJedinecnaSRozlisenimVelikostiPismen) {
    const QString dlouhe = QString(40, QLatin1Char('x'));
    novyStroj(QStringLiteral("Fréza 2"), QStringLiteral("5"));
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("5"));
    novyStroj(QStringLiteral("Fréza 2"), QStringLiteral("5"), {existujici});
    novyStroj(QStringLiteral("fréza 2"), QStringLiteral("5"));
    // The table keeps neither surrounding blanks nor anything beyond the field's 40
    // characters: such names are the same as the stored ones.
    novyStroj(QStringLiteral(" Fréza 2 "), QStringLiteral("5"), {existujici});
    novyStroj(dlouhe + QStringLiteral("A"), QStringLiteral("5"));
    novyStroj(dlouhe + QStringLiteral("B"), QStringLiteral("5"), {existujici});
    // A character Windows-1250 cannot hold is refused before anything is stored.
    novyStroj(QStringLiteral("Fréza ✓"), QStringLiteral("5"),
              {QStringLiteral("Zadal jste jméno se znaky, které nelze uložit (mimo "
                              "středoevropskou znakovou sadu)")});
    EXPECT_EQ(
        zaznamy(uloziste.Table1),
        (QStringList{QStringLiteral("1|Fréza 2|5"), QStringLiteral("2|Fréza|5"),
                     QStringLiteral("3|fréza 2|5"), QStringLiteral("4|") + dlouhe + QStringLiteral("|5")}));
}

// In tables whose name field is 10 characters wide, a name is unique by what such a field
// holds: names that differ only beyond the 10th character are the same.
TEST_F(EditorStrojuAVyrobku, JedinecnostPodleSirkyPoleVSouboru) {
    zuzJmena(10);
    novyStroj(QStringLiteral("Soustruh A1"), QStringLiteral("5"));
    novyStroj(QStringLiteral("Soustruh A2"), QStringLiteral("5"), {existujici});
    novyVyrobek(QStringLiteral("Hřídel 12 mm"), QStringLiteral("5"));
    novyVyrobek(QStringLiteral("Hřídel 12 cm"), QStringLiteral("5"), {existujici});
    EXPECT_EQ(zaznamy(uloziste.Table1), QStringList{QStringLiteral("1|Soustruh A|5")});
    EXPECT_EQ(zaznamy(uloziste.Table2), QStringList{QStringLiteral("1|Hřídel 12|5")});
}

TEST_F(EditorStrojuAVyrobku, PridaniNechaVyberNaPredchozimZaznamu) {
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("1"));
    // In an empty table the new machine is the selected one.
    EXPECT_EQ(uloziste.Table1.cislo(1), 1);
    EXPECT_TRUE(stroje().Smazat->isEnabled());
    novyStroj(QStringLiteral("Soustruh"), QStringLiteral("2"));
    klikniRadek(stroje().DBGrid1, 0);
    ASSERT_EQ(uloziste.Table1.cislo(1), 1);
    novyStroj(QStringLiteral("Vrtačka"), QStringLiteral("3"));
    EXPECT_EQ(uloziste.Table1.cislo(1), 1);
    EXPECT_EQ(vybranyRadek(stroje().DBGrid1), 0);
    // A refused name leaves the selection where it was too.
    klikniRadek(stroje().DBGrid1, 1);
    novyStroj(QStringLiteral("Vrtačka"), QStringLiteral("3"), {existujici});
    EXPECT_EQ(uloziste.Table1.cislo(1), 2);
    EXPECT_EQ(zaznamy(uloziste.Table1),
              (QStringList{QStringLiteral("1|Fréza|1"), QStringLiteral("2|Soustruh|2"),
                           QStringLiteral("3|Vrtačka|3")}));
}

TEST_F(EditorStrojuAVyrobku, PrejmenovaniOdmitneVlastniIJineExistujiciJmeno) {
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("1"));
    novyStroj(QStringLiteral("Soustruh"), QStringLiteral("2"));
    klikniRadek(stroje().DBGrid1, 1);
    struct Pripad {
        const char* nove;
        const char* tlacitko;
        const char* zprava;  // nullptr: renamed
    };
    const Pripad pripady[] = {
        {"Soustruh", "Budiž", "Zadal jste již existující jméno, bude ponechán původní"},
        {"Fréza", "Budiž", "Zadal jste již existující jméno, bude ponechán původní"},
        {"", "Budiž", "Zadal jste prázdné jméno, bude ponecháno původní"},
        {"Ω", "Budiž",
         "Zadal jste jméno se znaky, které nelze uložit (mimo středoevropskou "
         "znakovou sadu), bude ponecháno původní"},
        {"Bruska", "Zrušit", nullptr},
    };
    for (const Pripad& p : pripady) {
        Scenar s;
        s.vstup(QStringLiteral("Změňte jméno stroje : "), QString::fromUtf8(p.nove),
                QString::fromUtf8(p.tlacitko));
        if (p.zprava)
            s.zprava(QString::fromUtf8(p.zprava));
        stiskni(stroje().Zmenit_jme);
        OVER_SCENAR(s) << p.nove;
        EXPECT_EQ(uloziste.Table1.text(2), QStringLiteral("Soustruh")) << p.nove;
    }
    Scenar s;
    s.vstup(QStringLiteral("Změňte jméno stroje : "), QStringLiteral("Bruska"));
    stiskni(stroje().Zmenit_jme);
    OVER_SCENAR(s);
    EXPECT_EQ(zaznamy(uloziste.Table1),
              (QStringList{QStringLiteral("1|Fréza|1"), QStringLiteral("2|Bruska|2")}));
}

TEST_F(EditorStrojuAVyrobku, ZmenaCislaVybranehoZaznamu) {
    novyVyrobek(QStringLiteral("Hřídel"), QStringLiteral("5"));
    novyVyrobek(QStringLiteral("Víko"), QStringLiteral("6"));
    klikniRadek(vyrobky().DBGrid1, 1);
    const QString vyzva = QStringLiteral("Zadejte nový počet kusů výrobku : ");
    struct Pripad {
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"0", "Zadal jste neplatný počet kusů"},
        {"10000", "Zadal jste příliž vysoký počet kusů. Maximální hodnota je 9999 s. "},
        {"x", "Zadal jste neplatný počet kusů"},
        {"$10", nullptr},
    };
    for (const Pripad& p : pripady) {
        Scenar s;
        // The prompt offers the current piece count.
        vstupSNabidkou(s, vyzva, QStringLiteral("6"), QString::fromUtf8(p.text));
        if (p.zprava)
            s.zprava(QString::fromUtf8(p.zprava));
        stiskni(vyrobky().Zmenit_kus);
        OVER_SCENAR(s) << p.text;
    }
    EXPECT_EQ(zaznamy(uloziste.Table2),
              (QStringList{QStringLiteral("1|Hřídel|5"), QStringLiteral("2|Víko|16")}));

    novyStroj(QStringLiteral("Fréza"), QStringLiteral("5"));
    Scenar s;
    s.vstup(QStringLiteral("Zadejte nový seřizovací čas stroje : "), QStringLiteral("0"));
    stiskni(stroje().Zmenit_ser);
    OVER_SCENAR(s);
    EXPECT_EQ(uloziste.Table1.cislo(3), 0);
}

TEST_F(EditorStrojuAVyrobku, IdSmazanehoPoslednihoSeDaZnovu) {
    for (const char* jmeno : {"A", "B", "C"}) novyStroj(QString::fromUtf8(jmeno), QStringLiteral("1"));
    klikniRadek(stroje().DBGrid1, 1);
    smazStroj(QStringLiteral("B"));
    // The next machine after the deleted one is selected.
    EXPECT_EQ(uloziste.Table1.text(2), QStringLiteral("C"));
    novyStroj(QStringLiteral("D"), QStringLiteral("1"));
    klikniRadek(stroje().DBGrid1, 2);
    smazStroj(QStringLiteral("D"));
    novyStroj(QStringLiteral("E"), QStringLiteral("1"));
    EXPECT_EQ(zaznamy(uloziste.Table1),
              (QStringList{QStringLiteral("1|A|1"), QStringLiteral("3|C|1"), QStringLiteral("4|E|1")}));
}

TEST_F(EditorStrojuAVyrobku, SmazaniJedinehoZaznamuVypneTlacitka) {
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("1"));
    smazStroj(QStringLiteral("Fréza"), QStringLiteral("Zrušit"));
    EXPECT_EQ(uloziste.Table1.pocetZaznamu(), 1);
    EXPECT_TRUE(stroje().Smazat->isEnabled());
    smazStroj(QStringLiteral("Fréza"));
    EXPECT_TRUE(uloziste.Table1.zadnyZaznam());
    EXPECT_TRUE(stroje().Novy->isEnabled());
    EXPECT_FALSE(stroje().Zmenit_jme->isEnabled());
    EXPECT_FALSE(stroje().Zmenit_ser->isEnabled());
    EXPECT_FALSE(stroje().Smazat->isEnabled());
}

// Operations 1 and 2 of product 1 on machine 1. Neither machine 1 nor product 1 can be
// deleted, whichever product the operations view shows, and the refusal leaves the view and
// its current operation as they were.
TEST_F(EditorStrojuAVyrobku, ZaznamSOperaciNelzeSmazatAtUkazujePohledCokoli) {
    novyStroj(QStringLiteral("Fréza"), QStringLiteral("1"));
    novyStroj(QStringLiteral("Soustruh"), QStringLiteral("1"));
    novyVyrobek(QStringLiteral("Hřídel"), QStringLiteral("1"));
    data::Tabulka& operace = uloziste.Table3;
    for (int ido : {1, 2}) {
        operace.pridej();
        for (int k : {2, 3, 4}) operace.nastav(k, 1);
        operace.nastav(1, ido);
        operace.nastav(5, QStringLiteral("Operace ") + QString::number(ido));
        operace.nastav(6, ido);
        operace.uloz();
    }
    novyVyrobek(QStringLiteral("Víko"), QStringLiteral("1"));
    const QString naStroji = QStringLiteral("Na tomto stroji jsou ještě nějaké operace");
    const QString veVyrobku = QStringLiteral("Tento vyrobek obsahuje ještě nějaké operace");

    klikniRadek(vyrobky().DBGrid1, 1);
    ASSERT_EQ(operace.filtr(), QStringLiteral("idv=2"));
    klikniRadek(stroje().DBGrid1, 0);
    Scenar s;
    s.zprava(naStroji);
    stiskni(stroje().Smazat);
    OVER_SCENAR(s);
    EXPECT_EQ(operace.filtr(), QStringLiteral("idv=2"));
    EXPECT_TRUE(operace.filtrZapnut());
    EXPECT_TRUE(operace.zadnyZaznam());

    klikniRadek(vyrobky().DBGrid1, 0);
    operace.jdiNaRadek(1);
    Scenar t;
    t.zprava(naStroji);
    stiskni(stroje().Smazat);
    OVER_SCENAR(t);
    EXPECT_EQ(operace.filtr(), QStringLiteral("idv=1"));
    EXPECT_EQ(operace.cislo(1), 2);

    operace.nastavFiltr(QStringLiteral("idv=2"));  // the view on another product
    Scenar v;
    v.zprava(veVyrobku);
    stiskni(vyrobky().Smazat);
    OVER_SCENAR(v);
    EXPECT_EQ(uloziste.Table1.pocetZaznamu(), 2);
    EXPECT_EQ(uloziste.Table2.pocetZaznamu(), 2);

    // The machine and the product without operations go.
    klikniRadek(stroje().DBGrid1, 1);
    smazStroj(QStringLiteral("Soustruh"));
    EXPECT_EQ(zaznamy(uloziste.Table1), QStringList{QStringLiteral("1|Fréza|1")});
    klikniRadek(vyrobky().DBGrid1, 1);
    Scenar w;
    w.zprava(QStringLiteral("Chcete výrobek Víko opravdu smazat ?"));
    stiskni(vyrobky().Smazat);
    OVER_SCENAR(w);
    EXPECT_EQ(zaznamy(uloziste.Table2), QStringList{QStringLiteral("1|Hřídel|1")});
}

}  // namespace
