#include "data/Uloziste.h"

#include "base/Chyba.h"
#include "data/Filtr.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data {

namespace {

// A missing table file is copied from the empty template in "zaloha", whole or not at all.
// Whether the copy succeeded shows when the table is opened. The copy is made writable,
// since installed templates may be read-only.
void doplnZeSablony(const QDir& adresar, const QString& soubor) {
    const QString nalezeny = souborTabulky(adresar.path(), soubor);
    if (QFileInfo(nalezeny).exists() || QFileInfo(nalezeny).isSymLink())
        return;
    const QString cil = adresar.filePath(soubor);
    try {
        kopirujCelouTabulku(adresar.filePath(QStringLiteral("zaloha/") + soubor), cil);
        QFile::setPermissions(cil, QFile::permissions(cil) | QFile::WriteOwner);
    } catch (const Chyba&) {}
}

// Runs `otevri`, asking while another copy of the program holds what it opens.
void opakujPriZamku(const std::function<void()>& otevri, const QString& otazka,
                    const std::function<bool(const QString&)>& opakovat) {
    for (;;) {
        try {
            otevri();
            return;
        } catch (const ChybaSouboru& chyba) {
            if (chyba.cisloChyby() != EWOULDBLOCK || !opakovat(otazka))
                throw;
        }
    }
}

}  // namespace

QString souborTabulky(const QString& slozka, const QString& soubor) {
    const QDir adresar(slozka);
    if (QFile::exists(adresar.filePath(soubor)))
        return adresar.filePath(soubor);
    // Name filters without QDir::CaseSensitive match whatever the case.
    const QStringList jine =
        adresar.entryList({soubor}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return adresar.filePath(jine.isEmpty() ? soubor : jine.front());
}

Uloziste::~Uloziste() = default;

Uloziste::Uloziste(QObject* parent)
    : QObject(parent),
      Table1(tabulkaStroju()),
      Table2(tabulkaVyrobku()),
      Table3(tabulkaOperaci()),
      Table5(tabulkaAdresare()) {
    connect(&Table2, &Tabulka::aktualniZmenen, this, &Uloziste::DataSource2DataChange);
}

void Uloziste::spust(const QString& pracovniAdresar, const std::function<bool(const QString&)>& opakovat) {
    PracovniAdresar = QDir(pracovniAdresar).absolutePath();
    SledovatVyrobek = true;
    // The spacing differs between the three questions.
    const std::pair<Tabulka*, QString> vstupni[] = {
        {&Table1, QStringLiteral("Program je pravděpodobně již puštěn! Opakovat ?")},
        {&Table2, QStringLiteral("Program je pravděpodobně již puštěn!  Opakovat ?")},
        {&Table3, QStringLiteral("Program je pravděpodobně již puštěn!! Opakovat ?")},
    };
    // The folder is this program's before anything in it changes; a copy that runs there
    // already is asked about as the machines table was.
    try {
        opakujPriZamku([&] { zamkniSlozku(PracovniAdresar, Rezim::Exkluzivni); }, vstupni[0].second,
                       opakovat);
    } catch (const ChybaSouboru& chyba) {
        if (chyba.cisloChyby() == EWOULDBLOCK)
            Table5.otevri(cestaSouboru(Table5), Rezim::JenCteni);
        throw;
    }
    // Tables written into the folder by a program ended in the middle are switched in whole
    // or removed; the start empties them anyway, so a folder where that fails starts too.
    try {
        dokonciZapisTabulek(PracovniAdresar);
    } catch (const Chyba&) {}
    const QDir adresar(PracovniAdresar);
    for (const Tabulka* tabulka : {&Table5, &Table1, &Table2, &Table3})
        doplnZeSablony(adresar, tabulka->definice().soubor);

    Table5.otevri(cestaSouboru(Table5), Rezim::Sdilene);

    for (const auto& [tabulka, otazka] : vstupni) {
        opakujPriZamku([&, tabulka = tabulka] { tabulka->otevri(cestaSouboru(*tabulka), Rezim::Exkluzivni); },
                       otazka, opakovat);
        tabulka->vyprazdni();
    }
    Table3.zapniFiltr(true);
}

void Uloziste::zavriVstupni() {
    Table1.zavri();
    Table2.zavri();
    Table3.zavri();
}

void Uloziste::otevriVstupni() {
    for (Tabulka* tabulka : {&Table1, &Table2, &Table3})
        tabulka->otevri(cestaSouboru(*tabulka), Rezim::Exkluzivni);
}

ZamekSlozky::ZamekSlozky(const QString& slozka, Rezim rezim) {
    const int fd = ::open(QFile::encodeName(slozka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QString jmeno = vUvozovkach(slozka);
    if (fd < 0)
        throw ChybaSouboru(QStringLiteral("Adresář %1 nelze otevřít: %2.").arg(jmeno, duvodChyby(errno)),
                           errno);
    if (::flock(fd, (rezim == Rezim::Exkluzivni ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int chyba = errno;
        ::close(fd);
        if (chyba == EWOULDBLOCK)
            throw ChybaSouboru(
                QStringLiteral("V adresáři %1 právě pracuje jiná spuštěná kopie programu.").arg(jmeno),
                chyba);
        throw ChybaSouboru(QStringLiteral("Adresář %1 nelze zamknout: %2.").arg(jmeno, duvodChyby(chyba)),
                           chyba);
    }
    fd_ = fd;
}

ZamekSlozky::~ZamekSlozky() {
    if (fd_ >= 0)
        ::close(fd_);
}

ZamekSlozky::ZamekSlozky(ZamekSlozky&& jiny) noexcept : fd_(std::exchange(jiny.fd_, -1)) {}

ZamekSlozky& ZamekSlozky::operator=(ZamekSlozky&& jiny) noexcept {
    std::swap(fd_, jiny.fd_);
    return *this;
}

void Uloziste::zamkniSlozku(const QString& slozka, Rezim rezim) {
    // The new lock is taken before the old one goes, so that a refusal keeps the old one.
    ZamekSlozky zamek(slozka, rezim);
    zamekSlozky_ = std::move(zamek);
}

QString Uloziste::cestaSouboru(const Tabulka& tabulka) const {
    return souborTabulky(PracovniAdresar, tabulka.definice().soubor);
}

void Uloziste::DataSource2DataChange() {
    if (SledovatVyrobek && !Table2.zadnyZaznam())
        Table3.nastavFiltr(filtrVyrobku(Table2.cislo(poleVyrobku::IDV)));
}

}  // namespace data
