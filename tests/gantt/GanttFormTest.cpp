// The window "Ganttův diagram": its controls, scaling and scrolling, tooltips, saving the
// picture and the document with the overwrite question and the message where they went, the
// chart on the working folder's calendar, and closing.
#include "calendar/SouborKalendare.h"
#include "data/soubory/Disk.h"
#include "gantt/ObrazekDiagramu.h"
#include "gantt/okna/GanttForm.h"
#include "gantt/okna/ObrazRozvrhu.h"
#include "tests/gantt/Priklady.h"
#include "tests/support/Scenar.h"
#include "tests/support/TextPdf.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

const QString otazkaPrepsani = QStringLiteral("Soubor tohoto jména již existuje. Přepsat soubor ?");

QString ulozeno(const QString& co, const QString& cesta) {
    return QStringLiteral("%1 do souboru %2.").arg(co, data::vUvozovkach(cesta));
}

// A working folder without a calendar, for the windows that save nothing.
QString bezKalendare() {
    static const QTemporaryDir slozka;
    return slozka.path();
}

void zapisKalendar(const QString& slozka, const QByteArray& obsah) {
    QFile soubor(calendar::souborKalendare(slozka));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

void ukaz(TGanttForm& okno) {
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
}

QWidget* dalsiTabulatorem(QWidget* odkud) {
    QWidget* dalsi = odkud->nextInFocusChain();
    while (dalsi != odkud && !(dalsi->focusPolicy() & Qt::TabFocus)) dalsi = dalsi->nextInFocusChain();
    return dalsi;
}

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// Answers the file dialog with `jmeno` in the folder it proposes, after checking its proposal.
std::function<void(QWidget*)> zvolSoubor(const QString& slozka, const QString& jmeno,
                                         const QString& navrh = QStringLiteral("gantt.png")) {
    return [slozka, jmeno, navrh](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->selectedFiles().value(0), slozka + QLatin1Char('/') + navrh);
        // Typed into the name field as a person does: selectFile() can be overridden by the
        // proposal when the folder's listing arrives later.
        auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pole, nullptr);
        pole->setText(jmeno);
        static_cast<QDialog*>(dialog)->accept();  // the file dialog checks the name and closes
    };
}

}  // namespace

TEST(GanttForm, OknoTitulekTlacitkaAPoradi) {
    TGanttForm okno(znamyRozvrh(), bezKalendare());
    ukaz(okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Ganttův diagram"));
    EXPECT_LT(okno.minimumWidth(), okno.maximumWidth()) << "the window cannot be resized";
    const std::pair<QPushButton*, const char*> tlacitka[] = {{okno.Tisk, "&Tisk"},
                                                             {okno.UlozitPdf, "Uložit &PDF"},
                                                             {okno.Ulozit, "&Uložit obrázek"},
                                                             {okno.Zpet, "&Zpět"}};
    for (const auto& [tlacitko, popisek] : tlacitka) EXPECT_EQ(tlacitko->text(), QString::fromUtf8(popisek));
    EXPECT_EQ(dalsiTabulatorem(okno.Tisk), okno.UlozitPdf);
    EXPECT_EQ(dalsiTabulatorem(okno.UlozitPdf), okno.Ulozit);
    EXPECT_EQ(dalsiTabulatorem(okno.Ulozit), okno.Zpet);
    EXPECT_LT(okno.Tisk->geometry().left(), okno.UlozitPdf->geometry().left());
    // Buttons below the chart, not over it.
    EXPECT_GE(okno.Ulozit->geometry().top(), okno.Obraz->geometry().bottom());
    EXPECT_LE(okno.Zpet->geometry().right(), okno.width());
}

// Opened from a window of the program's 800 x 581 layout, the chart lies within that window,
// its frame within that window's frame, and the user can enlarge it beyond.
TEST(GanttForm, OtevreSeVOblastiOknaAZvetsiSe) {
    QWidget hlavni;
    hlavni.setGeometry(0, 0, 800, 581);
    hlavni.show();
    TGanttForm okno(znamyRozvrh(), bezKalendare(), &hlavni);
    ukaz(okno);
    EXPECT_TRUE(hlavni.geometry().contains(okno.geometry()));
    EXPECT_TRUE(hlavni.frameGeometry().contains(okno.frameGeometry()));
    okno.resize(1000, 700);
    EXPECT_EQ(okno.size(), QSize(1000, 700));
}

TEST(GanttForm, ObrazSeRoztahujeSOknemAMnohoStrojuSeRoluje) {
    TGanttForm male(znamyRozvrh(), bezKalendare());
    ukaz(male);
    EXPECT_EQ(male.Obraz->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(male.Obraz->rozlozeni().velikost, QSizeF(male.Obraz->viewport()->size()));
    const double sirkaPred = male.Obraz->rozlozeni().plocha.width();
    const double radekPred = male.Obraz->rozlozeni().radky[0].height();
    male.resize(1200, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(male.Obraz->rozlozeni().plocha.width(), sirkaPred + 200) << "the chart did not scale";
    EXPECT_GT(male.Obraz->rozlozeni().radky[0].height(), radekPred);

    TGanttForm velke(dilna(30, 10), bezKalendare());
    ukaz(velke);
    QScrollBar* posuvnik = velke.Obraz->verticalScrollBar();
    ASSERT_TRUE(posuvnik->isVisible());
    ASSERT_GT(posuvnik->maximum(), 0) << "30 machines do not scroll";
    // The wheel scrolls the rows; at the end the last row stands on the axis.
    const QPoint stred = velke.Obraz->viewport()->rect().center();
    QWheelEvent kolecko(stred, velke.Obraz->viewport()->mapToGlobal(stred), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(velke.Obraz->viewport(), &kolecko);
    EXPECT_GT(posuvnik->value(), 0);
    EXPECT_LT(velke.Obraz->rozlozeni().radky[0].top(), velke.Obraz->rozlozeni().oblastRadku.top());
    posuvnik->setValue(posuvnik->maximum());
    const gantt::RozlozeniDiagramu& r = velke.Obraz->rozlozeni();
    EXPECT_NEAR(r.radky.back().bottom(), r.osaY, 1.0) << "the last row cannot be scrolled into view";
}

TEST(GanttForm, TipNadPruhemUkazeJehoUdaje) {
    TGanttForm okno(znamyRozvrh(), bezKalendare());
    ukaz(okno);
    const gantt::RozlozeniDiagramu& r = okno.Obraz->rozlozeni();
    const gantt::PruhDiagramu& brouseni = r.pruhy[2];
    const QPoint bod = brouseni.obdelnik.center().toPoint();
    QHelpEvent nadPruhem(QEvent::ToolTip, bod, okno.Obraz->viewport()->mapToGlobal(bod));
    QCoreApplication::sendEvent(okno.Obraz->viewport(), &nadPruhem);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), gantt::popisPruhu(okno.obsah(), brouseni));

    const QPoint mezera(static_cast<int>(r.x(11)), bod.y());
    QHelpEvent vMezere(QEvent::ToolTip, mezera, okno.Obraz->viewport()->mapToGlobal(mezera));
    QCoreApplication::sendEvent(okno.Obraz->viewport(), &vMezere);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000)) << "a tip over an idle stretch";
}

TEST(GanttForm, UlozeniObrazkuSNabidnutymJmenemSeVsemiRadky) {
    QTemporaryDir slozka;
    TGanttForm okno(dilna(30, 10), slozka.path());
    ukaz(okno);
    Scenar s;
    s.okno(QStringLiteral("Uložit obrázek"), zvolSoubor(slozka.path(), QStringLiteral("rozvrh.png")))
        .zprava(ulozeno(QStringLiteral("Obrázek byl uložen"), slozka.filePath(QStringLiteral("rozvrh.png"))));
    QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
    OVER_SCENAR(s);
    QImage ulozeny;
    ASSERT_TRUE(ulozeny.load(slozka.filePath(QStringLiteral("rozvrh.png")), "PNG"));
    // The window's width and every row, at twice the window's pixels.
    const int sirka = okno.Obraz->viewport()->width();
    const QSize velikost(sirka, gantt::vyskaProSirku(okno.obsah(), sirka));
    EXPECT_EQ(ulozeny.size(), velikost * 2);
    EXPECT_EQ(ulozeny.convertToFormat(QImage::Format_RGB32),
              gantt::obrazekDiagramu(okno.obsah(), velikost, 2));
}

// Printing to a file offers a file in the working folder, the one "Uložit PDF" proposes, and
// the printer stays as chosen.
TEST(GanttForm, TiskDoSouboruNabidneSouborVPracovniSlozce) {
    QTemporaryDir slozka;
    TGanttForm okno(znamyRozvrh(), slozka.path());
    ukaz(okno);
    EXPECT_EQ(okno.tiskarna().outputFormat(), QPrinter().outputFormat());
    EXPECT_EQ(souborTiskovehoDialogu(okno.Tisk), slozka.filePath(QStringLiteral("gantt.pdf")));
}

// Printing through the print dialog, landscape unless it is changed, to a PDF printer, and
// saving a PDF file: the chart's pages with its title, the same in both.
TEST(GanttForm, TiskNaPdfTiskarnuAUlozeniPdf) {
    QTemporaryDir slozka;
    compute::VysledekVypoctu obsah = znamyRozvrh();
    obsah.metoda = QStringLiteral("Simulované žíhání");
    obsah.datum = QStringLiteral("22.12.2026");
    TGanttForm okno(obsah, slozka.path());
    ukaz(okno);
    EXPECT_EQ(okno.tiskarna().pageLayout().orientation(), QPageLayout::Landscape);
    const QString tisk = slozka.filePath(QStringLiteral("tisk.pdf"));
    okno.tiskarna().setOutputFormat(QPrinter::PdfFormat);
    okno.tiskarna().setOutputFileName(tisk);
    Scenar zruseni;
    zruseni.okno(QStringLiteral("Tisk"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(okno.Tisk, Qt::LeftButton);
    OVER_SCENAR(zruseni);
    EXPECT_FALSE(QFile::exists(tisk)) << "a cancelled print printed";
    Scenar s;
    s.okno(QStringLiteral("Tisk"), [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    QTest::mouseClick(okno.Tisk, Qt::LeftButton);
    OVER_SCENAR(s);

    Scenar ulozeni;
    ulozeni
        .okno(QStringLiteral("Uložit PDF"),
              zvolSoubor(slozka.path(), QStringLiteral("rozvrh.pdf"), QStringLiteral("gantt.pdf")))
        .zprava(ulozeno(QStringLiteral("Diagram byl uložen"), slozka.filePath(QStringLiteral("rozvrh.pdf"))));
    QTest::mouseClick(okno.UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(ulozeni);

    for (const QString& pdf : {tisk, slozka.filePath(QStringLiteral("rozvrh.pdf"))}) {
        SCOPED_TRACE(pdf.toStdString());
        const QStringList stranky = strankyPdf(pdf);
        ASSERT_EQ(stranky.size(), 1);
        for (const char* text : {"Celkový čas výroby : 17 s", "Simulované žíhání", "22.12.2026", "CNC frézka",
                                 "3 – Žací lišta", "Čas (s)"})
            EXPECT_TRUE(stranky[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                      << stranky[0].toStdString();
    }
}

TEST(GanttForm, ExistujiciSouborSePrepiseJenPoPotvrzeni) {
    struct Pripad {
        const char* odpoved;
        bool prepsan;
    };
    for (const Pripad& p : {Pripad{"Zrušit", false}, Pripad{"Budiž", true}}) {
        QTemporaryDir slozka;
        // "plan" typed without an extension is the picture "plan.png".
        const QString cesta = slozka.filePath(QStringLiteral("plan.png"));
        {
            QFile stary(cesta);
            ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
            stary.write("stary obsah");
        }
        TGanttForm okno(znamyRozvrh(), slozka.path());
        ukaz(okno);
        Scenar s;
        s.okno(QStringLiteral("Uložit obrázek"), zvolSoubor(slozka.path(), QStringLiteral("plan")))
            .zprava(otazkaPrepsani, QString::fromUtf8(p.odpoved));
        if (p.prepsan)
            s.zprava(ulozeno(QStringLiteral("Obrázek byl uložen"), cesta));
        QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
        OVER_SCENAR(s);
        EXPECT_EQ(obsah(cesta) != "stary obsah", p.prepsan) << p.odpoved;
        EXPECT_EQ(QImage(cesta, "PNG").isNull(), !p.prepsan) << p.odpoved;
    }
}

TEST(GanttForm, ZruseniVyberuNicNeulozi) {
    QTemporaryDir slozka;
    TGanttForm okno(znamyRozvrh(), slozka.path());
    ukaz(okno);
    Scenar s;
    s.okno(QStringLiteral("Uložit obrázek"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_TRUE(QDir(slozka.path()).isEmpty());
}

TEST(GanttForm, ZpetZavre) {
    TGanttForm okno(znamyRozvrh(), bezKalendare());
    ukaz(okno);
    QTest::mouseClick(okno.Zpet, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

// "Uložit obrázek" writes what the name says: a name ending in .pdf the chart's PDF document,
// any other name than *.png a picture with ".png" added (asking first when that one exists).
TEST(GanttForm, ObrazekPodleJmenaSouboru) {
    QTemporaryDir slozka;
    TGanttForm okno(znamyRozvrh(), slozka.path());
    ukaz(okno);
    Scenar pdf;
    pdf.okno(QStringLiteral("Uložit obrázek"), zvolSoubor(slozka.path(), QStringLiteral("plan.PDF")))
        .zprava(ulozeno(QStringLiteral("Diagram byl uložen"), slozka.filePath(QStringLiteral("plan.PDF"))));
    QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
    OVER_SCENAR(pdf);
    ASSERT_TRUE(obsah(slozka.filePath(QStringLiteral("plan.PDF"))).startsWith("%PDF"));
    const QStringList stranky = strankyPdf(slozka.filePath(QStringLiteral("plan.PDF")));
    ASSERT_EQ(stranky.size(), 1);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("CNC frézka")));

    QFile stary(slozka.filePath(QStringLiteral("plan.jpg.png")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary obsah");
    stary.close();
    for (const char* odpoved : {"Zrušit", "Budiž"}) {
        Scenar png;
        png.okno(QStringLiteral("Uložit obrázek"), zvolSoubor(slozka.path(), QStringLiteral("plan.jpg")))
            .zprava(otazkaPrepsani, QString::fromUtf8(odpoved));
        if (QByteArray(odpoved) == "Budiž")
            png.zprava(ulozeno(QStringLiteral("Obrázek byl uložen"),
                               slozka.filePath(QStringLiteral("plan.jpg.png"))));
        QTest::mouseClick(okno.Ulozit, Qt::LeftButton);
        OVER_SCENAR(png);
        EXPECT_EQ(QImage(slozka.filePath(QStringLiteral("plan.jpg.png")), "PNG").isNull(),
                  QByteArray(odpoved) == "Zrušit")
            << odpoved;
    }
    EXPECT_FALSE(QFile::exists(slozka.filePath(QStringLiteral("plan.jpg"))));
}

// With the folder's calendar the chart is on it: operations in pieces across the breaks, the
// time off shaded, the tooltip in dates and times, and the saved document the same.
TEST(GanttForm, DiagramNaKalendariSlozky) {
    QTemporaryDir slozka;
    // The known chart ten times as long, on one minute of work a weekday: Bruska's 120 s take
    // Friday's minute and Monday's.
    zapisKalendar(slozka.path(), "začátek 8.1.2027 10:00\npo-pá 10:00-10:01\n");
    compute::VysledekVypoctu obsah = znamyRozvrh();
    for (FrontaStroje& fronta : obsah.rozvrh)
        for (TZaznamOperace& z : fronta) {
            z.ZacatekOp *= 10;
            z.KonecOp *= 10;
        }
    TGanttForm okno(obsah, slozka.path());
    ukaz(okno);
    ASSERT_NE(okno.kalendar(), nullptr);
    const gantt::RozlozeniDiagramu& r = okno.Obraz->rozlozeni();
    EXPECT_EQ(r.popisOsy, QStringLiteral("Datum a čas"));
    EXPECT_FALSE(r.mimoPracovniDobu.empty());
    std::size_t kusuBrusky = 0;
    for (const gantt::PruhDiagramu& pruh : r.pruhy) kusuBrusky += pruh.stroj == 0;
    EXPECT_EQ(kusuBrusky, 2u);
    const QPoint bod = r.pruhy.front().obdelnik.center().toPoint();
    QHelpEvent nadPruhem(QEvent::ToolTip, bod, okno.Obraz->viewport()->mapToGlobal(bod));
    QCoreApplication::sendEvent(okno.Obraz->viewport(), &nadPruhem);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(
        QToolTip::text().contains(QStringLiteral("Začátek: pá 8.1.2027 10:00\nKonec: po 11.1.2027 10:01")))
        << QToolTip::text().toStdString();

    Scenar s;
    s.okno(QStringLiteral("Uložit PDF"),
           zvolSoubor(slozka.path(), QStringLiteral("gantt.pdf"), QStringLiteral("gantt.pdf")))
        .zprava(ulozeno(QStringLiteral("Diagram byl uložen"), slozka.filePath(QStringLiteral("gantt.pdf"))));
    QTest::mouseClick(okno.UlozitPdf, Qt::LeftButton);
    OVER_SCENAR(s);
    const QStringList stranky = strankyPdf(slozka.filePath(QStringLiteral("gantt.pdf")));
    ASSERT_FALSE(stranky.isEmpty());
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("pá 8.1.2027"))) << stranky[0].toStdString();
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Datum a čas"))) << stranky[0].toStdString();
}

// A malformed calendar is said once the window is up, naming its line, and the chart stays in
// the schedule's seconds.
TEST(GanttForm, ChybnyKalendarOhlasiADiagramJeBezNej) {
    QTemporaryDir slozka;
    zapisKalendar(slozka.path(), "začátek 8.1.2027 10:00\npo-pá 10:00-10:01\nvolno 30.2.2027\n");
    Scenar s;
    s.zprava(QStringLiteral("Soubor „%1“ nelze načíst:\nŘádek 3: datum 30.2.2027 neexistuje.\n"
                            "Časy se proto ukazují v sekundách od začátku výroby, bez pracovní doby.")
                 .arg(QDir::toNativeSeparators(calendar::souborKalendare(slozka.path()))));
    TGanttForm okno(znamyRozvrh(), slozka.path());
    ukaz(okno);
    EXPECT_TRUE(s.pockej()) << s.chyby().toStdString();
    EXPECT_EQ(okno.kalendar(), nullptr);
    EXPECT_EQ(okno.Obraz->rozlozeni().popisOsy, QStringLiteral("Čas (s)"));
    EXPECT_TRUE(okno.Obraz->rozlozeni().mimoPracovniDobu.empty());
}
