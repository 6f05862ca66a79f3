// Printing and saving the report held in the dialog's memo, after a run that found a solution.
#include "compute/TextovySoubor.h"
#include "compute/okna/SkupinaVoleb.h"
#include "compute/okna/VypocetForm.h"
#include "tests/compute/SpusteniVypoctu.h"
#include "tests/compute/TestoveZadani.h"
#include "tests/support/Scenar.h"
#include "tests/support/TextPdf.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <tuple>

namespace {

const QString ulozitJako = QStringLiteral("Uložit jako");
const QString prepsat = QStringLiteral("Soubor tohoto jména již existuje. Přepsat soubor ?");
const QString poznamka = QStringLiteral("Poznámka mistra: zkontrolováno, příště dřív");

// A dialog that holds the results of a short tabu search on 10 machines and 10 products:
// a report of about 160 lines.
class TiskAUlozeni : public testing::Test {
protected:
    TiskAUlozeni() {
        zadani.ctverec(10, 11);
        dialog = std::make_unique<TVypocetForm>(zadani.uloziste);
        dialog->show();
        QTest::mouseClick(dialog->Metoda->polozka(3), Qt::LeftButton);
        QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
        dialog->Edit5->setText(QStringLiteral("20"));
        Scenar s;
        s.okno(QStringLiteral("Průběh výpočtu metody"), spustVypocet());
        QTest::mouseClick(dialog->vypocet, Qt::LeftButton);
        OVER_SCENAR(s);
    }

    // Saves through the file dialog under `jmeno` (relative to the working folder, or as it
    // is proposed when empty), answering the overwrite question, if it comes, with `odpoved`.
    void uloz(const QString& jmeno, const QString& odpoved = QString()) {
        Scenar s;
        s.okno(ulozitJako, [jmeno](QWidget* okno) {
            auto* dialogSouboru = qobject_cast<QFileDialog*>(okno);
            ASSERT_TRUE(dialogSouboru);
            // Typed into the name field, as a person does.
            if (!jmeno.isEmpty())
                dialogSouboru->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(jmeno);
            static_cast<QDialog*>(dialogSouboru)->accept();
        });
        if (!odpoved.isEmpty())
            s.zprava(prepsat, odpoved);
        QTest::mouseClick(dialog->Ulozit, Qt::LeftButton);
        OVER_SCENAR(s);
    }
    QString vysledekTxt() const { return zadani.soubor(QStringLiteral("vysledek.txt")); }

    TestoveZadani zadani;
    std::unique_ptr<TVypocetForm> dialog;
};

// The captions of the visible buttons and labels of a window, as they read.
QStringList popisky(QWidget* okno) {
    QStringList texty;
    for (QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>())
        if (tlacitko->isVisible())
            texty << tlacitko->text();
    for (QLabel* label : okno->findChildren<QLabel*>())
        if (label->isVisible())
            texty << label->text();
    return texty;
}

QStringList slova(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Printing to a file offers a file in the working folder, and the printer stays as chosen.
TEST_F(TiskAUlozeni, TiskDoSouboruNabidneSouborVPracovniSlozce) {
    EXPECT_EQ(dialog->tiskarna().outputFormat(), QPrinter().outputFormat());
    EXPECT_EQ(souborTiskovehoDialogu(dialog->tisk),
              QDir(zadani.slozka.cesta()).filePath(QStringLiteral("vysledek.pdf")));
}

TEST_F(TiskAUlozeni, TiskDelsiNezStrankaDrziKazdyRadekVPoradi) {
    ASSERT_TRUE(dialog->tisk->isEnabled());
    dialog->Memo1->appendPlainText(poznamka);
    const QString pdf = zadani.soubor(QStringLiteral("tisk.pdf"));
    dialog->tiskarna().setOutputFormat(QPrinter::PdfFormat);
    dialog->tiskarna().setOutputFileName(pdf);
    Scenar s;
    s.okno(QStringLiteral("Tisk"), [](QWidget* okno) { qobject_cast<QDialog*>(okno)->accept(); });
    QTest::mouseClick(dialog->tisk, Qt::LeftButton);
    OVER_SCENAR(s);

    const QStringList stranky = strankyPdf(pdf);
    EXPECT_GE(stranky.size(), 2) << "pages";
    const QString vytisteno = stranky.join(QLatin1Char(' '));
    const QStringList memo = dialog->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(memo.size(), 150);
    const QStringList tisk = slova(vytisteno), ocekavano = slova(memo.join(QLatin1Char(' ')));
    for (qsizetype i = 0; i < std::min(tisk.size(), ocekavano.size()); ++i)
        ASSERT_EQ(tisk[i], ocekavano[i]) << "word " << i;
    EXPECT_EQ(tisk.size(), ocekavano.size());
}

// Qt's own print and file-save dialogs speak Czech like the rest of the program.
TEST_F(TiskAUlozeni, TiskovyASouborovyDialogJsouCeske) {
    dialog->tiskarna().setOutputFormat(QPrinter::PdfFormat);
    dialog->tiskarna().setOutputFileName(zadani.soubor(QStringLiteral("tisk.pdf")));
    QStringList tisk, ulozeni;
    for (auto [tlacitko, titulek, texty] : {std::tuple{dialog->tisk, QStringLiteral("Tisk"), &tisk},
                                            std::tuple{dialog->Ulozit, ulozitJako, &ulozeni}}) {
        Scenar s;
        s.okno(titulek, [texty](QWidget* okno) {
            *texty = popisky(okno);
            qobject_cast<QDialog*>(okno)->reject();
        });
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        OVER_SCENAR(s);
    }
    for (const QString& text : {QStringLiteral("&Tisk"), QStringLiteral("Zrušit")})
        EXPECT_TRUE(tisk.contains(text)) << text.toStdString() << " in " << tisk.join(" | ").toStdString();
    for (const QString& text : {QStringLiteral("&Uložit"), QStringLiteral("Zrušit"),
                                QStringLiteral("Hledat v:"), QStringLiteral("Název &souboru:")})
        EXPECT_TRUE(ulozeni.contains(text))
            << text.toStdString() << " in " << ulozeni.join(" | ").toStdString();
}

TEST_F(TiskAUlozeni, ZrusenyTiskNetiskne) {
    const QString pdf = zadani.soubor(QStringLiteral("tisk.pdf"));
    dialog->tiskarna().setOutputFormat(QPrinter::PdfFormat);
    dialog->tiskarna().setOutputFileName(pdf);
    Scenar s;
    s.okno(QStringLiteral("Tisk"), [](QWidget* okno) { qobject_cast<QDialog*>(okno)->reject(); });
    QTest::mouseClick(dialog->tisk, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(TiskAUlozeni, UlozeniSNavrzenymJmenemAPrepsaniSOtazkou) {
    const QString vys1 = zadani.soubor(QStringLiteral("vys_1.txt"));
    Scenar s;
    s.okno(ulozitJako, [this](QWidget* okno) {
        auto* dialogSouboru = qobject_cast<QFileDialog*>(okno);
        EXPECT_EQ(dialogSouboru->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QStringLiteral("vys_1.txt"));
        EXPECT_EQ(dialogSouboru->nameFilters(), (QStringList{QStringLiteral("Textové soubory *.txt (*.txt)"),
                                                             QStringLiteral("Všechny soubory *.* (*)")}));
        EXPECT_EQ(QDir(dialogSouboru->directory()), QDir(zadani.slozka.cesta()));
        static_cast<QDialog*>(okno)->accept();
    });
    QTest::mouseClick(dialog->Ulozit, Qt::LeftButton);
    OVER_SCENAR(s);
    EXPECT_EQ(obsahSouboru(vys1), obsahSouboru(vysledekTxt()));

    dialog->Memo1->appendPlainText(poznamka);
    uloz(QStringLiteral("vys_1.txt"), QStringLiteral("Zrušit"));
    EXPECT_EQ(obsahSouboru(vys1), obsahSouboru(vysledekTxt()));

    uloz(QStringLiteral("vys_1.txt"), QStringLiteral("Budiž"));
    const QByteArray ulozeno = obsahSouboru(vys1);
    EXPECT_TRUE(ulozeno.startsWith(obsahSouboru(vysledekTxt()))) << "the report, then the typed line";
    EXPECT_TRUE(ulozeno.endsWith(compute::doWindows1250(poznamka + QStringLiteral("\r\n"))));
}

TEST_F(TiskAUlozeni, JmenoBezPriponySePouzijeJakJe) {
    uloz(QStringLiteral("vysledky"));
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("vysledky"))), obsahSouboru(vysledekTxt()));
    EXPECT_FALSE(QFileInfo::exists(zadani.soubor(QStringLiteral("vysledky.txt"))));
}

// A file that cannot be written (here: the process may not write files longer than 16
// bytes) is reported, and the dialog keeps its results.
TEST_F(TiskAUlozeni, ChybaZapisuSeHlasi) {
    const QString pred = dialog->Memo1->toPlainText();
    Scenar s;
    s.okno(ulozitJako, [](QWidget* okno) { static_cast<QDialog*>(okno)->accept(); });
    s.zprava(
        QStringLiteral("Soubor „vys_1.txt“ nelze zapsat: soubor by překročil největší povolenou velikost."));
    rlimit puvodni{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    rlimit male = puvodni;
    male.rlim_cur = 16;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &male), 0);
    QTest::mouseClick(dialog->Ulozit, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &puvodni);
    std::signal(SIGXFSZ, signal);
    OVER_SCENAR(s);
    EXPECT_TRUE(dialog->Ulozit->isEnabled());
    EXPECT_TRUE(dialog->tisk->isEnabled());
    EXPECT_EQ(dialog->Memo1->toPlainText(), pred);
}

}  // namespace
