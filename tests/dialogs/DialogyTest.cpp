// The message, input, file-save and print dialogs, answered as a person would.
#include "dialogs/Dialogy.h"
#include "dialogs/ZpravaForm.h"
#include "tests/support/Scenar.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(Zprava, VraciPravduJenProBudiz) {
    struct Pripad {
        DruhZpravy druh;
        const char* tlacitko;
        bool vysledek;
    };
    for (const Pripad& p :
         {Pripad{DruhZpravy::Oznameni, "Budiž", true}, Pripad{DruhZpravy::Otazka, "Budiž", true},
          Pripad{DruhZpravy::Otazka, "Zrušit", false}}) {
        Scenar s;
        s.zprava(QStringLiteral("Chcete stroj Fréza opravdu smazat ?"), QString::fromUtf8(p.tlacitko));
        EXPECT_EQ(Dialogy::Zprava(QStringLiteral("Chcete stroj Fréza opravdu smazat ?"), p.druh), p.vysledek)
            << "druh " << int(p.druh) << " " << p.tlacitko;
        OVER_SCENAR(s);
    }
}

TEST(Zprava, DruhUrcujeViditelnaTlacitka) {
    TZpravaForm zprava;
    zprava.nastav(QStringLiteral("x"), DruhZpravy::Oznameni);
    EXPECT_FALSE(zprava.OKButton->isVisibleTo(&zprava));
    EXPECT_FALSE(zprava.Zrusit->isVisibleTo(&zprava));
    EXPECT_TRUE(zprava.Budiz->isVisibleTo(&zprava));
    zprava.nastav(QStringLiteral("x"), DruhZpravy::Otazka);
    EXPECT_TRUE(zprava.OKButton->isVisibleTo(&zprava));
    EXPECT_TRUE(zprava.Zrusit->isVisibleTo(&zprava));
    EXPECT_FALSE(zprava.Budiz->isVisibleTo(&zprava));
}

TEST(Zprava, DlouhyTextSeVejdeCely) {
    TZpravaForm kratka;
    kratka.nastav(QStringLiteral("Chcete opravdu skončit ?"), DruhZpravy::Oznameni);
    EXPECT_EQ(kratka.size(), QSize(292, 113));

    const QString dlouhy = QStringLiteral(
        "Nepodařilo se smazat adresář /home/dilna/Výroba/Plánování/Koldrava/pracovní složka/"
        "ZADANI_12. Bude te ho muset smazat sám !!! Složka obsahuje soubory, které do ní "
        "uložil jiný program.");
    TZpravaForm zprava;
    zprava.nastav(dlouhy, DruhZpravy::Oznameni);
    const QLabel* label = zprava.Label1;
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GT(zprava.height(), 113);
    EXPECT_GE(zprava.Budiz->y(), label->y() + label->height());
    EXPECT_LE(zprava.Budiz->y() + zprava.Budiz->height(), zprava.height());
}

TEST(Vlozit, BudizVraciUpravenyTextZrusitPuvodni) {
    struct Pripad {
        const char* napsano;
        const char* tlacitko;
        bool vysledek;
        const char* hodnota;
    };
    for (const Pripad& p : {Pripad{"25", "Zrušit", false, "1"}, Pripad{"25", "Budiž", true, "25"},
                            Pripad{"", "Budiž", true, ""}}) {
        Scenar s;
        s.vstup(QStringLiteral("Zadejte počet kusů :"), QString::fromUtf8(p.napsano),
                QString::fromUtf8(p.tlacitko));
        QString hodnota = QStringLiteral("1");
        EXPECT_EQ(Dialogy::Vlozit(QStringLiteral("Zadejte počet kusů :"), hodnota), p.vysledek);
        EXPECT_EQ(hodnota, QString::fromUtf8(p.hodnota)) << p.napsano << " " << p.tlacitko;
        OVER_SCENAR(s);
    }
}

TEST(Vlozit, ZavreniJinakNezBudizJeZamitnuti) {
    Scenar s;
    s.okno(QStringLiteral("Vkládání hodnot :"), [](QWidget* okno) { okno->close(); });
    QString hodnota = QStringLiteral("0");
    EXPECT_FALSE(Dialogy::Vlozit(QStringLiteral("Zadejte čas :"), hodnota));
    EXPECT_EQ(hodnota, QStringLiteral("0"));
    OVER_SCENAR(s);
}

// A name typed without an extension gets the extension of the filter chosen when the dialog
// adds one; a name with its own extension, the filter of all files, or a dialog that adds
// none keep the name as typed. The overwrite question asks of the name with its extension.
TEST(SouborKUlozeni, PriponaZeZvolenehoFiltru) {
    const QStringList filtry{QStringLiteral("Tabulky CSV *.csv (*.csv)"),
                             QStringLiteral("Všechny soubory *.* (*)")};
    struct Pripad {
        const char* napsano;
        int filtr;  // index of the filter chosen in the dialog
        PriponaFiltru pripona;
        const char* ulozeno;
    };
    for (const Pripad& p : {Pripad{"vystup", 0, PriponaFiltru::Pridat, "vystup.csv"},
                            Pripad{"vystup.txt", 0, PriponaFiltru::Pridat, "vystup.txt"},
                            Pripad{"vystup", 1, PriponaFiltru::Pridat, "vystup"},
                            Pripad{"vystup", 0, PriponaFiltru::Nepridavat, "vystup"},
                            Pripad{"stary", 0, PriponaFiltru::Pridat, "stary.csv"}}) {
        SCOPED_TRACE(std::string(p.napsano) + " " + std::to_string(p.filtr));
        QTemporaryDir slozka;
        QFile stary(slozka.filePath(QStringLiteral("stary.csv")));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.close();
        Scenar s;
        s.okno(QStringLiteral("Uložit"), [&](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            ASSERT_NE(dialog, nullptr);
            // The filter is chosen from the list and the name typed, as a person does.
            auto* typy = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(typy, nullptr);
            for (int i = 0; i < p.filtr; ++i) QTest::keyClick(typy, Qt::Key_Down);
            ASSERT_EQ(dialog->selectedNameFilter(), filtry[p.filtr]);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromUtf8(p.napsano));
            static_cast<QDialog*>(dialog)->accept();
        });
        if (QString::fromUtf8(p.ulozeno) == QStringLiteral("stary.csv"))
            s.zprava(QStringLiteral("Soubor tohoto jména již existuje. Přepsat soubor ?"));
        const std::optional<QString> cesta = souborKUlozeni(nullptr, QStringLiteral("Uložit"), slozka.path(),
                                                            filtry, QStringLiteral("navrh.csv"), p.pripona);
        OVER_SCENAR(s);
        EXPECT_EQ(cesta, slozka.filePath(QString::fromUtf8(p.ulozeno)));
    }
}

// The program's default locale is Czech, so that Qt's own dialogs show Czech dates and
// numbers, and Qt's Czech catalogue translates the print dialog where it has the texts.
TEST(TiskovyDialog, CeskyAVCeskemMistnimNastaveni) {
    EXPECT_EQ(QLocale().language(), QLocale::Czech);
    EXPECT_EQ(QLocale().territory(), QLocale::Czechia);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm")))
        GTEST_SKIP() << "Qt's Czech catalogue (Debian's qt6-translations-l10n) is not installed";
    QStringList popisky;
    Scenar s;
    s.okno(QStringLiteral("Tisk"), [&popisky](QWidget* okno) {
        for (const QPushButton* tlacitko : okno->findChildren<QPushButton*>()) popisky << tlacitko->text();
        qobject_cast<QDialog*>(okno)->reject();
    });
    QPrinter tiskarna;
    EXPECT_FALSE(tiskovyDialog(tiskarna, nullptr));
    OVER_SCENAR(s);
    for (const char* popisek : {"&Tisk", "&Nastavení >>", "&Vlastnosti"})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(popisek)))
            << popisek << ": " << popisky.join('|').toStdString();
}
