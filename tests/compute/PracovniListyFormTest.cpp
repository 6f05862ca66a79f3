// The window "Pracovní listy": its pages, printing through the print dialog to a PDF printer,
// saving the lists as PDF and the schedule as CSV through the file dialog.
#include "PracovniListyForm.h"
#include "Pomocnici.h"
#include "TextPdf.h"
#include "Scenar.h"
#include "TestoveZadani.h"
#include "Vypocet.h"
#include "engine/Naplneni.h"
#include "data/Csv.h"
#include "engine/Hodnoceni.h"

#include <QDir>
#include <QPrinter>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QWidget* dalsiTabulatorem(QWidget* odkud) {
    QWidget* dalsi = odkud->nextInFocusChain();
    while (dalsi != odkud && !(dalsi->focusPolicy() & Qt::TabFocus)) dalsi = dalsi->nextInFocusChain();
    return dalsi;
}

// Answers the file dialog titled `titulek` after checking its proposal `navrh` in `slozka`.
std::function<void(QWidget*)> prijmiNavrh(const QString& slozka, const QString& navrh) {
    return [slozka, navrh](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), navrh);
        EXPECT_EQ(QDir(dialog->directory()), QDir(slozka));
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The workshop of three machines, the last without operations, in table order.
class PracovniListyOkno : public testing::Test {
protected:
    PracovniListyOkno() {
        zadani.dilna();
        const VstupniTabulky vstup = compute::nactiVstup(zadani.uloziste);
        compute::VysledekVypoctu vysledek;
        vysledek.rozvrh = Naplneni_Zaklad(vstup);
        vysledek.jmena = compute::JmenaVypoctu(vstup);
        Hodnotitel hodnotitel;
        vysledek.hodnota = hodnotitel.Cas(vysledek.rozvrh, KriteriumVypoctu::CasVyroby);
        vysledek.metoda = QStringLiteral("Řešení se procházela postupně");
        vysledek.datum = QStringLiteral("22.12.2026");
        okno = std::make_unique<TPracovniListyForm>(compute::pracovniListy(vysledek), zadani.slozka.cesta());
        okno->show();
    }

    void overStranky(const QString& pdf) {
        const QStringList stranky = strankyPdf(pdf);
        ASSERT_EQ(stranky.size(), 2);
        EXPECT_TRUE(stranky[0].contains(QStringLiteral("Pracovní list : Soustruh")));
        EXPECT_TRUE(stranky[1].contains(QStringLiteral("Pracovní list : Fréza Č3")));
        EXPECT_TRUE(stranky[1].contains(QStringLiteral("Frézování drážky")));
    }

    TestoveZadani zadani;
    std::unique_ptr<TPracovniListyForm> okno;
};

}  // namespace

TEST_F(PracovniListyOkno, NahledMaStranuNaStrojATlacitkaVPoradi) {
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Pracovní listy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno->Nahled->pageCount() > 0; }, 2000));
    EXPECT_EQ(okno->Nahled->pageCount(), 2);
    const std::pair<QPushButton*, const char*> tlacitka[] = {{okno->Tisk, "&Tisk"},
                                                             {okno->UlozitPdf, "Uložit &PDF"},
                                                             {okno->UlozitCsv, "Uložit &CSV"},
                                                             {okno->Zpet, "&Zpět"}};
    for (const auto& [tlacitko, popisek] : tlacitka) {
        EXPECT_EQ(tlacitko->text(), QString::fromUtf8(popisek));
        EXPECT_GE(tlacitko->geometry().top(), okno->Nahled->geometry().bottom()) << "buttons below the pages";
    }
    EXPECT_EQ(dalsiTabulatorem(okno->Tisk), okno->UlozitPdf);
    EXPECT_EQ(dalsiTabulatorem(okno->UlozitPdf), okno->UlozitCsv);
    EXPECT_EQ(dalsiTabulatorem(okno->UlozitCsv), okno->Zpet);
    QTest::mouseClick(okno->Zpet, Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
}

// Opened from a window of the program's 800 x 581 layout, the lists lie within that window.
TEST_F(PracovniListyOkno, OtevreSeVOblastiOkna) {
    QWidget hlavni;
    hlavni.setGeometry(0, 0, 800, 581);
    hlavni.show();
    TPracovniListyForm zHlavniho(okno->listy(), zadani.slozka.cesta(), &hlavni);
    zHlavniho.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zHlavniho));
    EXPECT_TRUE(hlavni.geometry().contains(zHlavniho.geometry()));
    EXPECT_LE(zHlavniho.Zpet->mapTo(&zHlavniho, zHlavniho.Zpet->rect().bottomRight()).x(), zHlavniho.width());
}

// Printing to a file offers a file in the working folder, and the printer stays as chosen.
TEST_F(PracovniListyOkno, TiskDoSouboruNabidneSouborVPracovniSlozce) {
    EXPECT_EQ(okno->tiskarna().outputFormat(), QPrinter().outputFormat());
    EXPECT_EQ(souborTiskovehoDialogu(okno->Tisk),
              QDir(zadani.slozka.cesta()).filePath(QStringLiteral("pracovni_listy.pdf")));
}

TEST_F(PracovniListyOkno, TiskPresDialogNaPdfTiskarnu) {
    const QString pdf = zadani.soubor(QStringLiteral("tisk.pdf"));
    okno->tiskarna().setOutputFormat(QPrinter::PdfFormat);
    okno->tiskarna().setOutputFileName(pdf);
    Scenar zruseni;
    zruseni.okno(QStringLiteral("Tisk"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(okno->Tisk, Qt::LeftButton);
    OVER_SCENAR(zruseni);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a cancelled print printed";

    Scenar s;
    s.okno(QStringLiteral("Tisk"), [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    QTest::mouseClick(okno->Tisk, Qt::LeftButton);
    OVER_SCENAR(s);
    overStranky(pdf);
}

TEST_F(PracovniListyOkno, UlozeniPdfACsvSNavrzenymiJmeny) {
    Scenar pdf;
    pdf.okno(QStringLiteral("Uložit pracovní listy"),
             prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("pracovni_listy.pdf")));
    QTest::mouseClick(okno->UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(pdf);
    overStranky(zadani.soubor(QStringLiteral("pracovni_listy.pdf")));

    Scenar csv;
    csv.okno(QStringLiteral("Uložit rozvrh"),
             prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("rozvrh.csv")));
    QTest::mouseClick(okno->UlozitCsv, Qt::LeftButton);
    OVER_SCENAR(csv);
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("rozvrh.csv"))),
              data::zapisCsv(compute::radkyRozvrhu(okno->listy())));
    EXPECT_EQ(compute::radkyRozvrhu(okno->listy()).size(), 5) << "a header and the four operations";
}

// A name typed without an extension gets that of the file kind: ".pdf" and ".csv".
TEST_F(PracovniListyOkno, JmenoBezPriponyDostanePriponuSouboru) {
    const auto napis = [](const QString& jmeno) {
        return [jmeno](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(jmeno);
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    Scenar pdf;
    pdf.okno(QStringLiteral("Uložit pracovní listy"), napis(QStringLiteral("dilna")));
    QTest::mouseClick(okno->UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(pdf);
    overStranky(zadani.soubor(QStringLiteral("dilna.pdf")));

    Scenar csv;
    csv.okno(QStringLiteral("Uložit rozvrh"), napis(QStringLiteral("dilna")));
    QTest::mouseClick(okno->UlozitCsv, Qt::LeftButton);
    OVER_SCENAR(csv);
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("dilna.csv"))),
              data::zapisCsv(compute::radkyRozvrhu(okno->listy())));
    EXPECT_FALSE(QFileInfo::exists(zadani.soubor(QStringLiteral("dilna"))));
}
