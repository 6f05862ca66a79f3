// The window "Pracovní listy": its pages, printing through the print dialog to a PDF printer,
// saving the lists as PDF and the schedule as CSV through the file dialog, and the lists on
// the working folder's calendar, edited from the window.
#include "compute/okna/PracovniListyForm.h"
#include "tests/compute/SpusteniVypoctu.h"
#include "tests/support/TextPdf.h"
#include "tests/support/Scenar.h"
#include "tests/compute/TestoveZadani.h"
#include "compute/Vypocet.h"
#include "calendar/SouborKalendare.h"
#include "calendar/TextOkamziku.h"
#include "calendar/okna/PracovniDobaForm.h"
#include "engine/Naplneni.h"
#include "data/Csv.h"
#include "data/soubory/Disk.h"
#include "engine/Hodnoceni.h"

#include <QDateTimeEdit>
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

QString ulozeno(const QString& co, const QString& cesta) {
    return QStringLiteral("%1 do souboru %2.").arg(co, data::vUvozovkach(cesta));
}

// The workshop of three machines, the last without operations, in table order.
class PracovniListyOkno : public testing::Test {
protected:
    PracovniListyOkno() {
        zadani.dilna();
        otevri();
    }

    // The window anew, reading the working folder's calendar as it is now.
    void otevri() {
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

    void zapisKalendar(const QByteArray& obsah) {
        QFile soubor(calendar::souborKalendare(zadani.slozka.cesta()));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }

    // The lists saved through "Uložit PDF", as text page by page.
    QStringList ulozeneStranky() {
        const QString pdf = zadani.soubor(QStringLiteral("pracovni_listy.pdf"));
        QFile::remove(pdf);
        Scenar s;
        s.okno(QStringLiteral("Uložit pracovní listy"),
               prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("pracovni_listy.pdf")))
            .zprava(ulozeno(QStringLiteral("Pracovní listy byly uloženy"), pdf));
        QTest::mouseClick(okno->UlozitPdf, Qt::LeftButton);
        OVER_SCENAR(s);
        return strankyPdf(pdf);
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
                                                             {okno->PracovniDoba, "Pracovní &doba"},
                                                             {okno->Zpet, "&Zpět"}};
    for (const auto& [tlacitko, popisek] : tlacitka) {
        EXPECT_EQ(tlacitko->text(), QString::fromUtf8(popisek));
        EXPECT_GE(tlacitko->geometry().top(), okno->Nahled->geometry().bottom()) << "buttons below the pages";
    }
    EXPECT_EQ(dalsiTabulatorem(okno->Tisk), okno->UlozitPdf);
    EXPECT_EQ(dalsiTabulatorem(okno->UlozitPdf), okno->UlozitCsv);
    EXPECT_EQ(dalsiTabulatorem(okno->UlozitCsv), okno->PracovniDoba);
    EXPECT_EQ(dalsiTabulatorem(okno->PracovniDoba), okno->Zpet);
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

// Saving the lists or the sheet says where the file was written.
TEST_F(PracovniListyOkno, UlozeniPdfACsvSNavrzenymiJmeny) {
    Scenar pdf;
    pdf.okno(QStringLiteral("Uložit pracovní listy"),
             prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("pracovni_listy.pdf")))
        .zprava(ulozeno(QStringLiteral("Pracovní listy byly uloženy"),
                        zadani.soubor(QStringLiteral("pracovni_listy.pdf"))));
    QTest::mouseClick(okno->UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(pdf);
    overStranky(zadani.soubor(QStringLiteral("pracovni_listy.pdf")));

    Scenar csv;
    csv.okno(QStringLiteral("Uložit rozvrh"),
             prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("rozvrh.csv")))
        .zprava(ulozeno(QStringLiteral("Rozvrh byl uložen"), zadani.soubor(QStringLiteral("rozvrh.csv"))));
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
    pdf.okno(QStringLiteral("Uložit pracovní listy"), napis(QStringLiteral("dilna")))
        .zprava(ulozeno(QStringLiteral("Pracovní listy byly uloženy"),
                        zadani.soubor(QStringLiteral("dilna.pdf"))));
    QTest::mouseClick(okno->UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(pdf);
    overStranky(zadani.soubor(QStringLiteral("dilna.pdf")));

    Scenar csv;
    csv.okno(QStringLiteral("Uložit rozvrh"), napis(QStringLiteral("dilna")))
        .zprava(ulozeno(QStringLiteral("Rozvrh byl uložen"), zadani.soubor(QStringLiteral("dilna.csv"))));
    QTest::mouseClick(okno->UlozitCsv, Qt::LeftButton);
    OVER_SCENAR(csv);
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("dilna.csv"))),
              data::zapisCsv(compute::radkyRozvrhu(okno->listy())));
    EXPECT_FALSE(QFileInfo::exists(zadani.soubor(QStringLiteral("dilna"))));
}

// With the folder's calendar (a minute of work a day, so that the 162 s of the workshop take
// three days) the pages and the sheet give dates and clock times on it.
TEST_F(PracovniListyOkno, KalendarSlozkyDaDataACasy) {
    zapisKalendar("začátek 4.1.2027 6:00\npo-pá 6:00-6:01\n");
    otevri();
    ASSERT_NE(okno->kalendar(), nullptr);
    // Second t of the schedule on that calendar: the t-th working second from Monday 6:00, a
    // start at a day's last second going on to the next day.
    const auto naKalendari = [](std::int64_t t, bool zacatek) {
        const std::int64_t den = zacatek ? t / 60 : std::max<std::int64_t>(t - 1, 0) / 60;
        return QDateTime(QDate(2027, 1, 4).addDays(den), QTime(6, 0), Qt::UTC).addSecs(t - 60 * den);
    };
    const QStringList stranky = ulozeneStranky();
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Začátek plánu : po 4.1.2027 6:00")));
    for (std::size_t i = 0; i < 2; ++i) {
        const compute::ListStroje& list = okno->listy().listy[i];
        const QString konec = calendar::denDatumCas(naKalendari(list.celkovyCas, false));
        EXPECT_TRUE(stranky[qsizetype(i)].contains(QStringLiteral("Konec poslední operace : ") + konec))
            << konec.toStdString();
        for (const compute::PolozkaListu& p : list.polozky)
            for (const QString& cas : {calendar::denDatumCas(naKalendari(p.zacatek, true)),
                                       calendar::denDatumCas(naKalendari(p.konec, false))})
                EXPECT_TRUE(stranky[qsizetype(i)].contains(cas)) << cas.toStdString() << "\n"
                                                                 << stranky[qsizetype(i)].toStdString();
    }

    Scenar csv;
    csv.okno(QStringLiteral("Uložit rozvrh"),
             prijmiNavrh(zadani.slozka.cesta(), QStringLiteral("rozvrh.csv")))
        .zprava(ulozeno(QStringLiteral("Rozvrh byl uložen"), zadani.soubor(QStringLiteral("rozvrh.csv"))));
    QTest::mouseClick(okno->UlozitCsv, Qt::LeftButton);
    OVER_SCENAR(csv);
    const QList<QStringList> radky =
        data::prectiCsv(obsahSouboru(zadani.soubor(QStringLiteral("rozvrh.csv")))).radky;
    ASSERT_EQ(radky.size(), 5);
    EXPECT_EQ(radky[0].mid(12),
              (QStringList{QStringLiteral("Začátek (datum a čas)"), QStringLiteral("Konec (datum a čas)")}));
    for (qsizetype r = 1; r < radky.size(); ++r) {
        ASSERT_EQ(radky[r].size(), 14);
        EXPECT_EQ(
            radky[r][12],
            naKalendari(radky[r][7].toLongLong(), true).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        EXPECT_EQ(
            radky[r][13],
            naKalendari(radky[r][8].toLongLong(), false).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
}

// "Pracovní doba" opens the window on the folder's calendar; what it stores is what the lists
// show from then on, and "Zpět" there leaves them as they were.
TEST_F(PracovniListyOkno, PracovniDobaZOknaPlatiHned) {
    ASSERT_EQ(okno->kalendar(), nullptr);
    Scenar zpet;
    zpet.okno(QStringLiteral("Pracovní doba"), [](QWidget* w) { klikni(w, QStringLiteral("&Zpět")); });
    QTest::mouseClick(okno->PracovniDoba, Qt::LeftButton);
    OVER_SCENAR(zpet);
    EXPECT_EQ(okno->kalendar(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(calendar::souborKalendare(zadani.slozka.cesta())));

    Scenar s;
    s.okno(QStringLiteral("Pracovní doba"), [](QWidget* w) {
        auto* doba = qobject_cast<TPracovniDobaForm*>(w);
        ASSERT_NE(doba, nullptr);
        doba->Zacatek->setDateTime(calendar::okamzik(QDate(2027, 1, 8), QTime(10, 0)));
        doba->Dny[4]->setText(QStringLiteral("10:00-10:02"));
        klikni(w, QStringLiteral("&Uložit"));
    });
    QTest::mouseClick(okno->PracovniDoba, Qt::LeftButton);
    OVER_SCENAR(s);
    ASSERT_NE(okno->kalendar(), nullptr);
    // Two minutes on Fridays: the workshop's 162 s end on the second Friday at 10:00:42.
    const QStringList stranky = ulozeneStranky();
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Začátek plánu : pá 8.1.2027 10:00")))
        << stranky[0].toStdString();
    EXPECT_TRUE(
        (stranky[0] + stranky[1]).contains(QStringLiteral("Konec poslední operace : pá 15.1.2027 10:00:42")));
}

// A malformed calendar is said once the window is up, naming its line; the lists stay in the
// schedule's seconds and the file as it is.
TEST_F(PracovniListyOkno, ChybnyKalendarOhlasiAListyJsouBezNej) {
    const QByteArray chybny("začátek 4.1.2027 6:00\npo-pá 6:00-14:00\nso 6:00-12:60\n");
    zapisKalendar(chybny);
    Scenar s;
    s.zprava(QStringLiteral("Soubor „%1“ nelze načíst:\nŘádek 3: čas 12:60 má minuty větší než 59.\n"
                            "Časy se proto ukazují v sekundách od začátku výroby, bez pracovní doby.")
                 .arg(QDir::toNativeSeparators(calendar::souborKalendare(zadani.slozka.cesta()))));
    otevri();
    EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
    EXPECT_EQ(okno->kalendar(), nullptr);
    const QStringList stranky = ulozeneStranky();
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_FALSE(stranky[0].contains(QStringLiteral("Začátek plánu")));
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("0:00:00 (0 s)"))) << stranky[0].toStdString();
    EXPECT_EQ(obsahSouboru(calendar::souborKalendare(zadani.slozka.cesta())), chybny);
}
