// The table operations: filter, navigation, locate, bookmarks, editing and deleting, and
// that every posted change is in the file when the table is opened again.
#include "data/Filtr.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QFile>
#include <stdexcept>

using data::Rezim;
using data::Tabulka;

namespace {

// Operations IDO, IDM, IDV, CAS, JMENO, IDO_Z_IDV: products 1 and 2 on machines 1 and 2.
const std::vector<QVariantList> operace = {
    {1, 1, 1, 10, QStringLiteral("Řezání"), 1},    {2, 2, 1, 20, QStringLiteral("Vrtání"), 2},
    {3, 1, 2, 30, QStringLiteral("Frézování"), 1}, {4, 2, 2, 40, QStringLiteral("Vrtání"), 2},
    {5, 1, 1, 50, QStringLiteral("Broušení"), 3},
};

class TabulkaOperaci : public ::testing::Test {
protected:
    void SetUp() override {
        zapisTabulku(data::tabulkaOperaci(), cesta, operace);
        tabulka.otevri(cesta, Rezim::Exkluzivni);
    }
    void otevriZnovu() {
        tabulka.zavri();
        tabulka.otevri(cesta, Rezim::Exkluzivni);
    }

    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("operace.dbf"));
    Tabulka tabulka{data::tabulkaOperaci()};
};

using Ido = std::vector<int>;

TEST_F(TabulkaOperaci, OtevrenaTabulkaUkazujeZaznamyVPoradiSPrvnimAktualnim) {
    EXPECT_TRUE(tabulka.jeOtevrena());
    EXPECT_EQ(tabulka.pocetZaznamu(), 5);
    EXPECT_EQ(tabulka.cislo(1), 1);
    EXPECT_EQ(tabulka.text(5), QStringLiteral("Řezání"));
    EXPECT_EQ(tabulka.text(1), QStringLiteral("1"));
    EXPECT_EQ(projdi(tabulka), (Ido{1, 2, 3, 4, 5}));
}

TEST_F(TabulkaOperaci, TvaryFiltruUkazujiSveZaznamy) {
    const struct {
        const char* filtr;
        Ido viditelne;
    } pripady[] = {
        {"", {1, 2, 3, 4, 5}}, {"idv=1", {1, 2, 5}},  {"IDV=2", {3, 4}}, {"idm=1", {1, 3, 5}},
        {"Idm=2", {2, 4}},     {"idv=01", {1, 2, 5}}, {"idv=9", {}},
    };
    tabulka.zapniFiltr(true);
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.filtr);
        tabulka.posledni();
        tabulka.nastavFiltr(QString::fromLatin1(pripad.filtr));
        EXPECT_EQ(tabulka.filtr(), QString::fromLatin1(pripad.filtr));
        // setting the text makes the first visible record current
        EXPECT_EQ(tabulka.cislo(1), pripad.viditelne.empty() ? 0 : pripad.viditelne.front());
        EXPECT_EQ(tabulka.pocetZaznamu(), static_cast<int>(pripad.viditelne.size()));
        EXPECT_EQ(tabulka.zadnyZaznam(), pripad.viditelne.empty());
        EXPECT_EQ(projdi(tabulka), pripad.viditelne);
        tabulka.posledni();
        EXPECT_EQ(tabulka.cislo(1), pripad.viditelne.empty() ? 0 : pripad.viditelne.back());
    }
}

TEST_F(TabulkaOperaci, TextFiltruPlatiJenSeZapnutymFiltrovanim) {
    tabulka.posledni();
    tabulka.nastavFiltr(QStringLiteral("idv=2"));
    EXPECT_EQ(tabulka.pocetZaznamu(), 5);
    EXPECT_EQ(tabulka.cislo(1), 5);  // not moved

    tabulka.zapniFiltr(true);
    EXPECT_EQ(tabulka.pocetZaznamu(), 2);
    EXPECT_EQ(tabulka.cislo(1), 3);

    // switched off, the last record of the whole table is reached
    tabulka.zapniFiltr(false);
    EXPECT_EQ(tabulka.cislo(1), 1);
    tabulka.posledni();
    EXPECT_EQ(tabulka.cislo(1), 5);
    EXPECT_EQ(tabulka.filtr(), QStringLiteral("idv=2"));
}

TEST_F(TabulkaOperaci, ChybnyFiltrSeOdmitneAPohledNecha) {
    tabulka.zapniFiltr(true);
    tabulka.nastavFiltr(QStringLiteral("idv=1"));
    for (const char* filtr : {"idv=", "idv=x", "idv =1", "idv=1 ", "idv", "jmeno=1", "cas=1.5", "xyz=1",
                              "idv=99999999999", "idv==1"}) {
        SCOPED_TRACE(filtr);
        const QString text = textChyby([&] { tabulka.nastavFiltr(QString::fromLatin1(filtr)); });
        EXPECT_TRUE(text.contains(QStringLiteral("Neplatný filtr"))) << text.toStdString();
        EXPECT_EQ(tabulka.filtr(), QStringLiteral("idv=1"));
        EXPECT_EQ(tabulka.pocetZaznamu(), 3);
    }
}

// The guards put the view back as it was when they go, also when an exception leaves their
// scope: a filter left lifted would show every product's operations in the editor.
TEST_F(TabulkaOperaci, StrazePohleduVratiPohledIPriVyjimce) {
    const struct {
        const char* nazev;
        bool zapnuto;
        const char* filtr;
        bool bezFiltru;     // BezFiltru, else SFiltrem with "idv=2"
        Ido uvnitr;         // visible while the guard lives
        Ido potom;          // visible afterwards
        int aktualniPotom;  // the walk inside leaves the last record current
    } pripady[] = {
        {"lifted while on", true, "idv=1", true, {1, 2, 3, 4, 5}, {1, 2, 5}, 1},
        {"lifted while off", false, "idv=1", true, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5},
        {"narrowed while on", true, "idv=1", false, {3, 4}, {1, 2, 5}, 1},
        {"narrowed while off", false, "", false, {3, 4}, {1, 2, 3, 4, 5}, 1},
    };
    for (const auto& pripad : pripady) {
        for (const bool vyjimka : {false, true}) {
            SCOPED_TRACE(std::string(pripad.nazev) + (vyjimka ? ", exception" : ""));
            tabulka.zapniFiltr(false);
            tabulka.nastavFiltr(QString::fromLatin1(pripad.filtr));
            tabulka.zapniFiltr(pripad.zapnuto);
            try {
                std::optional<data::BezFiltru> bez;
                std::optional<data::SFiltrem> s;
                if (pripad.bezFiltru)
                    bez.emplace(tabulka);
                else
                    s.emplace(tabulka, QStringLiteral("idv=2"));
                EXPECT_EQ(projdi(tabulka), pripad.uvnitr);
                if (vyjimka)
                    throw std::runtime_error("selhani");
            } catch (const std::runtime_error&) {}
            EXPECT_EQ(tabulka.filtrZapnut(), pripad.zapnuto);
            EXPECT_EQ(tabulka.filtr(), QString::fromLatin1(pripad.filtr));
            EXPECT_EQ(tabulka.cislo(data::poleOperace::IDO), pripad.aktualniPotom);
            tabulka.prvni();
            EXPECT_EQ(projdi(tabulka), pripad.potom);
        }
    }
}

TEST_F(TabulkaOperaci, TestKonceAPrazdnyPohled) {
    tabulka.posledni();
    EXPECT_FALSE(tabulka.jeKonec());
    tabulka.dalsi();
    EXPECT_TRUE(tabulka.jeKonec());
    EXPECT_EQ(tabulka.cislo(1), 5);  // past the end the last record stays current
    tabulka.prvni();
    EXPECT_FALSE(tabulka.jeKonec());

    tabulka.zapniFiltr(true);
    tabulka.nastavFiltr(QStringLiteral("idm=7"));
    EXPECT_TRUE(tabulka.zadnyZaznam());
    EXPECT_TRUE(tabulka.jeKonec());
    EXPECT_EQ(tabulka.cislo(1), 0);
    EXPECT_EQ(tabulka.text(5), QString());
    EXPECT_EQ(tabulka.aktualniRadek(), -1);
    EXPECT_FALSE(tabulka.zapamatuj().has_value());
    tabulka.dalsi();
    EXPECT_TRUE(tabulka.jeKonec());
}

TEST_F(TabulkaOperaci, HledaniNajdePrvniViditelnouCelouShoduSRozlisenimVelikosti) {
    EXPECT_TRUE(tabulka.najdi(QStringLiteral("JMENO"), QStringLiteral("Vrtání")));
    EXPECT_EQ(tabulka.cislo(1), 2);
    EXPECT_TRUE(tabulka.najdi(QStringLiteral("idv"), 2));
    EXPECT_EQ(tabulka.cislo(1), 3);

    for (const char* jmeno : {"vrtání", "Vrt", "Vrtání ", ""}) {
        SCOPED_TRACE(jmeno);
        EXPECT_FALSE(tabulka.najdi(QStringLiteral("JMENO"), QString::fromUtf8(jmeno)));
        EXPECT_EQ(tabulka.cislo(1), 3);  // not moved
    }

    tabulka.zapniFiltr(true);
    tabulka.nastavFiltr(QStringLiteral("idv=2"));
    EXPECT_TRUE(tabulka.najdi(QStringLiteral("JMENO"), QStringLiteral("Vrtání")));
    EXPECT_EQ(tabulka.cislo(1), 4);
    EXPECT_FALSE(tabulka.najdi(QStringLiteral("IDO"), 1));  // not visible

    EXPECT_FALSE(textChyby([&] { tabulka.najdi(QStringLiteral("NAZEV"), 1); }).isEmpty());
    EXPECT_FALSE(textChyby([&] { tabulka.najdi(QStringLiteral("JMENO"), 1); }).isEmpty());
}

TEST_F(TabulkaOperaci, ZalozkaSeVratiKeSvemuZaznamuPresJineZmeny) {
    tabulka.najdi(QStringLiteral("IDO"), 3);
    const Tabulka::Zalozka zalozka = tabulka.zapamatuj();
    ASSERT_TRUE(zalozka.has_value());

    tabulka.prvni();
    tabulka.smaz();  // removes IDO 1: positions shift, the bookmark does not
    pridejZaznam(tabulka, {6, 1, 1, 5, QStringLiteral("Leštění"), 4});
    tabulka.vratSe(zalozka);
    EXPECT_EQ(tabulka.cislo(1), 3);

    tabulka.vratSe(std::nullopt);  // nothing remembered: no move
    EXPECT_EQ(tabulka.cislo(1), 3);

    tabulka.smaz();
    EXPECT_EQ(tabulka.cislo(1), 4);
    tabulka.vratSe(zalozka);  // its record is gone
    EXPECT_EQ(tabulka.cislo(1), 4);
}

TEST_F(TabulkaOperaci, SmazaniUciniAktualnimNaslednyNeboPredchoziViditelnyZaznam) {
    const struct {
        const char* filtr;
        int smazany;
        int novyAktualni;  // 0: none
        Ido zbyvajici;
    } pripady[] = {
        {"", 3, 4, {1, 2, 4, 5}}, {"", 5, 4, {1, 2, 3, 4}}, {"", 1, 2, {2, 3, 4, 5}}, {"idv=1", 2, 5, {1, 5}},
        {"idv=1", 5, 2, {1, 2}},  {"idv=2", 4, 3, {3}},     {"ido=4", 4, 0, {}},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(std::string(pripad.filtr) + " " + std::to_string(pripad.smazany));
        tabulka.zavri();
        zapisTabulku(data::tabulkaOperaci(), cesta, operace);
        tabulka.otevri(cesta, Rezim::Exkluzivni);
        tabulka.nastavFiltr(QString::fromLatin1(pripad.filtr));
        tabulka.zapniFiltr(true);
        ASSERT_TRUE(tabulka.najdi(QStringLiteral("IDO"), pripad.smazany));
        tabulka.smaz();
        EXPECT_EQ(tabulka.cislo(1), pripad.novyAktualni);
        EXPECT_EQ(tabulka.zadnyZaznam(), pripad.novyAktualni == 0);
        EXPECT_EQ(projdi(tabulka), pripad.zbyvajici);
    }
}

TEST_F(TabulkaOperaci, ZapsaneZmenyJsouVSouboruPoZnovuOtevreni) {
    pridejZaznam(tabulka, {6, 2, 1, 60, QStringLiteral("Žíhání čtyřhranů"), 4});
    EXPECT_EQ(tabulka.cislo(1), 6);  // the new record is current after posting
    tabulka.najdi(QStringLiteral("IDO"), 2);
    tabulka.uprav();
    tabulka.nastav(4, -2147483647 - 1);
    tabulka.nastav(5, QStringLiteral("Vrtání děr"));
    tabulka.uloz();
    tabulka.najdi(QStringLiteral("IDO"), 4);
    tabulka.smaz();

    otevriZnovu();
    EXPECT_EQ(projdi(tabulka), (Ido{1, 2, 3, 5, 6}));
    ASSERT_TRUE(tabulka.najdi(QStringLiteral("IDO"), 2));
    EXPECT_EQ(tabulka.cislo(4), -2147483647 - 1);
    EXPECT_EQ(tabulka.text(5), QStringLiteral("Vrtání děr"));
    ASSERT_TRUE(tabulka.najdi(QStringLiteral("IDO"), 6));
    EXPECT_EQ(tabulka.text(5), QStringLiteral("Žíhání čtyřhranů"));
    EXPECT_EQ(tabulka.cislo(6), 4);

    tabulka.vyprazdni();
    EXPECT_TRUE(tabulka.zadnyZaznam());
    otevriZnovu();
    EXPECT_TRUE(tabulka.zadnyZaznam());
    pridejZaznam(tabulka, {1, 1, 1, 1, QStringLiteral("Nová"), 1});
    otevriZnovu();
    EXPECT_EQ(projdi(tabulka), (Ido{1}));
}

TEST_F(TabulkaOperaci, UpravaSeZapisePosunemAZahodiZavrenim) {
    tabulka.pridej();
    tabulka.nastav(1, 6);
    tabulka.prvni();  // posts the new record
    tabulka.uprav();
    tabulka.nastav(5, QStringLiteral("Neuloženo"));
    tabulka.zavri();  // drops the change

    tabulka.otevri(cesta, Rezim::Exkluzivni);
    EXPECT_EQ(projdi(tabulka), (Ido{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tabulka.text(5), QString());  // IDO 6 was posted with only its id
    tabulka.prvni();
    EXPECT_EQ(tabulka.text(5), QStringLiteral("Řezání"));
}

TEST_F(TabulkaOperaci, ZapsanyZaznamMimoFiltrOpustiPohled) {
    tabulka.nastavFiltr(QStringLiteral("idv=1"));
    tabulka.zapniFiltr(true);
    tabulka.najdi(QStringLiteral("IDO"), 2);
    tabulka.uprav();
    tabulka.nastav(3, 2);
    EXPECT_EQ(tabulka.pocetZaznamu(), 3);  // stays visible while it is being edited
    tabulka.uloz();
    EXPECT_EQ(tabulka.cislo(1), 5);
    EXPECT_EQ(projdi(tabulka), (Ido{1, 5}));

    // a new record of another product is current until it is posted
    tabulka.pridej();
    tabulka.nastav(1, 6);
    tabulka.nastav(3, 2);
    EXPECT_EQ(tabulka.cislo(1), 6);
    tabulka.uloz();
    EXPECT_EQ(tabulka.cislo(1), 5);
    tabulka.nastavFiltr(QStringLiteral("idv=2"));
    EXPECT_EQ(projdi(tabulka), (Ido{2, 3, 4, 6}));
}

TEST_F(TabulkaOperaci, UpravaPotrebujeRezimUpravyAVhodneHodnoty) {
    EXPECT_FALSE(textChyby([&] { tabulka.nastav(1, 1); }).isEmpty());  // neither pridej nor uprav
    tabulka.uprav();
    EXPECT_FALSE(textChyby([&] { tabulka.nastav(5, 1); }).isEmpty());  // a text field
    EXPECT_FALSE(textChyby([&] { tabulka.nastav(7, 1); }).isEmpty());  // no such field
    const QString znaky = textChyby([&] { tabulka.nastav(5, QStringLiteral("Ω 😀")); });
    EXPECT_TRUE(znaky.contains(QStringLiteral("operace.dbf"))) << znaky.toStdString();

    tabulka.nastav(5, QString(45, QLatin1Char('x')));  // cut to the width of 40
    EXPECT_EQ(tabulka.text(5), QString(40, QLatin1Char('x')));
    tabulka.nastav(5, QStringLiteral("e\u0301"));  // stored composed, as é
    EXPECT_EQ(tabulka.text(5), QStringLiteral("é"));
    tabulka.uloz();
    otevriZnovu();
    EXPECT_EQ(tabulka.text(5), QStringLiteral("é"));

    tabulka.vyprazdni();
    EXPECT_FALSE(textChyby([&] { tabulka.uprav(); }).isEmpty());  // no record
}

TEST(Kodovani, TextyKtereWindows1250Unese) {
    const struct {
        const char16_t* text;
        bool lze;
    } pripady[] = {
        {u"Příliš žluťoučký kůň úpěl ďábelské ódy", true},
        {u"Łódź, Győr, Straße, 100 €", true},
        {u"e\u0301", true},   // e and a combining acute: é once composed
        {u"a\u030C", false},  // composes to ǎ, which the code page lacks
        {u"Ω", false},
        {u"😀", false},
        {u"→", false},
        {u"Kůň", true},  // judged on its own after texts that could not be encoded
    };
    for (const auto& pripad : pripady)
        EXPECT_EQ(data::lzeZakodovat(QString::fromUtf16(pripad.text)), pripad.lze)
            << QString::fromUtf16(pripad.text).toStdString();
}

TEST(Tabulka, PoleSouboruUrcujiSirky) {
    // a table written with narrower fields than the templates
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    data::vytvorPrazdnou({QStringLiteral("mashiny.dbf"),
                          {{QStringLiteral("IDM"), true, 3},
                           {QStringLiteral("JMENO"), false, 5},
                           {QStringLiteral("SER_CAS"), true, 4}}},
                         cesta);
    Tabulka tabulka(data::tabulkaStroju());
    tabulka.otevri(cesta, Rezim::Exkluzivni);
    tabulka.pridej();
    tabulka.nastav(1, 999);
    const QString sirka = textChyby([&] { tabulka.nastav(1, 1000); });
    EXPECT_TRUE(sirka.contains(QStringLiteral("IDM"))) << sirka.toStdString();
    tabulka.nastav(2, QStringLiteral("Soustruh"));
    EXPECT_EQ(tabulka.text(2), QStringLiteral("Soust"));
    tabulka.uloz();
    tabulka.vyprazdni();  // keeps the file's widths
    tabulka.pridej();
    EXPECT_FALSE(textChyby([&] { tabulka.nastav(1, 1000); }).isEmpty());
}

}  // namespace
