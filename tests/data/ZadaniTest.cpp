// A whole input entered through the three editors ends up in the table files exactly as
// typed, as an independent dBASE reader sees them.
#include "data/okna/EditorForm.h"
#include "data/okna/OperaceForm.h"
#include "tests/data/OknaZadani.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QJsonArray>
#include <QPushButton>

namespace {

void zadej(QAbstractButton* novy, const QString& vyzvaJmena, const QString& jmeno, const QString& vyzvaCisla,
           const QString& cislo) {
    Scenar s;
    s.vstup(vyzvaJmena, jmeno).vstup(vyzvaCisla, cislo);
    stiskni(novy);
    OVER_SCENAR(s) << jmeno.toStdString();
}

// The records of a table file as "value|value|...", read by Python's dbf module.
QStringList zaznamySouboru(const QString& cesta) {
    QStringList radky;
    for (const QJsonValue& zaznam : prectiJinymCtenarem(cesta)[QStringLiteral("zaznamy")].toArray()) {
        EXPECT_FALSE(zaznam[QStringLiteral("smazany")].toBool());
        QStringList hodnoty;
        for (const QJsonValue& hodnota : zaznam[QStringLiteral("hodnoty")].toArray())
            hodnoty << (hodnota.isString() ? hodnota.toString() : QString::number(hodnota.toInteger()));
        radky << hodnoty.join(QLatin1Char('|'));
    }
    return radky;
}

using ZadaniOkny = OknaZadani;

TEST_F(ZadaniOkny, DvaStrojeDvaVyrobkyCtyriOperaceVSouborech) {
    {
        TStrojeForm stroje(uloziste);
        stroje.show();
        const QString jmeno = QStringLiteral("Zadejte jméno stroje : ");
        const QString cas = QStringLiteral("Zadejte seřizovací čas (s): ");
        zadej(stroje.Novy, jmeno, QStringLiteral("Fréza"), cas, QStringLiteral("30"));
        zadej(stroje.Novy, jmeno, QStringLiteral("Soustruh Škoda"), cas, QStringLiteral("0"));
    }
    {
        TVyrobkyForm vyrobky(uloziste);
        vyrobky.show();
        const QString jmeno = QStringLiteral("Zadejte jméno výrobku : ");
        const QString kusy = QStringLiteral("Zadejte počet kusů : ");
        zadej(vyrobky.Novy, jmeno, QStringLiteral("Hřídel"), kusy, QStringLiteral("5"));
        zadej(vyrobky.Novy, jmeno, QStringLiteral("Víko"), kusy, QStringLiteral("9999"));
    }
    {
        TOperaceForm operace(uloziste);
        operace.show();
        const QString jmeno = QStringLiteral("Zadejte jméno operace : ");
        const QString cas = QStringLiteral("Zadejte výrobní čas operace (s): ");
        klikniRadek(operace.DBGrid2, 0);
        zadej(operace.Novy, jmeno, QStringLiteral("Frézování"), cas, QStringLiteral("12"));
        klikniRadek(operace.DBGrid1, 1);
        zadej(operace.Novy, jmeno, QStringLiteral("Soustružení"), cas, QStringLiteral("7"));
        klikniRadek(operace.DBGrid2, 1);
        zadej(operace.Novy, jmeno, QStringLiteral("Soustružení"), cas, QStringLiteral("3"));
        klikniRadek(operace.DBGrid1, 0);
        zadej(operace.Novy, jmeno, QStringLiteral("Vrtání"), cas, QStringLiteral("9999"));
    }
    EXPECT_EQ(zaznamySouboru(slozka.soubor(QStringLiteral("mashiny.dbf"))),
              (QStringList{"1|Fréza|30", "2|Soustruh Škoda|0"}));
    EXPECT_EQ(zaznamySouboru(slozka.soubor(QStringLiteral("vyrobky.dbf"))),
              (QStringList{"1|Hřídel|5", "2|Víko|9999"}));
    EXPECT_EQ(zaznamySouboru(slozka.soubor(QStringLiteral("operace.dbf"))),
              (QStringList{"1|1|1|12|Frézování|1", "2|2|1|7|Soustružení|2", "3|2|2|3|Soustružení|1",
                           "4|1|2|9999|Vrtání|2"}));
}

}  // namespace
