#include "data/soubory/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

HlidacZapisu& hlidac() {
    static HlidacZapisu h;
    return h;
}

QByteArray nazev(const QString& cesta) { return QFile::encodeName(cesta); }

int vysledek(int navrat) { return navrat == 0 ? 0 : errno; }

int synchronizuj(const QString& cesta, int priznaky, const char* bod) {
    if (const int chyba = bodZapisu(bod))
        return chyba;
    const int fd = ::open(nazev(cesta).constData(), priznaky | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int chyba = vysledek(::fsync(fd));
    ::close(fd);
    return chyba;
}

int prejmenujS(const QString& z, const QString& na, unsigned priznaky, const char* bod) {
    if (const int chyba = bodZapisu(bod))
        return chyba;
    return vysledek(::renameat2(AT_FDCWD, nazev(z).constData(), AT_FDCWD, nazev(na).constData(), priznaky));
}

// Removes what is inside the open folder `fd`, depth first, without following a link.
int vyprazdniAdresar(int fd) {
    DIR* adresar = ::fdopendir(fd);
    if (!adresar) {
        ::close(fd);
        return errno;
    }
    int chyba = 0;
    while (const dirent* polozka = ::readdir(adresar)) {
        const char* jmeno = polozka->d_name;
        if (std::strcmp(jmeno, ".") == 0 || std::strcmp(jmeno, "..") == 0)
            continue;
        if (::unlinkat(::dirfd(adresar), jmeno, 0) == 0)
            continue;
        if (errno != EISDIR && errno != EPERM) {
            chyba = errno;
            continue;
        }
        const int vnoreny =
            ::openat(::dirfd(adresar), jmeno, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (vnoreny < 0 || vyprazdniAdresar(vnoreny) != 0 ||
            ::unlinkat(::dirfd(adresar), jmeno, AT_REMOVEDIR) != 0)
            chyba = errno;
    }
    ::closedir(adresar);
    return chyba;
}

}  // namespace

QString vUvozovkach(const QString& cesta) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(cesta));
}

QString duvodChyby(int cisloChyby) {
    switch (cisloChyby) {
    case EACCES:
    case EPERM: return QStringLiteral("chybí oprávnění");
    case EROFS: return QStringLiteral("systém souborů je jen pro čtení");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("disk je plný");
    case EFBIG: return QStringLiteral("soubor by překročil největší povolenou velikost");
    case ENOENT: return QStringLiteral("soubor nebo adresář neexistuje");
    case ENOTDIR: return QStringLiteral("část cesty není adresář");
    case EISDIR: return QStringLiteral("je to adresář");
    case ELOOP: return QStringLiteral("je to symbolický odkaz");
    case EEXIST: return QStringLiteral("soubor již existuje");
    case ENOTEMPTY: return QStringLiteral("adresář není prázdný");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("soubor se právě používá");
    case EIO: return QStringLiteral("chyba čtení nebo zápisu na disku");
    case ENAMETOOLONG: return QStringLiteral("jméno je příliš dlouhé");
    case EMFILE:
    case ENFILE: return QStringLiteral("je otevřeno příliš mnoho souborů");
    case EXDEV: return QStringLiteral("soubory jsou na různých discích");
    default: return QString::fromLocal8Bit(std::strerror(cisloChyby));
    }
}

void nastavHlidaceZapisu(HlidacZapisu h) { hlidac() = std::move(h); }

int bodZapisu(const char* bod) { return hlidac() ? hlidac()(bod) : 0; }

int synchronizujSoubor(const QString& cesta) {
    return synchronizuj(cesta, O_RDONLY | O_NOFOLLOW, "synchronizace souboru");
}

// A folder reached through a link is the folder the link names, where the files went.
int synchronizujAdresar(const QString& cesta) {
    return synchronizuj(cesta, O_RDONLY | O_DIRECTORY, "synchronizace adresáře");
}

int prejmenuj(const QString& z, const QString& na) { return prejmenujS(z, na, 0, "přejmenování"); }

int prejmenujNovy(const QString& z, const QString& na) {
    return prejmenujS(z, na, RENAME_NOREPLACE, "přejmenování");
}

int vymen(const QString& a, const QString& b) { return prejmenujS(a, b, RENAME_EXCHANGE, "výměna"); }

int vytvorAdresar(const QString& cesta) {
    if (const int chyba = bodZapisu("vytvoření adresáře"))
        return chyba;
    return vysledek(::mkdir(nazev(cesta).constData(), 0777));
}

int odstranSoubor(const QString& cesta) {
    if (const int chyba = bodZapisu("odstranění"))
        return chyba;
    return ::unlink(nazev(cesta).constData()) == 0 || errno == ENOENT ? 0 : errno;
}

int odstranStrom(const QString& cesta) {
    if (const int chyba = bodZapisu("odstranění adresáře"))
        return chyba;
    const int fd = ::open(nazev(cesta).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    if (const int chyba = vyprazdniAdresar(fd))
        return chyba;
    return vysledek(::rmdir(nazev(cesta).constData()));
}

int prectiSoubor(const QString& cesta, QByteArray& obsah) {
    const int fd = ::open(nazev(cesta).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    obsah.clear();
    char kus[65536];
    int chyba = 0;
    for (;;) {
        const ssize_t precteno = ::read(fd, kus, sizeof kus);
        if (precteno < 0 && errno == EINTR)
            continue;
        if (precteno <= 0) {
            chyba = precteno < 0 ? errno : 0;
            break;
        }
        obsah.append(kus, precteno);
    }
    ::close(fd);
    return chyba;
}

QString slozkaSouboru(const QString& cesta) { return QFileInfo(cesta).absolutePath(); }

}  // namespace data
