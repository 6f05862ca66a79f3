#include "data/soubory/CelySoubor.h"

#include "base/Chyba.h"
#include "data/soubory/Disk.h"
#include "data/soubory/JmenaTabulek.h"
#include "data/soubory/VedlejsiSoubory.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

[[noreturn]] void nelze(const QString& cinnost, const QString& cesta, int cisloChyby) {
    throw ChybaSouboru(QStringLiteral("Soubor „%1“ nelze %2: %3.")
                           .arg(QFileInfo(cesta).fileName(), cinnost, duvodChyby(cisloChyby)),
                       cisloChyby);
}

// Writes all of `obsah` to the open file, passing a point before the write.
int zapisVse(int fd, const QByteArray& obsah) {
    if (const int chyba = bodZapisu("zápis"))
        return chyba;
    qint64 zapsano = 0;
    while (zapsano < obsah.size()) {
        const ssize_t kus = ::write(fd, obsah.constData() + zapsano, obsah.size() - zapsano);
        if (kus < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        zapsano += kus;
    }
    return 0;
}

void zapisDoNoveho(CelySoubor& novy, const QString& cil, const QByteArray& obsah) {
    const int fd =
        ::open(QFile::encodeName(novy.docasnaCesta()).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        nelze(QStringLiteral("zapsat"), cil, errno);
    const int chyba = zapisVse(fd, obsah);
    const int chybaZavreni = ::close(fd) == 0 ? 0 : errno;
    if (chyba || chybaZavreni)
        nelze(QStringLiteral("zapsat"), cil, chyba ? chyba : chybaZavreni);
}

}  // namespace

bool jeSouborTabulky(const QString& cesta) {
    const QString jmeno = QFileInfo(cesta).fileName();
    for (const char* soubor : souboryTabulek)
        if (jmeno.compare(QLatin1String(soubor), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

CelySoubor::CelySoubor(const QString& cil) : cil_(QFileInfo(cil).absoluteFilePath()) {
    if (jeSouborTabulky(cil_))
        throw Chyba(QStringLiteral("Soubor „%1“ nelze přepsat: je to tabulka programu.")
                        .arg(QFileInfo(cil_).fileName())
                        .toStdString());
    vytvor();
}

CelySoubor::CelySoubor(const QString& cil, ProTabulku) : cil_(QFileInfo(cil).absoluteFilePath()) { vytvor(); }

// The new file gets a name of its own that starts with a dot, beside the target, and the
// target's permissions when there is one; a file that is new gets 0666 narrowed by the
// umask, as any new file. O_EXCL never opens an existing file or a link.
void CelySoubor::vytvor() {
    struct stat udaje {};
    mode_t prava = 0666;
    bool praveCile = false;
    if (::lstat(QFile::encodeName(cil_).constData(), &udaje) == 0) {
        if (S_ISLNK(udaje.st_mode))
            nelze(QStringLiteral("vytvořit"), cil_, ELOOP);
        if (S_ISDIR(udaje.st_mode))
            nelze(QStringLiteral("vytvořit"), cil_, EISDIR);
        prava = udaje.st_mode & 07777;
        praveCile = true;
    } else if (errno != ENOENT) {
        nelze(QStringLiteral("vytvořit"), cil_, errno);
    }
    const QString slozka = slozkaSouboru(cil_);
    const QString jmeno = QFileInfo(cil_).fileName();
    for (;;) {
        if (const int chyba = bodZapisu("vytvoření souboru"))
            nelze(QStringLiteral("vytvořit"), cil_, chyba);
        docasna_ = slozka + QLatin1Char('/') +
                   novySoubor(jmeno, QString::number(QRandomGenerator::global()->generate(), 36));
        const int fd = ::open(QFile::encodeName(docasna_).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, prava);
        if (fd >= 0) {
            if (praveCile)
                ::fchmod(fd, prava);  // the umask does not narrow the target's own permissions
            ::close(fd);
            return;
        }
        if (errno != EEXIST) {
            const int chyba = errno;
            docasna_.clear();
            nelze(QStringLiteral("vytvořit"), cil_, chyba);
        }
    }
}

CelySoubor::~CelySoubor() {
    if (!potvrzeno_ && !docasna_.isEmpty())
        ::unlink(QFile::encodeName(docasna_).constData());
}

const QString& CelySoubor::docasnaCesta() const { return docasna_; }

void CelySoubor::potvrd() {
    struct stat udaje {};
    if (::lstat(QFile::encodeName(docasna_).constData(), &udaje) != 0)
        nelze(QStringLiteral("zapsat"), cil_, errno);
    if (!S_ISREG(udaje.st_mode))
        nelze(QStringLiteral("zapsat"), cil_, ELOOP);
    if (const int chyba = synchronizujSoubor(docasna_))
        nelze(QStringLiteral("zapsat"), cil_, chyba);
    if (const int chyba = prejmenuj(docasna_, cil_))
        nelze(QStringLiteral("zapsat"), cil_, chyba);
    potvrzeno_ = true;
    // The file is whole under its name; a folder that cannot be synced only leaves the
    // rename less durable, which is still reported.
    if (const int chyba = synchronizujAdresar(slozkaSouboru(cil_)))
        nelze(QStringLiteral("zapsat"), cil_, chyba);
}

void zapisCelySoubor(const QString& cil, const QByteArray& obsah) {
    CelySoubor novy(cil);
    zapisDoNoveho(novy, cil, obsah);
    novy.potvrd();
}

void kopirujCelouTabulku(const QString& zdroj, const QString& cil) {
    QByteArray obsah;
    if (const int chyba = prectiSoubor(zdroj, obsah))
        nelze(QStringLiteral("přečíst"), zdroj, chyba);
    CelySoubor novy(cil, CelySoubor::ProTabulku{});
    zapisDoNoveho(novy, cil, obsah);
    novy.potvrd();
}

}  // namespace data
