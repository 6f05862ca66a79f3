// Faults of the file system while the program works: writes that fail (a full disk, or a
// file size limit where no disk can be mounted), and the report, the progress log or a table
// removed or made unwritable during a computation. Each is reported, the program goes on,
// and nothing saved before is lost.
#include "tests/odolnost/Poruchy.h"

#include "batch/VypocetDavky.h"
#include "compute/okna/PrubehForm.h"
#include "compute/okna/SkupinaVoleb.h"
#include "compute/okna/VypocetForm.h"
#include "data/Uloziste.h"
#include "saved/SpravaZaloh.h"
#include "tests/batch/Program.h"
#include "tests/compute/SpusteniVypoctu.h"
#include "tests/compute/TestoveZadani.h"
#include "tests/support/Opravneni.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Scenar.h"
#include "tests/support/Zaznamy.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

// ---- writes that fail ------------------------------------------------------------------

// Where the working folder lives and how its writes come to fail.
class Porucha {
public:
    virtual ~Porucha() = default;
    virtual QString slozka() const = 0;
    virtual void zacni() = 0;   // from now on writes that need more room fail
    virtual void skonci() = 0;  // room again
};

// A small file system of its own, filled up with a file. Needs the right to mount.
class PlnyDisk : public Porucha {
public:
    PlnyDisk() {
        pripojeno_ =
            ::mount("tmpfs", QFile::encodeName(docasna_.path()).constData(), "tmpfs", 0, "size=512k") == 0;
        if (!pripojeno_)
            duvod_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~PlnyDisk() override {
        if (pripojeno_)
            ::umount2(QFile::encodeName(docasna_.path()).constData(), MNT_DETACH);
    }
    bool pripojeno() const { return pripojeno_; }
    QString duvod() const { return duvod_; }
    QString slozka() const override { return docasna_.path(); }
    void zacni() override {
        QFile vypln(docasna_.filePath(QStringLiteral("vypln")));
        ASSERT_TRUE(vypln.open(QIODevice::WriteOnly));
        const QByteArray kus(4096, 'x');
        while (vypln.write(kus) == kus.size() && vypln.flush()) {}
    }
    void skonci() override { QFile::remove(docasna_.filePath(QStringLiteral("vypln"))); }

private:
    QTemporaryDir docasna_;
    bool pripojeno_ = false;
    QString duvod_;
};

// The limit on a file's size: every write past the first 100 bytes of any file fails
// (EFBIG), for this process and the programs it starts. Works without any privilege.
class MezVelikosti : public Porucha {
public:
    QString slozka() const override { return docasna_.path(); }
    void zacni() override {
        std::signal(SIGXFSZ, SIG_IGN);  // else the first refused write ends the process
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni_), 0);
        const rlimit mez{100, puvodni_.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mez), 0);
        zacato_ = true;
    }
    void skonci() override {
        if (zacato_)
            ::setrlimit(RLIMIT_FSIZE, &puvodni_);
        zacato_ = false;
    }
    ~MezVelikosti() override { skonci(); }

private:
    QTemporaryDir docasna_;
    rlimit puvodni_{};
    bool zacato_ = false;
};

void pripravSablony(const QString& slozka) {
    QDir(slozka).mkdir(QStringLiteral("zaloha"));
    for (const data::DefiniceTabulky* tabulka :
         {&data::tabulkaAdresare(), &data::tabulkaStroju(), &data::tabulkaVyrobku(), &data::tabulkaOperaci()})
        data::vytvorPrazdnou(*tabulka, slozka + QStringLiteral("/zaloha/") + tabulka->soubor);
}

// The machines a table file holds, read from a copy (the store holds the file itself).
QStringList strojeVSouboru(const QString& cesta) {
    QTemporaryDir docasna;
    const QString kopie = docasna.filePath(QStringLiteral("mashiny.dbf"));
    if (!QFile::copy(cesta, kopie))
        return {QStringLiteral("(cannot be copied)")};
    data::Tabulka stroje(data::tabulkaStroju());
    stroje.otevri(kopie, data::Rezim::JenCteni);
    QStringList jmena;
    for (int r = 0; r < stroje.pocetZaznamu(); ++r) jmena << stroje.textNaRadku(r, 2);
    return jmena;
}

// Machines appended until the table refuses one; their names, as posted.
QStringList pridavejStrojeDokudLze(data::Uloziste& uloziste, QString& chyba) {
    QStringList pridane;
    for (int i = 10; i < 2000 && chyba.isEmpty(); ++i) {
        const QString jmeno = QStringLiteral("Stroj %1").arg(i);
        chyba = textChyby([&] { pridejZaznam(uloziste.Table1, {i, jmeno, 5}); });
        if (chyba.isEmpty())
            pridane << jmeno;
    }
    return pridane;
}

void poruchaZapisu(Porucha& porucha) {
    const QString slozka = porucha.slozka();
    pripravSablony(slozka);
    data::Uloziste uloziste;
    uloziste.spust(slozka, [](const QString&) { return false; });
    zadej(uloziste, maleZadani());
    saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
    sprava.uloz(QStringLiteral("Vzor"));
    const QString zaloha = saved::slozkaZalohy(slozka, 1);
    const auto ulozeno = obsahSlozky(zaloha);
    const QString stroje = uloziste.cestaSouboru(uloziste.Table1);
    // The batch program's results go beside, on the same disk: the working folder is this
    // running copy's.
    const QString vysledky = QDir(slozka).filePath(QStringLiteral("vysledky"));
    ASSERT_TRUE(QDir().mkdir(vysledky));
    const QString sestava = QDir(vysledky).filePath(QStringLiteral("vysledek.txt"));
    {
        QFile predchozi(sestava);
        ASSERT_TRUE(predchozi.open(QIODevice::WriteOnly));
        predchozi.write("předchozí sestava");
    }

    porucha.zacni();
    QString chyba;
    const QStringList pridane = pridavejStrojeDokudLze(uloziste, chyba);
    EXPECT_EQ(chyba, QStringLiteral("Do tabulky „%1“ se nepodařilo zapsat.").arg(stroje));
    const QStringList posledni = QStringList{QStringLiteral("Fréza"), QStringLiteral("Soustruh")} + pridane;
    EXPECT_EQ(uloziste.Table1.pocetZaznamu(), posledni.size());

    const QString ulozeni = textChyby([&] { sprava.uloz(QStringLiteral("Další")); });
    EXPECT_TRUE(ulozeni.endsWith(QStringLiteral("Zadání nebylo uloženo."))) << ulozeni.toStdString();
    const QString prepsani = textChyby([&] { sprava.prepis(QStringLiteral("Nové")); });
    EXPECT_TRUE(prepsani.endsWith(QStringLiteral("Záloha „Vzor“ zůstala beze změny.")))
        << prepsani.toStdString();
    const QString obnoveni = textChyby([&] { sprava.obnov(); });
    EXPECT_TRUE(obnoveni.endsWith(QStringLiteral("Současné zadání zůstalo beze změny.")))
        << obnoveni.toStdString();
    EXPECT_EQ(uloziste.Table1.pocetZaznamu(), posledni.size());
    EXPECT_EQ(uloziste.Table5.pocetZaznamu(), 1);

    // The batch program's report cannot be written either.
    const KonecProgramu davka = [&] {
        QProcess proces;
        proces.setWorkingDirectory(slozka);
        proces.start(QStringLiteral(KOLDRAVA_VYPOCET), {zaloha, QStringLiteral("--vystup"), vysledky});
        return konec(proces);
    }();
    EXPECT_EQ(davka.kod, 2);
    EXPECT_TRUE(davka.chyby.contains(QStringLiteral("vysledek.txt“ nelze zapsat")))
        << davka.chyby.toStdString();
    // The previous report stays whole, and nothing of the new one is left beside it.
    EXPECT_EQ(obsahSouboru(sestava), QByteArray("předchozí sestava"));
    EXPECT_TRUE(QDir(vysledky).entryList({QStringLiteral(".*novy*")}, QDir::Files | QDir::Hidden).isEmpty());

    porucha.skonci();
    // Everything posted before is in the file, and the table goes on as before.
    EXPECT_EQ(strojeVSouboru(stroje), posledni);
    pridejZaznam(uloziste.Table1, {5000, QStringLiteral("Lis"), 1});
    EXPECT_EQ(strojeVSouboru(stroje), posledni + QStringList{QStringLiteral("Lis")});
    EXPECT_EQ(obsahSlozky(zaloha), ulozeno);
    EXPECT_EQ(sprava.obnov().zpravy, QStringList{QStringLiteral("Zaloha Vzor byla nahrána.")});
    EXPECT_EQ(strojeVSouboru(stroje), (QStringList{QStringLiteral("Fréza"), QStringLiteral("Soustruh")}));
    EXPECT_EQ(sprava.uloz(QStringLiteral("Další")), 2);
}

TEST(ZapisSelze, PlnyDiskNicUlozenehoNeztrati) {
    PlnyDisk disk;
    if (!disk.pripojeno())
        GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.duvod().toStdString()
                     << "); the file size limit covers failing writes";
    poruchaZapisu(disk);
}

TEST(ZapisSelze, MezVelikostiSouboruNicUlozenehoNeztrati) {
    MezVelikosti mez;
    poruchaZapisu(mez);
}

// A table file removed or made unreadable while the program runs: the table keeps its
// records, saving says what is wrong with the file and leaves the tables open, and restoring
// brings the saved file back.
TEST(TabulkaZaBehu, UlozeniToRekneAObnoveniJiVrati) {
    const struct {
        const char* nazev;
        std::function<void(const QString&)> porucha;
        const char* zprava;
    } pripady[] = {
        {"removed", [](const QString& cesta) { ASSERT_TRUE(QFile::remove(cesta)); }, "chybí"},
        {"unreadable", [](const QString& cesta) { QFile::setPermissions(cesta, {}); }, "nelze přečíst"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        PracovniSlozka slozka;
        data::Uloziste uloziste;
        uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
        zadej(uloziste, maleZadani());
        saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
        sprava.uloz(QStringLiteral("Vzor"));
        const QString operace = uloziste.cestaSouboru(uloziste.Table3);
        const auto ulozeno = obsahSlozky(saved::slozkaZalohy(slozka.cesta(), 1));
        const QStringList zadani = obsahZadani(uloziste);
        BezPrivilegii bezPrivilegii;
        pripad.porucha(operace);

        const QString proc =
            QStringLiteral("Soubor „%1“ %2. ").arg(operace, QString::fromUtf8(pripad.zprava));
        EXPECT_EQ(textChyby([&] { sprava.uloz(QStringLiteral("Další")); }),
                  proc + QStringLiteral("Zadání nebylo uloženo."));
        EXPECT_EQ(textChyby([&] { sprava.prepis(QStringLiteral("Nové")); }),
                  proc + QStringLiteral("Záloha „Vzor“ zůstala beze změny."));
        EXPECT_TRUE(uloziste.Table3.jeOtevrena());
        EXPECT_EQ(obsahZadani(uloziste), zadani);
        EXPECT_EQ(uloziste.Table5.pocetZaznamu(), 1);
        EXPECT_FALSE(QFileInfo::exists(saved::slozkaZalohy(slozka.cesta(), 2)));
        EXPECT_EQ(obsahSlozky(saved::slozkaZalohy(slozka.cesta(), 1)), ulozeno);

        EXPECT_EQ(sprava.obnov().zpravy, QStringList{QStringLiteral("Zaloha Vzor byla nahrána.")});
        EXPECT_TRUE(QFileInfo(operace).isReadable());
        EXPECT_EQ(obsahZadani(uloziste), zadani);
    }
}

// ---- a read-only working folder ----------------------------------------------------------

const auto celeCteni = QFile::ReadOwner | QFile::ExeOwner;

// Files that may still be written work as ever in a folder that takes no new files; where
// a new file is needed (the batch program's report) the failure names it.
TEST(SlozkaJenProCteni, ZapisovatelneTabulkyFungujiNovySouborSeOhlasi) {
    PracovniSlozka slozka;
    predchoziBeh(slozka.cesta());
    BezPrivilegii bezPrivilegii;
    Opravneni jenCteni(slozka.cesta(), celeCteni);
    {
        data::Uloziste uloziste;
        QStringList otazky;
        uloziste.spust(slozka.cesta(), [&](const QString& otazka) {
            otazky << otazka;
            return false;
        });
        EXPECT_TRUE(otazky.isEmpty());
        EXPECT_TRUE(obsahZadani(uloziste).isEmpty());
        pridejZaznam(uloziste.Table1, {1, QStringLiteral("Lis"), 5});
    }
    batch::VolbyVypoctu volby;
    volby.slozka = volby.vystup = slozka.cesta().toStdString();
    volby.maxKroku = 10;
    TichyPozorovatel pozorovatel;
    const QString text = textChyby([&] { batch::vypocitej(volby, pozorovatel); });
    EXPECT_TRUE(text.contains(QStringLiteral("Neexistují žádné operace"))) << text.toStdString();

    volby.slozka = saved::slozkaZalohy(slozka.cesta(), 1).toStdString();
    const QString sestava = textChyby([&] { batch::vypocitej(volby, pozorovatel); });
    EXPECT_EQ(sestava, QStringLiteral("Soubor „vysledek.txt“ nelze vytvořit: chybí oprávnění."));
}

// Tables that may not be written: the start-up names the directory table and ends; nothing
// in the folder changes. The batch program, which only reads, computes on them.
TEST(SlozkaJenProCteni, NezapisovatelneTabulkyStartOdmitneDavkaSpocita) {
    PracovniSlozka slozka;
    predchoziBeh(slozka.cesta());
    const auto predtim = obsahSlozky(slozka.cesta());
    BezPrivilegii bezPrivilegii;
    const QString zaloha = saved::slozkaZalohy(slozka.cesta(), 1);
    std::vector<std::unique_ptr<Opravneni>> jenCteni;
    for (const QString& soubor :
         {QStringLiteral("adresar.dbf"), QStringLiteral("mashiny.dbf"), QStringLiteral("vyrobky.dbf"),
          QStringLiteral("operace.dbf"), QStringLiteral("ZADANI_1/mashiny.dbf"),
          QStringLiteral("ZADANI_1/vyrobky.dbf"), QStringLiteral("ZADANI_1/operace.dbf")})
        jenCteni.push_back(std::make_unique<Opravneni>(slozka.soubor(soubor), QFile::ReadOwner));
    jenCteni.push_back(std::make_unique<Opravneni>(zaloha, celeCteni));
    {
        data::Uloziste uloziste;
        EXPECT_EQ(textChyby([&] { uloziste.spust(slozka.cesta(), [](const QString&) { return false; }); }),
                  QStringLiteral("Soubor tabulky „%1“ nelze otevřít: chybí oprávnění.")
                      .arg(slozka.soubor(QStringLiteral("adresar.dbf"))));
    }
    QTemporaryDir vystup;
    batch::VolbyVypoctu volby;
    volby.slozka = zaloha.toStdString();
    volby.vystup = vystup.path().toStdString();
    volby.maxKroku = 10;
    TichyPozorovatel pozorovatel;
    EXPECT_TRUE(batch::vypocitej(volby, pozorovatel).nalezeno());
    jenCteni.clear();
    EXPECT_EQ(obsahSlozky(slozka.cesta()), predtim);
}

// ---- during a computation --------------------------------------------------------------

const QString prubehOkno = QStringLiteral("Průběh výpočtu metody");

// An action for a message window: its text must contain `cast`; "Budiž" closes it.
std::function<void(QWidget*)> zpravaObsahuje(const QString& cast) {
    return [cast](QWidget* okno) {
        const auto* text = okno->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->text().contains(cast)) << text->text().toStdString();
        EXPECT_TRUE(klikni(okno, QStringLiteral("Budiž")));
    };
}

struct PoruchaBehem {
    const char* nazev;
    std::function<void(TestoveZadani&)> behem;  // done while the search runs
    QStringList zpravy;                         // parts of the messages that follow, in order
    bool sestava;                               // vysledek.txt holds the result afterwards
};

// Tabu search with the progress log on; while it runs the fault comes, then the user stops
// the run. The dialog shows the result, says what went wrong, and the input stays.
TEST(PoruchaBehemVypoctu, OhlasiSeAVypocetSkonciSVysledkem) {
    const auto smaz = [](const char* soubor) {
        return [soubor](TestoveZadani& z) { ASSERT_TRUE(QFile::remove(z.soubor(QLatin1String(soubor)))); };
    };
    const PoruchaBehem pripady[] = {
        {"report removed", smaz("vysledek.txt"), {}, true},
        {"report replaced by a folder",
         [](TestoveZadani& z) {
             QFile::remove(z.soubor(QStringLiteral("vysledek.txt")));
             QDir().mkdir(z.soubor(QStringLiteral("vysledek.txt")));
         },
         {QStringLiteral("vysledek.txt“ nelze")},
         false},
        {"log removed", smaz("Prubeh.txt"), {QStringLiteral("Prubeh.txt“ nelze otevřít pro připsání")}, true},
        {"operations table removed", smaz("operace.dbf"), {}, true},
    };
    for (const PoruchaBehem& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        TestoveZadani zadani;
        zadani.ctverec(6, 3);
        const QStringList vstup = obsahZadani(zadani.uloziste);
        TVypocetForm dialog(zadani.uloziste);
        dialog.show();
        QTest::mouseClick(dialog.Metoda->polozka(3), Qt::LeftButton);
        dialog.CheckBox1->setChecked(false);
        dialog.CheckBox2->setChecked(false);
        dialog.Edit5->setText(QStringLiteral("2000000000"));
        {
            Scenar log;
            log.zprava(
                QStringLiteral(" Pruběh vypočtu se uloží po 500 krocích do souboru prubeh.txt. "
                               "Při příštím výpočtu se smaže !!!"));
            QTest::mouseClick(dialog.Zapis_prubehu->polozka(1), Qt::LeftButton);
            OVER_SCENAR(log);
        }

        Scenar s(20000);
        s.okno(prubehOkno, spustVypocet(
                               [&](TPrubehForm& prubeh) {
                                   pripad.behem(zadani);
                                   EXPECT_TRUE(klikni(&prubeh, QStringLiteral("Zastavit výpočet")));
                               },
                               50));
        s.zprava(QStringLiteral("Opravdu chcete přerušit výpočet ??"));
        for (const QString& zprava : pripad.zpravy)
            s.okno(QStringLiteral("Informace"), zpravaObsahuje(zprava));
        QTest::mouseClick(dialog.vypocet, Qt::LeftButton);
        OVER_SCENAR(s);

        EXPECT_TRUE(dialog.Label5->text().startsWith(QStringLiteral("Nalezený čas : ")));
        EXPECT_NE(dialog.Label8->text(), QStringLiteral("0"));
        EXPECT_EQ(QFileInfo(zadani.soubor(QStringLiteral("vysledek.txt"))).isFile(), pripad.sestava);
        if (pripad.sestava) {
            EXPECT_TRUE(dialog.Memo1->toPlainText().contains(QStringLiteral("Dosažený čas")));
        }
        EXPECT_EQ(obsahZadani(zadani.uloziste), vstup);
    }
}

}  // namespace
