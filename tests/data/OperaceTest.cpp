// The operation editor, driven through its window: the view on the selected product, the
// button states, adding, renaming, changing the time and deleting with renumbering.
#include "data/okna/OperaceForm.h"
#include "tests/data/OknaZadani.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const QString jmenoOperace = QStringLiteral("Zadejte jméno operace : ");
const QString casOperace = QStringLiteral("Zadejte výrobní čas operace (s): ");
const QString existujici = QStringLiteral("Zadal jste již existující jméno");
const QString neplatnyCas = QStringLiteral("Zadal jste neplatný čas");
const QString vysokyCas = QStringLiteral("Zadal jste příliž vysoký čas. Maximální hodnota je 9999 s. ");

void pridej(data::Tabulka& tabulka, int id, const QString& jmeno, int cislo) {
    tabulka.pridej();
    tabulka.nastav(1, id);
    tabulka.nastav(2, jmeno);
    tabulka.nastav(3, cislo);
    tabulka.uloz();
}

// Machines 1 Fréza and 2 Soustruh, products 1 Hřídel and 2 Víko, no operation yet.
class EditorOperaci : public OknaZadani {
protected:
    void SetUp() override {
        OknaZadani::SetUp();
        pridej(uloziste.Table1, 1, QStringLiteral("Fréza"), 10);
        pridej(uloziste.Table1, 2, QStringLiteral("Soustruh"), 20);
        pridej(uloziste.Table2, 1, QStringLiteral("Hřídel"), 5);
        pridej(uloziste.Table2, 2, QStringLiteral("Víko"), 3);
        uloziste.Table1.prvni();
        uloziste.Table2.prvni();
    }

    TOperaceForm& okno() {
        if (!oknoOperaci) {
            oknoOperaci = std::make_unique<TOperaceForm>(uloziste);
            oknoOperaci->show();
        }
        return *oknoOperaci;
    }

    void vyberVyrobek(int radek) { klikniRadek(okno().DBGrid2, radek); }

    void novaOperace(const QString& jmeno, const QString& cas, const QStringList& zpravy = {}) {
        Scenar s;
        s.vstup(jmenoOperace, jmeno).vstup(casOperace, cas);
        for (const QString& zprava : zpravy) s.zprava(zprava);
        stiskni(okno().Novy);
        OVER_SCENAR(s) << "operace " << jmeno.toStdString() << ", čas " << cas.toStdString();
    }

    void smazVybranou(const QString& jmeno) {
        Scenar s;
        s.zprava(QStringLiteral("Chcete operaci ") + jmeno + QStringLiteral(" opravdu smazat ?"));
        stiskni(okno().Smazat);
        OVER_SCENAR(s);
    }

    bool tlacitkaOperaciZapnuta() {
        const bool jme = okno().Zmenit_jme->isEnabled();
        EXPECT_EQ(okno().Zmenit_cas->isEnabled(), jme);
        EXPECT_EQ(okno().Smazat->isEnabled(), jme);
        return jme;
    }

    std::unique_ptr<TOperaceForm> oknoOperaci;
};

TEST_F(EditorOperaci, OknoSeOtviraNaVybranemVyrobkuAZpetZavre) {
    uloziste.Table3.nastavFiltr(QString());
    TOperaceForm modalni(uloziste);
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=1"));
    EXPECT_EQ(modalni.windowTitle(), QStringLiteral("Operace"));
    EXPECT_EQ(modalni.size(), QSize(591, 496));
    EXPECT_EQ(modalni.DBGrid1->geometry(), QRect(16, 32, 273, 201));
    EXPECT_EQ(modalni.DBGrid2->geometry(), QRect(312, 32, 257, 201));
    EXPECT_EQ(modalni.DBGrid3->geometry(), QRect(16, 272, 452, 201));
    const QStringList tituly = {"IDO", "IDM", "IDV", "Čas", "Název", "Pořadí"};
    for (int i = 0; i < tituly.size(); ++i)
        EXPECT_EQ(modalni.DBGrid3->model()->headerData(i, Qt::Horizontal).toString(), tituly[i]);
    const QPushButton* tlacitka[] = {modalni.Novy, modalni.Zmenit_jme, modalni.Zmenit_cas, modalni.Smazat,
                                     modalni.Konec};
    const QStringList popisky = {"&Nový", "Z&měnit jméno", "Změnit č&as", "&Smaž", "&Zpět"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tlacitka[i]->text(), popisky[i]);
        EXPECT_EQ(tlacitka[i]->geometry(), QRect(488, 272 + 32 * i, 81, 25));
    }
    QWidget* poradi[] = {modalni.DBGrid1,    modalni.DBGrid2,    modalni.DBGrid3, modalni.Novy,
                         modalni.Zmenit_jme, modalni.Zmenit_cas, modalni.Smazat,  modalni.Konec};
    for (size_t i = 0; i + 1 < std::size(poradi); ++i)
        EXPECT_EQ(dalsiTabulatorem(poradi[i]), poradi[i + 1]) << i;
    EXPECT_FALSE(modalni.Smazat->isEnabled());

    Scenar s;
    s.okno(QStringLiteral("Operace"), [](QWidget* o) { klikni(o, QStringLiteral("Zpět")); });
    modalni.exec();
    OVER_SCENAR(s);
}

TEST_F(EditorOperaci, PoradiVeVyrobkuAIdPresCelouTabulku) {
    vyberVyrobek(0);
    for (const char* jmeno : {"A1", "A2", "A3"}) novaOperace(QString::fromUtf8(jmeno), QStringLiteral("1"));
    vyberVyrobek(1);
    novaOperace(QStringLiteral("B1"), QStringLiteral("2"));
    EXPECT_EQ(uloziste.Table3.text(5), QStringLiteral("B1"));  // the new one is selected
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A4"), QStringLiteral("1"));
    vyberVyrobek(1);
    novaOperace(QStringLiteral("B2"), QStringLiteral("2"));
    // B2 is the last record and the selected one: deleting it frees IDO 6 again.
    smazVybranou(QStringLiteral("B2"));
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A5"), QStringLiteral("1"));
    EXPECT_EQ(vsechnyOperace(uloziste.Table3), (QStringList{"1|1|1|1|A1|1", "2|1|1|1|A2|2", "3|1|1|1|A3|3",
                                                            "4|1|2|2|B1|1", "5|1|1|1|A4|4", "6|1|1|1|A5|5"}));
}

TEST_F(EditorOperaci, SmazaniDruheZeCtyrPrecislujeZbyle) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A1"), QStringLiteral("1"));
    novaOperace(QStringLiteral("A2"), QStringLiteral("1"));
    vyberVyrobek(1);
    novaOperace(QStringLiteral("B1"), QStringLiteral("1"));
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A3"), QStringLiteral("1"));
    novaOperace(QStringLiteral("A4"), QStringLiteral("1"));
    klikniRadek(okno().DBGrid3, 1);
    ASSERT_EQ(uloziste.Table3.text(5), QStringLiteral("A2"));
    smazVybranou(QStringLiteral("A2"));
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=1"));
    EXPECT_EQ(zaznamy(uloziste.Table3), (QStringList{"1|1|1|1|A1|1", "4|1|1|1|A3|2", "5|1|1|1|A4|3"}));
    EXPECT_EQ(vsechnyOperace(uloziste.Table3).at(1), QStringLiteral("3|1|2|1|B1|1"));
}

TEST_F(EditorOperaci, JmenoJedinecneJenVRamciVyrobku) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("1"));
    vyberVyrobek(1);
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("1"));
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("1"), {existujici});
    // A duplicate name and a bad time: both are reported.
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("abc"), {existujici, neplatnyCas});
    novaOperace(QStringLiteral("vrtání"), QStringLiteral("1"));
    EXPECT_EQ(vsechnyOperace(uloziste.Table3),
              (QStringList{"1|1|1|1|Vrtání|1", "2|1|2|1|Vrtání|1", "3|1|2|1|vrtání|2"}));
}

// In an operations table whose name field is 10 characters wide, names that differ only
// beyond the 10th character are the same, for a new operation and for a rename.
TEST_F(EditorOperaci, JedinecnostPodleSirkyPoleVSouboru) {
    zuzJmena(10);
    pridej(uloziste.Table1, 1, QStringLiteral("Fréza"), 10);
    pridej(uloziste.Table2, 1, QStringLiteral("Hřídel"), 5);
    vyberVyrobek(0);
    novaOperace(QStringLiteral("Frézování 1"), QStringLiteral("1"));
    novaOperace(QStringLiteral("Frézování 2"), QStringLiteral("1"), {existujici});
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("1"));
    Scenar s;
    vstupSNabidkou(s, QStringLiteral("Změňte jméno operace : "), QStringLiteral("Vrtání"),
                   QStringLiteral("Frézování 3"));
    s.zprava(existujici);
    stiskni(okno().Zmenit_jme);
    OVER_SCENAR(s);
    EXPECT_EQ(vsechnyOperace(uloziste.Table3), (QStringList{"1|1|1|1|Frézování|1", "2|1|1|1|Vrtání|2"}));
}

TEST_F(EditorOperaci, PrejmenovaniOdmitneExistujiciJmenoVyrobku) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("Frézování"), QStringLiteral("1"));
    vyberVyrobek(1);
    novaOperace(QStringLiteral("Vrtání"), QStringLiteral("1"));
    novaOperace(QStringLiteral("Broušení"), QStringLiteral("1"));
    const QString vyzva = QStringLiteral("Změňte jméno operace : ");
    struct Pripad {
        const char* nove;
        const char* zprava;  // nullptr: renamed
    };
    const Pripad pripady[] = {
        {"Broušení", "Zadal jste již existující jméno"},  // its own name
        {"Vrtání", "Zadal jste již existující jméno"},
        {"  ", "Zadal jste prázdné jméno, bude ponecháno původní"},
        {"Frézování", nullptr},  // the name of another product's operation
    };
    for (const Pripad& p : pripady) {
        Scenar s;
        s.vstup(vyzva, QString::fromUtf8(p.nove));
        if (p.zprava)
            s.zprava(QString::fromUtf8(p.zprava));
        stiskni(okno().Zmenit_jme);
        OVER_SCENAR(s) << p.nove;
    }
    EXPECT_EQ(zaznamy(uloziste.Table3), (QStringList{"2|1|2|1|Vrtání|1", "3|1|2|1|Frézování|2"}));
    EXPECT_EQ(uloziste.Table3.text(5), QStringLiteral("Frézování"));
}

TEST_F(EditorOperaci, CasOdJednohoDo9999) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A"), QStringLiteral("0"), {neplatnyCas});
    novaOperace(QStringLiteral("A"), QStringLiteral("10000"), {vysokyCas});
    novaOperace(QString(), QStringLiteral("0"), {QStringLiteral("Zadal jste prázdné jméno"), neplatnyCas});
    novaOperace(QString(), QStringLiteral("10000"), {QStringLiteral("Zadal jste prázdné jméno")});
    EXPECT_TRUE(uloziste.Table3.zadnyZaznam());
    EXPECT_FALSE(tlacitkaOperaciZapnuta());
    novaOperace(QStringLiteral("A"), QStringLiteral("9999"));
    EXPECT_TRUE(tlacitkaOperaciZapnuta());

    const QString vyzva = QStringLiteral("Zadejte nový výrobní čas operace : ");
    struct Pripad {
        const char* text;
        const QString* zprava;
    };
    const Pripad pripady[] = {
        {"0", &neplatnyCas}, {"10000", &vysokyCas}, {"9999 ", &neplatnyCas}, {" $A", nullptr}};
    for (const Pripad& p : pripady) {
        Scenar s;
        vstupSNabidkou(s, vyzva, QStringLiteral("9999"), QString::fromUtf8(p.text));
        if (p.zprava)
            s.zprava(*p.zprava);
        stiskni(okno().Zmenit_cas);
        OVER_SCENAR(s) << p.text;
    }
    EXPECT_EQ(zaznamy(uloziste.Table3), QStringList{"1|1|1|10|A|1"});
}

TEST_F(EditorOperaci, KliknutiNaVyrobekUkazeJehoOperaceANastaviTlacitka) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A1"), QStringLiteral("1"));
    vyberVyrobek(1);
    EXPECT_EQ(okno().DBGrid3->model()->rowCount(), 0);
    EXPECT_FALSE(tlacitkaOperaciZapnuta());
    vyberVyrobek(0);
    EXPECT_EQ(okno().DBGrid3->model()->rowCount(), 1);
    EXPECT_TRUE(tlacitkaOperaciZapnuta());
    // A click on the row already selected sets the view again.
    uloziste.Table3.nastavFiltr(QStringLiteral("idv=2"));
    vyberVyrobek(0);
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=1"));
    EXPECT_TRUE(tlacitkaOperaciZapnuta());
    // Moving in the products grid with the keyboard follows too.
    okno().DBGrid2->setFocus();
    QTest::keyClick(okno().DBGrid2, Qt::Key_Down);
    EXPECT_EQ(uloziste.Table3.filtr(), QStringLiteral("idv=2"));
    EXPECT_FALSE(tlacitkaOperaciZapnuta());
}

// From the keyboard alone: Enter on the focused "Nový", each input box typed into and
// confirmed by Enter in its edit; Escape in the time's box adds nothing.
TEST_F(EditorOperaci, VstupSePotvrdiEnteremVPoli) {
    vyberVyrobek(0);
    const auto napisAStiskni = [](const QString& vyzva, const QString& text, Qt::Key klavesa) {
        return [=](QWidget* box) {
            EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), vyzva);
            auto* edit = box->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, klavesa);
        };
    };
    struct Pripad {
        QString jmeno;
        Qt::Key klavesaCasu;
        QStringList operace;
    };
    const std::vector<Pripad> pripady = {
        {QStringLiteral("A1"), Qt::Key_Return, {"1|1|1|7|A1|1"}},
        {QStringLiteral("A2"), Qt::Key_Escape, {"1|1|1|7|A1|1"}},
        {QStringLiteral("A3"), Qt::Key_Enter, {"1|1|1|7|A1|1", "2|1|1|7|A3|2"}},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.jmeno.toStdString());
        Scenar s;
        s.okno(QStringLiteral("Vkládání hodnot :"), napisAStiskni(jmenoOperace, pripad.jmeno, Qt::Key_Return))
            .okno(QStringLiteral("Vkládání hodnot :"),
                  napisAStiskni(casOperace, QStringLiteral("7"), pripad.klavesaCasu));
        okno().Novy->setFocus();
        QTest::keyClick(okno().Novy, Qt::Key_Return);
        OVER_SCENAR(s);
        EXPECT_EQ(zaznamy(uloziste.Table3), pripad.operace);
    }
}

TEST_F(EditorOperaci, NovaOperaceBereVybranyStroj) {
    vyberVyrobek(0);
    novaOperace(QStringLiteral("A1"), QStringLiteral("1"));
    klikniRadek(okno().DBGrid1, 1);
    novaOperace(QStringLiteral("A2"), QStringLiteral("1"));
    EXPECT_EQ(zaznamy(uloziste.Table3), (QStringList{"1|1|1|1|A1|1", "2|2|1|1|A2|2"}));
}

}  // namespace
