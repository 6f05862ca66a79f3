// Files written whole: the new content beside the target, renamed over it only when whole;
// links, folders and tables refused; a failure at any step leaves the old file and nothing
// beside it.
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"
#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

class ZapisCelehoSouboru : public ::testing::Test {
protected:
    void TearDown() override { data::nastavHlidaceZapisu({}); }

    QString soubor(const char* jmeno) const { return slozka_.filePath(QString::fromUtf8(jmeno)); }
    QStringList obsahSlozky() const {
        return QDir(slozka_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static QString textChyby(const std::function<void()>& prikaz) {
        try {
            prikaz();
        } catch (const Chyba& chyba) {
            return QString::fromUtf8(chyba.what());
        }
        return {};
    }

    QTemporaryDir slozka_;
};

TEST_F(ZapisCelehoSouboru, NahradiObsahZachovaOpravneniANicVedleNenecha) {
    const QString cil = soubor("vysledek.txt");
    zapisSoubor(cil, "stary obsah");
    ASSERT_TRUE(QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    data::zapisCelySoubor(cil, "novy");
    EXPECT_EQ(obsahSouboru(cil), QByteArray("novy"));
    EXPECT_EQ(QFile::permissions(cil),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(obsahSlozky(), QStringList{QStringLiteral("vysledek.txt")});

    {
        data::CelySoubor neuzavreny(cil);
        EXPECT_EQ(QFileInfo(neuzavreny.docasnaCesta()).absolutePath(), slozka_.path());
        zapisSoubor(neuzavreny.docasnaCesta(), "rozepsany");
    }
    EXPECT_EQ(obsahSouboru(cil), QByteArray("novy")) << "an unconfirmed file replaces nothing";
    EXPECT_EQ(obsahSlozky(), QStringList{QStringLiteral("vysledek.txt")});
}

// A new file gets 0666 narrowed by the umask; an existing target keeps its own permissions,
// even those the umask would narrow.
TEST_F(ZapisCelehoSouboru, NovySouborSeRidiUmaskouExistujiciZachovaSvaOpravneni) {
    struct Pripad {
        mode_t umaska;
        const char* jmeno;
        int stavajici;  // the target's permissions, or -1 for a file that does not exist yet
        mode_t ocekavana;
    };
    const Pripad pripady[] = {
        {022, "novy-022.txt", -1, 0644},    {077, "novy-077.txt", -1, 0600},    {0, "novy-000.txt", -1, 0666},
        {022, "stary-666.txt", 0666, 0666}, {077, "stary-640.txt", 0640, 0640},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.jmeno);
        const QString cil = soubor(pripad.jmeno);
        if (pripad.stavajici >= 0) {
            zapisSoubor(cil, "stary");
            ASSERT_EQ(::chmod(QFile::encodeName(cil).constData(), mode_t(pripad.stavajici)), 0);
        }
        const mode_t puvodni = ::umask(pripad.umaska);
        data::zapisCelySoubor(cil, "novy");
        ::umask(puvodni);
        struct stat udaje {};
        ASSERT_EQ(::stat(QFile::encodeName(cil).constData(), &udaje), 0);
        EXPECT_EQ(udaje.st_mode & 07777, pripad.ocekavana);
    }
}

// A link is never written through, and a folder or a table of the program is never replaced.
TEST_F(ZapisCelehoSouboru, OdmitneOdkazySlozkyATabulkySDuvodem) {
    const QString tabulka = soubor("mashiny.dbf");
    zapisSoubor(tabulka, "tabulka");
    ASSERT_TRUE(QFile::link(tabulka, soubor("Prubeh.txt")));
    ASSERT_TRUE(QDir(slozka_.path()).mkdir(QStringLiteral("vys_1.txt")));
    const struct {
        const char* cil;
        QString zprava;
    } pripady[] = {
        {"Prubeh.txt", QStringLiteral("Soubor „Prubeh.txt“ nelze vytvořit: je to symbolický odkaz.")},
        {"vys_1.txt", QStringLiteral("Soubor „vys_1.txt“ nelze vytvořit: je to adresář.")},
        {"mashiny.dbf", QStringLiteral("Soubor „mashiny.dbf“ nelze přepsat: je to tabulka programu.")},
        {"ADRESAR.DBF", QStringLiteral("Soubor „ADRESAR.DBF“ nelze přepsat: je to tabulka programu.")},
        {"neni/x.txt", QStringLiteral("Soubor „x.txt“ nelze vytvořit: soubor nebo adresář neexistuje.")},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.cil);
        EXPECT_EQ(textChyby([&] { data::zapisCelySoubor(soubor(pripad.cil), "x"); }), pripad.zprava);
    }
    EXPECT_EQ(obsahSouboru(tabulka), QByteArray("tabulka"));
    EXPECT_TRUE(QFileInfo(soubor("Prubeh.txt")).isSymLink());
    EXPECT_EQ(obsahSlozky().size(), 3);
}

// Every step that can fail: the old file stays whole, the new one is gone, the message
// gives the reason. After the rename the new file is in place, and a folder that cannot be
// synced is still reported.
TEST_F(ZapisCelehoSouboru, SelhaniVKteremkoliKrokuNechaStarySoubor) {
    const QString cil = soubor("vysledek.txt");
    const struct {
        const char* bod;
        int chyba;
        QByteArray zustane;
        QString zprava;
    } pripady[] = {
        {"vytvoření souboru", EACCES, "stary", "Soubor „vysledek.txt“ nelze vytvořit: chybí oprávnění."},
        {"zápis", ENOSPC, "stary", "Soubor „vysledek.txt“ nelze zapsat: disk je plný."},
        {"synchronizace souboru", EIO, "stary",
         "Soubor „vysledek.txt“ nelze zapsat: chyba čtení nebo zápisu na disku."},
        {"přejmenování", EROFS, "stary",
         "Soubor „vysledek.txt“ nelze zapsat: systém souborů je jen pro čtení."},
        {"synchronizace adresáře", EIO, "novy",
         "Soubor „vysledek.txt“ nelze zapsat: chyba čtení nebo zápisu na disku."},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.bod);
        zapisSoubor(cil, "stary");
        data::nastavHlidaceZapisu(
            [&](const char* bod) { return std::string(bod) == pripad.bod ? pripad.chyba : 0; });
        EXPECT_EQ(textChyby([&] { data::zapisCelySoubor(cil, "novy"); }), pripad.zprava);
        data::nastavHlidaceZapisu({});
        EXPECT_EQ(obsahSouboru(cil), pripad.zustane);
        EXPECT_EQ(obsahSlozky(), QStringList{QStringLiteral("vysledek.txt")});
    }
}

}  // namespace
