// The grids' data source: visible records in record order, read-only, reset on every change
// so that every grid shows it at once.
#include "data/ModelTabulky.h"
#include "tests/data/TabulkyNaDisku.h"

using data::ModelTabulky;
using data::Rezim;
using data::Tabulka;

namespace {

class ModelOperaci : public ::testing::Test {
protected:
    void SetUp() override {
        zapisTabulku(data::tabulkaOperaci(), cesta,
                     {{1, 1, 1, 10, QStringLiteral("Řezání"), 1},
                      {2, 2, 2, 20, QStringLiteral("Vrtání"), 1},
                      {3, 1, 1, 30, QStringLiteral("Frézování"), 2}});
        tabulka.otevri(cesta, Rezim::Exkluzivni);
        tabulka.zapniFiltr(true);
    }

    // The grid's rows as "IDO JMENO".
    static QStringList radky(const ModelTabulky& model) {
        QStringList radky;
        for (int r = 0; r < model.rowCount(); ++r)
            radky << model.index(r, 0).data().toString() + QLatin1Char(' ') +
                         model.index(r, 1).data().toString();
        return radky;
    }

    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("operace.dbf"));
    Tabulka tabulka{data::tabulkaOperaci()};
};

TEST_F(ModelOperaci, UkazujeViditelneZaznamyPojmenovanychPoli) {
    ModelTabulky model(tabulka, {QStringLiteral("IDO"), QStringLiteral("jmeno")});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("IDO"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("JMENO"));
    EXPECT_EQ(radky(model), (QStringList{"1 Řezání", "2 Vrtání", "3 Frézování"}));
    EXPECT_EQ(model.index(0, 0).data().typeId(), QMetaType::Int);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

    EXPECT_TRUE(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Název")));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Název"));
    EXPECT_FALSE(model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Navíc")));

    EXPECT_FALSE(model.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    model.nastavZarovnani(Qt::AlignCenter);
    EXPECT_EQ(model.index(2, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::Alignment(Qt::AlignCenter));

    EXPECT_FALSE(textChyby([&] { ModelTabulky(tabulka, {QStringLiteral("NAZEV")}); }).isEmpty());
}

TEST_F(ModelOperaci, KazdaMrizkaUkazeKazdouZmenuHned) {
    ModelTabulky prvni(tabulka, {QStringLiteral("IDO"), QStringLiteral("JMENO")});
    ModelTabulky druhy(tabulka, {QStringLiteral("IDO"), QStringLiteral("JMENO")});
    int zacatky = 0;
    int konce = 0;
    std::optional<QStringList> predZmenou;  // what the grid saw when told of the change
    QObject::connect(&druhy, &QAbstractItemModel::modelAboutToBeReset, [&] {
        if (!predZmenou)
            predZmenou = radky(druhy);
        ++zacatky;
    });
    QObject::connect(&druhy, &QAbstractItemModel::modelReset, [&] { ++konce; });

    const struct {
        const char* zmena;
        std::function<void()> proved;
        QStringList radky;
    } kroky[] = {
        {"filter", [&] { tabulka.nastavFiltr(QStringLiteral("idv=1")); }, {"1 Řezání", "3 Frézování"}},
        {"append",
         [&] {
             pridejZaznam(tabulka, {4, 2, 1, 5, QStringLiteral("Leštění"), 3});
         },
         {"1 Řezání", "3 Frézování", "4 Leštění"}},
        {"edit",
         [&] {
             tabulka.prvni();
             tabulka.uprav();
             tabulka.nastav(5, QStringLiteral("Dělení"));
             tabulka.uloz();
         },
         {"1 Dělení", "3 Frézování", "4 Leštění"}},
        {"delete", [&] { tabulka.smaz(); }, {"3 Frézování", "4 Leštění"}},
        {"filter off", [&] { tabulka.zapniFiltr(false); }, {"2 Vrtání", "3 Frézování", "4 Leštění"}},
        {"empty", [&] { tabulka.vyprazdni(); }, {}},
        {"close", [&] { tabulka.zavri(); }, {}},
    };
    for (const auto& krok : kroky) {
        SCOPED_TRACE(krok.zmena);
        const int predtim = konce;
        const QStringList radkyPredtim = radky(druhy);
        predZmenou.reset();
        krok.proved();
        EXPECT_GT(konce, predtim);
        EXPECT_EQ(zacatky, konce);
        EXPECT_EQ(predZmenou, radkyPredtim);  // told before the rows changed
        EXPECT_EQ(radky(prvni), krok.radky);
        EXPECT_EQ(radky(druhy), krok.radky);
    }
}

TEST_F(ModelOperaci, RadkySledujiAktualniZaznam) {
    int posuny = 0;
    QObject::connect(&tabulka, &Tabulka::aktualniZmenen, [&] { ++posuny; });
    EXPECT_EQ(tabulka.aktualniRadek(), 0);
    tabulka.jdiNaRadek(2);
    EXPECT_EQ(tabulka.cislo(1), 3);
    EXPECT_EQ(tabulka.aktualniRadek(), 2);
    EXPECT_EQ(posuny, 1);
    tabulka.jdiNaRadek(2);  // already there
    tabulka.jdiNaRadek(3);  // no such row
    EXPECT_EQ(posuny, 1);
    EXPECT_EQ(tabulka.cislo(1), 3);
    EXPECT_EQ(tabulka.textNaRadku(1, 5), QStringLiteral("Vrtání"));
    EXPECT_EQ(tabulka.cisloNaRadku(1, 4), 20);
    EXPECT_EQ(tabulka.cisloNaRadku(3, 4), 0);

    tabulka.nastavFiltr(QStringLiteral("idv=1"));
    EXPECT_EQ(tabulka.aktualniRadek(), 0);
    tabulka.dalsi();
    EXPECT_EQ(tabulka.aktualniRadek(), 1);
    EXPECT_EQ(tabulka.cislo(1), 3);
}

}  // namespace
