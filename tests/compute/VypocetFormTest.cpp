// The computation dialog driven as a person would: its state after opening, the enabling
// rules, the number checks, runs through the progress window and what the dialog shows and
// writes afterwards.
#include "tests/compute/SpusteniVypoctu.h"
#include "compute/okna/PrubehForm.h"
#include "tests/support/Scenar.h"
#include "compute/okna/SkupinaVoleb.h"
#include "tests/compute/TestoveZadani.h"
#include "compute/okna/PracovniListyForm.h"
#include "compute/TextovySoubor.h"
#include "compute/okna/VypocetForm.h"
#include "engine/BehVypoctu.h"
#include "compute/Sestava.h"
#include "compute/Vypocet.h"
#include "base/Chyba.h"
#include "engine/Naplneni.h"
#include "engine/TextyVypoctu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include "gantt/okna/GanttForm.h"
#include "gantt/okna/ObrazRozvrhu.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

const QString prubehOkno = QStringLiteral("Průběh výpočtu metody");
const QString nadCilem = QStringLiteral("Řešení bylo nalezeno, bohužel je větší než zadaný čas !!!");
const QString nenalezeno = QStringLiteral("Nepodařilo se najit žádné řešení !!!");
const QString zauzleni = QStringLiteral("Došlo k zauzlení. Výpočet bude ukončen !!");
const QString otazkaStop = QStringLiteral("Opravdu chcete přerušit výpočet ??");

// Every widget of the window, depth first in stacking order (bottom first): kind, name,
// place, caption, enabled state and the font and colour a caption is drawn with; then the
// focus chain. Two windows built alike give the same text. A label's width or height that is
// its caption's (its size hint) is written "~": those pixels follow the machine's fonts.
QString popisOvladacu(QWidget& okno) {
    QString popis;
    const std::function<void(QWidget*, int)> projdi = [&](QWidget* w, int hloubka) {
        QString text;
        auto* label = qobject_cast<QLabel*>(w);
        if (label != nullptr)
            text = label->text() + QStringLiteral(" align=") + QString::number(int(label->alignment()));
        else if (auto* tlacitko = qobject_cast<QAbstractButton*>(w))
            text = tlacitko->text() + (tlacitko->isChecked() ? QStringLiteral(" [x]") : QString());
        else if (auto* skupina = qobject_cast<QGroupBox*>(w))
            text = skupina->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        const QRect g = w->geometry();
        const QSize podleTextu = label != nullptr ? label->sizeHint() : QSize(-1, -1);
        const auto rozmer = [](int pixelu, int textu) {
            return pixelu == textu ? QStringLiteral("~") : QString::number(pixelu);
        };
        const QString velikost = rozmer(g.width(), podleTextu.width()) + QLatin1Char('x') +
                                 rozmer(g.height(), podleTextu.height());
        popis += QStringLiteral("%1%2 %3 (%4,%5 %6) \"%7\"%8 font=%9 barva=%10\n")
                     .arg(QString(hloubka * 2, QLatin1Char(' ')),
                          QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(velikost, text, w->isEnabled() ? QString() : QStringLiteral(" disabled"),
                          w->font().toString(), w->palette().color(QPalette::WindowText).name());
        for (QObject* dite : w->children())
            if (auto* v = qobject_cast<QWidget*>(dite); v && !v->isWindow())
                projdi(v, hloubka + 1);
    };
    projdi(&okno, 0);
    popis += QStringLiteral("tab:");
    for (QWidget* w = okno.nextInFocusChain(); w && w != &okno; w = w->nextInFocusChain())
        popis +=
            QLatin1Char(' ') +
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return popis + QLatin1Char('\n');
}

void vyber(SkupinaVoleb* skupina, int polozka) {
    QTest::mouseClick(skupina->polozka(polozka), Qt::LeftButton);
}

class VypocetniDialog : public testing::Test {
protected:
    void otevri() {
        dialog = std::make_unique<TVypocetForm>(zadani.uloziste);
        dialog->show();
    }
    // Presses "Zahájit výpočet"; returns when the dialog has taken the results back.
    void zahaj(Scenar& s) {
        QTest::mouseClick(dialog->vypocet, Qt::LeftButton);
        OVER_SCENAR(s);
    }
    QString memo() const { return dialog->Memo1->toPlainText(); }
    QString vysledekTxt() const {
        return compute::nactiRadky(zadani.soubor(QStringLiteral("vysledek.txt"))).join(QLatin1Char('\n'));
    }

    TestoveZadani zadani;
    std::unique_ptr<TVypocetForm> dialog;
};

TEST_F(VypocetniDialog, PoOtevreniUkazujeZadaniAVychoziVolby) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vlastní výpočet"));
    EXPECT_EQ(d.size(), QSize(800, 581));
    EXPECT_EQ(d.Memo1->geometry(), QRect(8, 32, 449, 529));
    EXPECT_EQ(d.vypocet->geometry(), QRect(464, 488, 153, 33));
    // No button overlaps another control, not even by a pixel.
    for (QPushButton* tlacitko : d.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        for (QWidget* jiny : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(jiny == tlacitko || !tlacitko->geometry().intersects(jiny->geometry()))
                << tlacitko->objectName().toStdString() << " overlaps " << jiny->metaObject()->className()
                << " " << jiny->objectName().toStdString();
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Zadání :"));
    EXPECT_EQ(d.Label8->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Label10->text(), QStringLiteral("Čas výpočtu : 00:00:00"));
    const std::pair<QLineEdit*, const char*> texty[] = {
        {d.Edit1, "10"}, {d.Edit2, "100"}, {d.Edit3, "1000"}, {d.Edit4, "10"}, {d.Edit5, "5000"}};
    for (const auto& [edit, text] : texty)
        EXPECT_EQ(edit->text(), QLatin1String(text)) << edit->objectName().toStdString();
    for (SkupinaVoleb* skupina : {d.Metoda, d.Met_lok, d.Zapis_prubehu, d.Zpusob, d.Soused, d.Co_zapisovat})
        EXPECT_EQ(skupina->ItemIndex(), 0) << skupina->objectName().toStdString();
    for (QCheckBox* zaskrtnuti : {d.CheckBox1, d.CheckBox2, d.CheckBox3})
        EXPECT_TRUE(zaskrtnuti->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*>{d.Edit1, d.Edit2, d.Label2, d.Label3, d.GroupBox2, d.Met_lok,
                                         d.Soused, d.Co_zapisovat, d.tisk, d.Ulozit, d.Gantt, d.Listy})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{d.Metoda, d.Zapis_prubehu, d.Zpusob, d.Edit3, d.Edit4,
                                                      d.Edit5, d.Label4, d.vypocet, d.Zpet})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("vysledek.txt"))),
              obsahSouboru(QStringLiteral(KOLDRAVA_OCEKAVANE "/vstup.txt")));
    EXPECT_EQ(memo(), vysledekTxt());
    const std::pair<QPushButton*, const char*> tlacitka[] = {
        {d.vypocet, "Zahájit &výpočet"}, {d.tisk, "Vy&tištění výsledků"},
        {d.Ulozit, "&Uložit"},           {d.Zpet, "&Zpět"},
        {d.Gantt, "&Ganttův diagram"},   {d.Listy, "&Pracovní listy"}};
    for (const auto& [tlacitko, popisek] : tlacitka) EXPECT_EQ(tlacitko->text(), QString::fromUtf8(popisek));
}

// The controls with their places, captions, items, fonts and focus order, as the window has
// always laid them out; the number of walks shows the machine's cores.
TEST_F(VypocetniDialog, OvladaceNaSvychMistechSeSvymiTexty) {
    zadani.dilna();
    otevri();
    QFile ocekavany(QStringLiteral(KOLDRAVA_OCEKAVANE "/ovladace_vypoctu.txt"));
    ASSERT_TRUE(ocekavany.open(QIODevice::ReadOnly));
    EXPECT_EQ(popisOvladacu(*dialog).toStdString(),
              QString::fromUtf8(ocekavany.readAll())
                  .replace(QStringLiteral("{jader}"), QString::number(BehVypoctu::pocetJader()))
                  .toStdString());
}

// Tab goes through the enabled controls, a radio group by its selected item.
TEST_F(VypocetniDialog, TabulatorProchaziOvladaceVPoradi) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    QApplication::setActiveWindow(&d);
    d.Memo1->setFocus();
    const std::vector<QWidget*> poradi = {d.Metoda->polozka(0),
                                          d.Zapis_prubehu->polozka(0),
                                          d.CheckBox1,
                                          d.Edit3,
                                          d.CheckBox2,
                                          d.Edit4,
                                          d.CheckBox3,
                                          d.Edit5,
                                          d.Zpusob->polozka(0),
                                          d.vypocet,
                                          d.Zpet,
                                          d.Memo1};
    for (QWidget* dalsi : poradi) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dalsi) << dalsi->objectName().toStdString();
    }
}

TEST_F(VypocetniDialog, MetodaPovolujeSvaOvladani) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    struct Pripad {
        int metoda;
        bool zihani, funkce, sousedstvi;
    };
    const Pripad pripady[] = {
        {2, true, false, true},  {0, false, false, false}, {1, false, true, true},
        {3, false, false, true}, {2, true, false, true},   {0, false, false, false},
    };
    for (const Pripad& p : pripady) {
        vyber(d.Metoda, p.metoda);
        for (QWidget* w : std::initializer_list<QWidget*>{d.Edit1, d.Edit2, d.Label2, d.Label3, d.GroupBox2})
            EXPECT_EQ(w->isEnabled(), p.zihani) << p.metoda << " " << w->objectName().toStdString();
        EXPECT_EQ(d.Met_lok->isEnabled(), p.funkce) << p.metoda;
        EXPECT_EQ(d.Soused->isEnabled(), p.sousedstvi) << p.metoda;
    }
}

// "Kritické bloky" goes with tabu search alone, on either objective; a choice of it that no
// longer goes falls back to the first neighbourhood. The number of walks beside it goes with
// it, from 1 up to the cores, all of them unless set.
TEST_F(VypocetniDialog, KritickeBlokyJenSTabuSPoctemVlaken) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    QRadioButton* bloky = d.Soused->polozka(2);
    EXPECT_EQ(bloky->text(), QStringLiteral("Kritické bloky"));
    EXPECT_EQ(d.vlakna->minimum(), 1);
    EXPECT_EQ(d.vlakna->maximum(), BehVypoctu::pocetJader());
    EXPECT_EQ(d.vlakna->value(), BehVypoctu::pocetJader());
    for (int metoda = 0; metoda < 4; ++metoda)
        for (int zpusob : {1, 0}) {
            vyber(d.Metoda, metoda);
            vyber(d.Zpusob, zpusob);
            EXPECT_EQ(bloky->isEnabled(), metoda == 3) << metoda << " " << zpusob;
            EXPECT_FALSE(d.vlakna->isEnabled()) << metoda << " " << zpusob;
        }
    vyber(d.Soused, 2);
    EXPECT_EQ(d.Soused->ItemIndex(), 2);
    EXPECT_TRUE(d.vlakna->isEnabled());
    vyber(d.Zpusob, 1);
    EXPECT_EQ(d.Soused->ItemIndex(), 2);
    EXPECT_TRUE(d.vlakna->isEnabled());
    vyber(d.Soused, 1);
    EXPECT_FALSE(d.vlakna->isEnabled());
    vyber(d.Soused, 2);
    vyber(d.Metoda, 1);
    EXPECT_EQ(d.Soused->ItemIndex(), 0);
    EXPECT_TRUE(d.Soused->isEnabled());
    EXPECT_FALSE(bloky->isEnabled());
    EXPECT_FALSE(d.vlakna->isEnabled());
    EXPECT_EQ(d.Soused->geometry(), QRect(616, 224, 177, 73));
    // Beside the item, inside the group's frame.
    EXPECT_TRUE(d.Soused->geometry().contains(d.vlakna->geometry()));
    EXPECT_FALSE(d.vlakna->geometry().intersects(
        QRect(d.Soused->mapTo(&d, bloky->pos()), QSize(bloky->sizeHint().width(), bloky->height()))));
}

// A run with the critical blocks: the best of the workshop, the method's own title, and the
// progress log record with the neighbourhood's own tag. 118 is the workshop's lower bound, so
// the progress window says that the schedule is optimal, and the record ends with the mark.
TEST_F(VypocetniDialog, KritickeBlokyPocitajiASvouZnackouZapisuji) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    Scenar zapis;
    zapis.zprava(
        QStringLiteral(" Pruběh vypočtu se uloží po 500 krocích do souboru prubeh.txt. Při příštím "
                       "výpočtu se smaže !!!"));
    vyber(d.Zapis_prubehu, 1);
    OVER_SCENAR(zapis);
    vyber(d.Metoda, 3);
    vyber(d.Soused, 2);
    d.vlakna->setValue(2);
    EXPECT_EQ(d.vlakna->value(), std::min(2, BehVypoctu::pocetJader()));
    d.Edit3->setText(QStringLiteral("118"));
    QString titulek;
    Scenar s;
    s.okno(prubehOkno, [&](QWidget* okno) {
         auto* prubeh = qobject_cast<TPrubehForm*>(okno);
         QObject::connect(prubeh, &QDialog::finished, [&, prubeh] { titulek = prubeh->Label9->text(); });
         spustVypocet()(okno);
     }).zprava(QString::fromUtf8(TextOptima));
    zahaj(s);
    EXPECT_EQ(s.texty(), QStringList{QString::fromUtf8(TextOptima)});
    EXPECT_EQ(d.Label5->text(), QStringLiteral("Nalezený čas : 118 s"));
    const QByteArray prubeh = obsahSouboru(zadani.soubor(QStringLiteral("Prubeh.txt")));
    EXPECT_TRUE(prubeh.startsWith("\r\n\r\n TABU  K ")) << prubeh.toStdString();
    EXPECT_TRUE(prubeh.endsWith(" 118 OPTIMUM")) << prubeh.toStdString();
    EXPECT_EQ(titulek, QStringLiteral("Hledání metodou Tabu search (kritické bloky)"));
}

// The local minimum enables the target and time edits even when their rules are off; their
// labels and check boxes stay as they are.
TEST_F(VypocetniDialog, LokalniMinimumPovoliMezeIBezPravidel) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(d.Edit3->isEnabled());
    EXPECT_FALSE(d.Label4->isEnabled());
    vyber(d.Metoda, 1);
    EXPECT_TRUE(d.Edit3->isEnabled());
    EXPECT_FALSE(d.Label4->isEnabled());
    EXPECT_FALSE(d.CheckBox1->isChecked());
    QTest::mouseClick(d.CheckBox3, Qt::LeftButton);
    EXPECT_FALSE(d.Edit5->isEnabled());
    EXPECT_FALSE(d.Label9->isEnabled());
    QTest::mouseClick(d.CheckBox3, Qt::LeftButton);
    EXPECT_TRUE(d.Edit5->isEnabled());
    EXPECT_TRUE(d.Label9->isEnabled());
}

TEST_F(VypocetniDialog, HlasiJenPrvniSpatneCisloAVypocetNezacne) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    struct Pripad {
        int metoda;
        std::array<const char*, 5> texty;  // Edit1 to Edit5
        QString zprava;
    };
    const Pripad pripady[] = {
        {0, {"0", "100", "1000", "10", "abc"}, QStringLiteral("Špatně zadaný počet interací")},
        {3, {"10", "", "1000", "10", "5000"}, QStringLiteral("Špatně zadaná teplota")},
        {1, {"10", "100", "12x", "0", "5000"}, QStringLiteral("Špatně zadaný hledaný čas")},
        {0, {"10", "100", "1000", "-2", "5000"}, QStringLiteral("Špatně zadaná doba hledání")},
        {0, {"10", "100", "1000", "10", "99999999999"}, QStringLiteral("Špatně zadaný počet kroků")},
    };
    ZadnyVypocet zadnyVypocet;
    for (const Pripad& p : pripady) {
        vyber(d.Metoda, p.metoda);
        QLineEdit* edity[] = {d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5};
        for (std::size_t i = 0; i < 5; ++i) edity[i]->setText(QLatin1String(p.texty[i]));
        d.Label8->setText(QStringLiteral("7"));
        Scenar s;
        s.zprava(p.zprava);
        zahaj(s);
        EXPECT_EQ(s.texty(), QStringList{p.zprava});
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Nejlepší výsledek : "));
        EXPECT_EQ(d.Label8->text(), QStringLiteral("0"));
        EXPECT_EQ(memo(), vysledekTxt());
    }
}

TEST_F(VypocetniDialog, ZapisPrubehuAVsechnyMetody) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    Scenar s;
    s.zprava(QStringLiteral(" Pruběh vypočtu se uloží po 500 krocích do souboru prubeh.txt. Při příštím "
                            "výpočtu se smaže !!!"))
        .zprava(QStringLiteral(" Při vypočtu se vyzkouší všechny metody, výpočet bude trvat delší chvíli !!  "
                               "Pokračovat ?"),
                QStringLiteral("Zrušit"))
        .zprava(QStringLiteral(" Při vypočtu se vyzkouší všechny metody, výpočet bude trvat delší chvíli !!  "
                               "Pokračovat ?"));
    vyber(d.Zapis_prubehu, 1);
    EXPECT_TRUE(d.Co_zapisovat->isEnabled());
    vyber(d.Co_zapisovat, 1);
    EXPECT_EQ(d.Co_zapisovat->ItemIndex(), 0);
    vyber(d.Co_zapisovat, 1);
    EXPECT_EQ(d.Co_zapisovat->ItemIndex(), 1);
    OVER_SCENAR(s);
    vyber(d.Zapis_prubehu, 0);
    EXPECT_FALSE(d.Co_zapisovat->isEnabled());
    EXPECT_EQ(d.Co_zapisovat->ItemIndex(), 1);
}

// Tabu search with a step limit of 50 on the workshop: the best schedule found exchanges
// the two operations of machine 3 (118 s, against 162 s in table order), above the target.
TEST_F(VypocetniDialog, VypocetSpustenyAUkoncenyTlacitkem) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    vyber(d.Metoda, 3);
    d.Edit3->setText(QStringLiteral("1"));
    d.Edit5->setText(QStringLiteral("50"));
    QString startTlacitka, popisekPriZavreni;
    Scenar s;
    s.okno(prubehOkno, [&](QWidget* okno) {
        auto* prubeh = qobject_cast<TPrubehForm*>(okno);
        QObject::connect(prubeh, &QDialog::finished, [&, prubeh] {
            startTlacitka = prubeh->Stavove_tlacitko->text();
            popisekPriZavreni = prubeh->Label6->text();
        });
        spustVypocet()(okno);
    });
    s.zprava(nadCilem);
    zahaj(s);
    EXPECT_EQ(startTlacitka, QStringLiteral("Zastavit výpočet"));
    EXPECT_EQ(popisekPriZavreni, QStringLiteral("50"));
    EXPECT_EQ(d.Label8->text(), QStringLiteral("50"));
    EXPECT_TRUE(d.Label10->text().startsWith(QStringLiteral("Čas výpočtu : 00:00:0")));
    EXPECT_EQ(d.Label5->text(), QStringLiteral("Nalezený čas : 118 s"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Nejlepší výsledek : "));
    EXPECT_TRUE(d.tisk->isEnabled());
    EXPECT_TRUE(d.Ulozit->isEnabled());
    EXPECT_TRUE(d.Gantt->isEnabled());
    EXPECT_TRUE(d.Listy->isEnabled());
    ASSERT_EQ(d.vysledek().size(), 3u);
    EXPECT_EQ(d.vysledek()[1].front().IDO, 3);
    const QStringList radky = compute::nactiRadky(zadani.soubor(QStringLiteral("vysledek.txt")));
    EXPECT_EQ(radky.value(1).trimmed(), QStringLiteral("Výsledek hledání nejkratšího výrobního času"));
    EXPECT_EQ(radky.value(3), QStringLiteral("       Použitá metoda : Standartní Tabu Search metoda"));
    EXPECT_EQ(radky.value(5), QStringLiteral("       ") + d.Label10->text());
    EXPECT_EQ(radky.value(6), QStringLiteral("       Počet kroků : 50"));
    EXPECT_EQ(radky.value(7), QStringLiteral("       Dosažený čas : 118"));
    EXPECT_TRUE(
        radky.contains(QStringLiteral("            Výrobek č.2 : Příruba   -   Operace č.3 : Čelní "
                                      "frézování   -   čas : 19  -  začne 0s a skončí 19s")));
    EXPECT_EQ(memo(), radky.join(QLatin1Char('\n')));
}

TEST_F(VypocetniDialog, VysledekRovnyCiliNehlasiNic) {
    zadani.dilna();
    otevri();
    vyber(dialog->Metoda, 3);
    dialog->Edit3->setText(QStringLiteral("118"));
    Scenar s;
    s.okno(prubehOkno, spustVypocet());
    zahaj(s);
    EXPECT_EQ(dialog->Label5->text(), QStringLiteral("Nalezený čas : 118 s"));
    EXPECT_EQ(s.texty(), QStringList());
}

TEST_F(VypocetniDialog, NicNenalezenoKdyzVseUvazne) {
    zadani.zablokovane();
    otevri();
    vyber(dialog->Metoda, 3);
    const QByteArray vstup = obsahSouboru(zadani.soubor(QStringLiteral("vysledek.txt")));
    Scenar s;
    s.okno(prubehOkno, spustVypocet()).zprava(zauzleni).zprava(nenalezeno);
    zahaj(s);
    EXPECT_EQ(dialog->Label5->text(), QStringLiteral("Nalezený čas : NENALEZEN"));
    EXPECT_FALSE(dialog->tisk->isEnabled());
    EXPECT_FALSE(dialog->Ulozit->isEnabled());
    EXPECT_FALSE(dialog->Gantt->isEnabled());
    EXPECT_FALSE(dialog->Listy->isEnabled());
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_EQ(obsahSouboru(zadani.soubor(QStringLiteral("vysledek.txt"))), vstup);
}

// A machine without idle time is the best schedule there is: a best value of 0 is a solution.
TEST_F(VypocetniDialog, NulovyProstojJeReseni) {
    zadani.stroj(1, QStringLiteral("Lis"), 0);
    zadani.vyrobek(1, QStringLiteral("Plech"), 1);
    zadani.operace(1, 1, 1, 5, QStringLiteral("Střih"), 1);
    otevri();
    vyber(dialog->Metoda, 1);
    vyber(dialog->Zpusob, 1);
    Scenar s;
    s.okno(prubehOkno, spustVypocet());
    zahaj(s);
    EXPECT_EQ(s.texty(), QStringList());
    EXPECT_EQ(dialog->Label5->text(), QStringLiteral("Nalezený prostoj : 0 s"));
    EXPECT_TRUE(dialog->Ulozit->isEnabled());
    const QStringList radky = compute::nactiRadky(zadani.soubor(QStringLiteral("vysledek.txt")));
    EXPECT_EQ(radky.value(1).trimmed(), QStringLiteral("Výsledek hledání nejmenších prostujů"));
    EXPECT_EQ(radky.value(7), QStringLiteral("       Dosažený čas : 0"));
}

class ZastaveniVypoctu : public VypocetniDialog {
protected:
    // Tabu search on 10 machines and 10 products with only the step limit on.
    void priprav(const char* maxKroku) {
        zadani.ctverec(10, 7);
        otevri();
        vyber(dialog->Metoda, 3);
        QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(dialog->CheckBox2, Qt::LeftButton);
        dialog->Edit5->setText(QLatin1String(maxKroku));
    }
    // Asks to stop while the search runs, answers the question with `tlacitko`, and notes
    // what the window shows at the question and when it closes.
    void zastav(const QString& tlacitko) {
        Scenar s(20000);
        s.okno(prubehOkno, spustVypocet([this](TPrubehForm& prubeh) {
                   prubehOkna = &prubeh;
                   QObject::connect(&prubeh, &QDialog::finished, [this] {
                       tlacitkoPovoleno = prubehOkna->Stavove_tlacitko->isEnabled();
                       kroky = prubehOkna->Label6->text();
                   });
                   zastavPoKroku(prubeh);
               }));
        s.okno(QStringLiteral("Informace"), [this, tlacitko](QWidget* otazka) {
            EXPECT_EQ(otazka->findChild<QLabel*>(QStringLiteral("Label1"))->text(), otazkaStop);
            krokyPriOtazce = prubehOkna->pocetKroku();
            QTest::qWait(60);
            EXPECT_EQ(prubehOkna->pocetKroku(), krokyPriOtazce) << "the search went on during the question";
            EXPECT_TRUE(klikni(otazka, tlacitko));
        });
        zahaj(s);
    }
    // Presses the stop button once the search has made a step, so that the question comes
    // while it runs, however soon or late the events are first let through.
    static void zastavPoKroku(TPrubehForm& prubeh) {
        if (prubeh.pocetKroku() == 0) {
            QTimer::singleShot(1, &prubeh, [&prubeh] { zastavPoKroku(prubeh); });
            return;
        }
        EXPECT_TRUE(klikni(&prubeh, QStringLiteral("Zastavit výpočet")));
    }
    TPrubehForm* prubehOkna = nullptr;
    bool tlacitkoPovoleno = true;
    QString kroky;
    int krokyPriOtazce = -1;
};

TEST_F(ZastaveniVypoctu, PotvrzenaZastaviVypocetPriDalsimTestu) {
    priprav("2000000000");
    zastav(QStringLiteral("Budiž"));
    EXPECT_FALSE(tlacitkoPovoleno);
    EXPECT_GT(krokyPriOtazce, 0);
    EXPECT_EQ(kroky, QString::number(krokyPriOtazce));
    EXPECT_EQ(dialog->Label8->text(), kroky);
    EXPECT_TRUE(dialog->Ulozit->isEnabled());
}

TEST_F(ZastaveniVypoctu, OdmitnutaNechaVypocetBezet) {
    priprav("300000");
    zastav(QStringLiteral("Zrušit"));
    EXPECT_TRUE(tlacitkoPovoleno);
    EXPECT_LT(krokyPriOtazce, 300000);
    EXPECT_EQ(kroky, QStringLiteral("300000"));
    EXPECT_EQ(dialog->Label8->text(), QStringLiteral("300000"));
}

TEST_F(VypocetniDialog, OdmitnuteZadaniHlasiAVypocetNezacne) {
    zadani.stroj(1, QStringLiteral("Lis"), 0);
    zadani.vyrobek(1, QStringLiteral("Plech"), 1);
    zadani.operace(1, 2, 1, 5, QStringLiteral("Střih"), 1);
    QString duvod;
    try {
        Naplneni_Zaklad(compute::nactiVstup(zadani.uloziste));
    } catch (const Chyba& chyba) {
        duvod = QString::fromUtf8(chyba.what());
    }
    ASSERT_FALSE(duvod.isEmpty());
    ZadnyVypocet zadnyVypocet;
    Scenar s;
    s.zprava(duvod).zprava(duvod);
    otevri();
    zahaj(s);
    EXPECT_EQ(memo(), QString());
}

// Eleven machines in a chain of one product's operations, each 9999 pieces x 9999 s with a
// setup of 9999 s: their sum fits in 32 bits, so the dialog opens without a word and the
// production time is computed; the idle times of machines waiting for one another may not
// fit, so that objective is refused when the run is started, and no run starts.
TEST_F(VypocetniDialog, SoucetCasuSeKontrolujeProZvoleneKriterium) {
    zadani.vyrobek(1, QStringLiteral("Hřídel"), 9999);
    for (int i = 1; i <= 11; ++i) {
        zadani.stroj(i, QStringLiteral("m%1").arg(i), 9999);
        zadani.operace(i, i, 1, 9999, QStringLiteral("o%1").arg(i), i);
    }
    otevri();
    Scenar s;
    s.okno(prubehOkno, spustVypocet()).zprava(nadCilem);
    zahaj(s);
    EXPECT_EQ(dialog->Label5->text(), QStringLiteral("Nalezený čas : 1099890000 s"));

    vyber(dialog->Zpusob, 1);
    ZadnyVypocet zadnyVypocet;
    Scenar prostoje;
    prostoje.zprava(
        QStringLiteral("Operace č. 3 „o3“ už se do výpočtu nevejde: součty časů by přesáhly "
                       "rozsah 32bitového čísla. Výpočet nelze provést."));
    zahaj(prostoje);
}

TEST_F(VypocetniDialog, SestavuKterouNelzeZapsatHlasiAOtevreSe) {
    zadani.dilna();
    ASSERT_TRUE(QDir(zadani.slozka.cesta()).mkdir(QStringLiteral("vysledek.txt")));
    Scenar s;
    s.zprava(QStringLiteral("Soubor „vysledek.txt“ nelze vytvořit: je to adresář."));
    otevri();
    OVER_SCENAR(s);
    EXPECT_TRUE(memo().contains(QStringLiteral("Jméno stroje : ")));
    EXPECT_TRUE(dialog->vypocet->isEnabled());
}

}  // namespace

// The Gantt chart and the work lists show the last run's schedule under the objective it was
// found for, also after a later request was refused for a wrong number with the other
// objective and method chosen; the work lists' button comes last in the tab order.
TEST_F(VypocetniDialog, GanttovDiagramAPracovniListyUkazujiPosledniVysledek) {
    zadani.dilna();
    otevri();
    TVypocetForm& d = *dialog;
    vyber(d.Metoda, 3);
    d.Edit3->setText(QStringLiteral("1"));
    d.Edit5->setText(QStringLiteral("50"));
    Scenar s;
    s.okno(prubehOkno, spustVypocet());
    s.zprava(nadCilem);
    zahaj(s);
    ASSERT_TRUE(d.Gantt->isEnabled());
    ASSERT_TRUE(d.Listy->isEnabled());

    vyber(d.Zpusob, 1);
    vyber(d.Metoda, 1);
    d.Edit1->setText(QStringLiteral("0"));
    Scenar chyba;
    chyba.zprava(QStringLiteral("Špatně zadaný počet interací"));
    QTest::mouseClick(d.vypocet, Qt::LeftButton);
    OVER_SCENAR(chyba);

    QString titulek;
    std::size_t radku = 0;
    Scenar gantt;
    gantt.okno(QStringLiteral("Ganttův diagram"), [&](QWidget* okno) {
        const auto& rozlozeni = qobject_cast<TGanttForm*>(okno)->Obraz->rozlozeni();
        titulek = rozlozeni.titulek;
        radku = rozlozeni.radky.size();
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(d.Gantt, Qt::LeftButton);
    OVER_SCENAR(gantt);
    EXPECT_EQ(titulek,
              QStringLiteral("Celkový čas výroby : 118 s   –   Standartní Tabu Search metoda   –   ") +
                  compute::kratkeDatum(QDate::currentDate(), QLocale::system()));
    EXPECT_EQ(radku, d.vysledek().size());

    compute::PracovniListy listy;
    Scenar pracovni;
    pracovni.okno(QStringLiteral("Pracovní listy"), [&](QWidget* okno) {
        listy = qobject_cast<TPracovniListyForm*>(okno)->listy();
        klikni(okno, QStringLiteral("&Zpět"));
    });
    QTest::mouseClick(d.Listy, Qt::LeftButton);
    OVER_SCENAR(pracovni);
    EXPECT_EQ(listy.vysledek.nazevKriteria(), QStringLiteral("Celkový čas výroby"));
    EXPECT_EQ(listy.vysledek.metoda, QStringLiteral("Standartní Tabu Search metoda"));
    EXPECT_EQ(listy.vysledek.hodnota, 118);
    ASSERT_EQ(listy.listy.size(), 2u) << "machine 4 has no operations";
    for (std::size_t m = 0; m < listy.listy.size(); ++m)
        for (std::size_t p = 0; p < listy.listy[m].polozky.size(); ++p) {
            EXPECT_EQ(listy.listy[m].polozky[p].IDO, d.vysledek()[m][p].IDO);
            EXPECT_EQ(listy.listy[m].polozky[p].konec, d.vysledek()[m][p].KonecOp);
        }

    QApplication::setActiveWindow(&d);
    d.Zpet->setFocus();
    QTest::keyClick(d.Zpet, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.Listy);
    QTest::keyClick(d.Listy, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.Memo1);
}
