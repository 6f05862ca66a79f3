// The "Import a export" window opened from the main window, driven as a person would: the
// file dialogs, the question before the current input is replaced, the refusal of a sheet
// with faults, and what the editors' grids show after an import.
#include "data/ListZadani.h"
#include "tests/saved/OknaTest.h"
#include "tests/saved/Zadani.h"
#include "tests/support/Scenar.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

const QString otazka = QStringLiteral("Načtením se nahradí současné zadání. Pokračovat ?");

// Two products on two machines, the second product's operations given in reverse order.
const QByteArray dvaVyrobky = QStringLiteral(
                                  "Výrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n"
                                  "Hřídel;10;1;Soustružení;Soustruh;60;120\r\n"
                                  "Příruba;4;2;Srážení hran;Soustruh;60;20\r\n"
                                  "Příruba;4;1;Frézování;Fréza;30;45\r\n"
                                  "Hřídel;10;2;Drážka;Fréza;30;30\r\n")
                                  .toUtf8();

// The rows of a grid as it shows them, cells joined by ";".
QStringList obsahMrizky(QWidget* okno, const char* jmeno) {
    auto* mrizka = okno->findChild<QTableView*>(QString::fromLatin1(jmeno));
    QStringList radky;
    if (!mrizka) {
        ADD_FAILURE() << "no grid " << jmeno;
        return radky;
    }
    const QAbstractItemModel* model = mrizka->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList bunky;
        for (int s = 0; s < model->columnCount(); ++s) bunky << model->index(r, s).data().toString();
        radky << bunky.join(QLatin1Char(';'));
    }
    return radky;
}

// Picks `soubor` in the file dialog titled `titulek` by typing its name.
std::function<void(QWidget*)> vyberSoubor(const QString& soubor, QFileDialog::AcceptMode rezim) {
    return [soubor, rezim](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->acceptMode(), rezim);
        EXPECT_TRUE(dialog->nameFilters().contains(QStringLiteral("Soubory CSV (*.csv)")));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(soubor);
        static_cast<QDialog*>(dialog)->accept();
    };
}

class OknoImportu : public HlavniOknoSeVzorem {
protected:
    void zapis(const QString& jmeno, const QByteArray& obsah) const {
        QFile soubor(slozka.soubor(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }

    // Opens the window, presses "Načíst ze souboru…", picks `jmeno` and then lets
    // `dale` answer what follows; leaves the window by "&Zpět".
    void nacti(const QString& jmeno, const std::function<void(Scenar&)>& dale) {
        Scenar s;
        s.okno(QStringLiteral("Import a export"), [&](QWidget* okno) {
            Scenar vnitrni;
            vnitrni.okno(QStringLiteral("Načíst ze souboru CSV nebo job-shop"),
                         vyberSoubor(jmeno, QFileDialog::AcceptOpen));
            dale(vnitrni);
            klikni(okno, QStringLiteral("Načíst ze souboru…"));
            OVER_SCENAR(vnitrni);
            klikni(okno, QStringLiteral("&Zpět"));
        });
        QTest::mouseClick(hlavni->ImportExport, Qt::LeftButton);
        OVER_SCENAR(s);
    }

    QString nativni(const QString& jmeno) const {
        return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(slozka.soubor(jmeno)));
    }
};

// "Zrušit" keeps the input; "Budiž" replaces it, and the operations window shows the new
// machines, products and the current product's operations in their order.
TEST_F(OknoImportu, OtazkaPredNahrazenimAMrizkyPoNacteni) {
    zapis(QStringLiteral("zadani.csv"), dvaVyrobky);
    const QStringList puvodni = obsahZadani(hlavni->uloziste());
    nacti(QStringLiteral("zadani.csv"), [](Scenar& s) { s.zprava(otazka, QStringLiteral("Zrušit")); });
    EXPECT_EQ(obsahZadani(hlavni->uloziste()), puvodni);

    nacti(QStringLiteral("zadani.csv"), [&](Scenar& s) {
        s.zprava(otazka, QStringLiteral("Budiž"))
            .zprava(QStringLiteral("Zadání bylo načteno ze souboru %1.").arg(nativni("zadani.csv")));
    });

    Scenar s;
    s.okno(QStringLiteral("Operace"), [](QWidget* okno) {
        EXPECT_EQ(obsahMrizky(okno, "DBGrid1"), (QStringList{"1;Soustruh;60", "2;Fréza;30"}));
        EXPECT_EQ(obsahMrizky(okno, "DBGrid2"), (QStringList{"1;Hřídel;10", "2;Příruba;4"}));
        EXPECT_EQ(obsahMrizky(okno, "DBGrid3"),
                  (QStringList{"1;1;1;120;Soustružení;1", "4;2;1;30;Drážka;2"}));
        vyberRadek(okno->findChild<QTableView*>(QStringLiteral("DBGrid2")), 1);
        EXPECT_EQ(obsahMrizky(okno, "DBGrid3"),
                  (QStringList{"2;2;2;45;Frézování;1", "3;1;2;20;Srážení hran;2"}));
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(hlavni->Operace, Qt::LeftButton);
    OVER_SCENAR(s);
}

// A job-shop file, picked under all files, is read as one: a product of one piece per job,
// machines without setup time; a malformed one is refused naming its line.
TEST_F(OknoImportu, UlohaJobShop) {
    zapis(QStringLiteral("ft02"), "# two jobs\n2 2\n0 3 1 2\n1 4 0 1\n");
    nacti(QStringLiteral("ft02"), [&](Scenar& s) {
        s.zprava(otazka, QStringLiteral("Budiž"))
            .zprava(QStringLiteral("Zadání bylo načteno ze souboru %1.").arg(nativni("ft02")));
    });
    EXPECT_EQ(obsahZadani(hlavni->uloziste()),
              (QStringList{"mashiny.dbf:", "1;Stroj 0;0", "2;Stroj 1;0", "vyrobky.dbf:", "1;Zakázka 1;1",
                           "2;Zakázka 2;1", "operace.dbf:", "1;1;1;3;Operace 1.1;1", "2;2;1;2;Operace 1.2;2",
                           "3;2;2;4;Operace 2.1;1", "4;1;2;1;Operace 2.2;2"}));
    const QStringList nactene = obsahZadani(hlavni->uloziste());
    zapis(QStringLiteral("spatna"), "2 2\n0 3 1\n");
    nacti(QStringLiteral("spatna"), [&](Scenar& s) {
        s.zprava(QStringLiteral("Soubor %1 nelze načíst:\nSoubor končí po řádku 2, chybí zakázka č. 2 z 2.\n"
                                "Současné zadání zůstává beze změny.")
                     .arg(nativni("spatna")));
    });
    EXPECT_EQ(obsahZadani(hlavni->uloziste()), nactene);
}

// A sheet with faults is refused before the question, naming each fault; nothing changes.
TEST_F(OknoImportu, ChybnyListSeOdmitneBezOtazky) {
    zapis(QStringLiteral("chyby.csv"),
          QStringLiteral("Výrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n"
                         "Hřídel;0;1;Soustružení;Soustruh;60;120\r\n"
                         "Hřídel;;2;;Fréza;30;30\r\n"
                         "Příruba;4;1;Frézování;Fréza;45;45\r\n")
              .toUtf8());
    const QStringList puvodni = obsahZadani(hlavni->uloziste());
    nacti(QStringLiteral("chyby.csv"), [&](Scenar& s) {
        s.zprava(QStringLiteral("Soubor %1 nelze načíst:\n"
                                "Řádek 2, sloupec B (Počet kusů): číslo je menší než 1\n"
                                "Řádek 3, sloupec D (Operace): jméno je prázdné\n"
                                "Řádek 4, sloupec F (Seřizovací čas): stroj „Fréza“ má na řádku 3 "
                                "seřizovací čas 30\n"
                                "Současné zadání zůstává beze změny.")
                     .arg(nativni("chyby.csv")));
    });
    EXPECT_EQ(obsahZadani(hlavni->uloziste()), puvodni);
}

// "Uložit do souboru CSV…" writes the current input as a sheet under the chosen name; a
// name typed without an extension gets ".csv".
TEST_F(OknoImportu, UlozeniDoSouboru) {
    for (const char* napsano : {"ven.csv", "jen_jmeno"}) {
        SCOPED_TRACE(napsano);
        const QString jmeno =
            QFileInfo(QString::fromUtf8(napsano)).completeBaseName() + QStringLiteral(".csv");
        Scenar s;
        s.okno(QStringLiteral("Import a export"), [&](QWidget* okno) {
            Scenar vnitrni;
            vnitrni
                .okno(QStringLiteral("Uložit do souboru CSV"),
                      vyberSoubor(QString::fromUtf8(napsano), QFileDialog::AcceptSave))
                .zprava(QStringLiteral("Zadání bylo uloženo do souboru %1.").arg(nativni(jmeno)));
            klikni(okno, QStringLiteral("Uložit do souboru CSV…"));
            OVER_SCENAR(vnitrni);
            klikni(okno, QStringLiteral("&Zpět"));
        });
        QTest::mouseClick(hlavni->ImportExport, Qt::LeftButton);
        OVER_SCENAR(s);
        data::Uloziste& u = hlavni->uloziste();
        EXPECT_EQ(bajty(slozka.soubor(jmeno)), data::csvZadani(data::zTabulek(u.Table1, u.Table2, u.Table3)));
        EXPECT_TRUE(bajty(slozka.soubor(jmeno))
                        .contains(QStringLiteral("Hřídel;5;3;Sražení hran;Fréza;30;10\r\n").toUtf8()));
    }
    EXPECT_FALSE(QFileInfo::exists(slozka.soubor(QStringLiteral("jen_jmeno"))));
}

}  // namespace
