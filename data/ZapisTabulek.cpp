#include "data/ZapisTabulek.h"

#include "data/SouborTabulky.h"
#include "data/Uloziste.h"
#include "data/soubory/Disk.h"
#include "data/soubory/VedlejsiSoubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <functional>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace data {

namespace {

std::array<const DefiniceTabulky*, 3> vstupniTabulky() {
    return {&tabulkaStroju(), &tabulkaVyrobku(), &tabulkaOperaci()};
}

bool existuje(const QString& cesta) {
    struct stat udaje {};
    return ::lstat(QFile::encodeName(cesta).constData(), &udaje) == 0;
}

[[noreturn]] void selhalo(const QString& zprava, const QString& cesta, int cisloChyby) {
    throw ChybaSouboru(zprava.arg(vUvozovkach(cesta), duvodChyby(cisloChyby)), cisloChyby);
}

// The records of a new table: how many, and the i-th of them, asked for in order.
struct Zaznamy {
    int pocet;
    std::function<Hodnoty(int)> zaznam;
};

// The records of the three tables: the ids and order numbers as the editors give them; an
// operation's machine and product (checked to exist) by their places.
std::array<Zaznamy, 3> zaznamyTabulek(const VstupniTabulky& vstup) {
    const int pocetVyrobku = int(vstup.vyrobky.size());
    const auto jmeno = [](const std::string& utf8) { return tvarProUlozeni(QString::fromStdString(utf8)); };
    return {Zaznamy{int(vstup.stroje.size()),
                    [&vstup, jmeno](int i) {
                        const RadekStroje& s = vstup.stroje[std::size_t(i)];
                        return Hodnoty{i + 1, jmeno(s.JMENO), s.SER_CAS};
                    }},
            Zaznamy{pocetVyrobku,
                    [&vstup, jmeno](int i) {
                        const RadekVyrobku& v = vstup.vyrobky[std::size_t(i)];
                        return Hodnoty{i + 1, jmeno(v.JMENO), v.POC_VYR};
                    }},
            Zaznamy{int(vstup.operace.size()),
                    [&vstup, jmeno, stroj = poradiId(vstup.stroje, &RadekStroje::IDM),
                     vyrobek = poradiId(vstup.vyrobky, &RadekVyrobku::IDV),
                     poradi = std::vector<int>(std::size_t(pocetVyrobku), 0)](int i) mutable {
                        const RadekOperace& o = vstup.operace[std::size_t(i)];
                        const int v = vyrobek.value(o.IDV);
                        return Hodnoty{i + 1, stroj.value(o.IDM) + 1, v + 1,
                                       o.CAS, jmeno(o.JMENO),         ++poradi[std::size_t(v)]};
                    }}};
}

// Writes the records as a new table file `nova`, synced; a failure names the table `cil`
// it is to become, with the reason.
void zapisNovouTabulku(const DefiniceTabulky& definice, const QString& nova, const Zaznamy& zaznamy,
                       const QString& cil) {
    try {
        vytvorPrazdnou(definice, nova);
        SouborTabulky(definice, nova, Rezim::Exkluzivni).pripojVse(zaznamy.pocet, zaznamy.zaznam);
        // A write that fails while the file is closed is not reported by the close: the file
        // opened again must count every record.
        if (SouborTabulky(definice, nova, Rezim::JenCteni).pocetZaznamu() != zaznamy.pocet)
            throw ChybaSouboru(QString(), EIO);
        if (const int chyba = synchronizujSoubor(nova))
            throw ChybaSouboru(QString(), chyba);
    } catch (const ChybaSouboru& chyba) {
        selhalo(QStringLiteral("Tabulku %1 nelze zapsat: %2."), cil, chyba.cisloChyby());
    } catch (const Chyba&) {
        selhalo(QStringLiteral("Tabulku %1 nelze zapsat: %2."), cil, EIO);
    }
}

// The files of the table `soubor` in the folder other than the one souborTabulky names.
QStringList jinaHlaskovani(const QString& slozka, const QString& soubor) {
    const QDir adresar(slozka);
    const QString vybrany = QFileInfo(souborTabulky(slozka, soubor)).fileName();
    QStringList jina;
    for (const QString& jmeno : adresar.entryList({soubor}, QDir::Files | QDir::Hidden | QDir::System))
        if (jmeno != vybrany)
            jina << adresar.filePath(jmeno);
    return jina;
}

// Every new table of .nove_tabulky takes the place of its old one, in the old one's spelling;
// then the other spellings and the emptied folder go. Each step may be repeated, also by two
// readers of the folder at once (a rename moves a file once, the spelling chosen is the same
// for both), so that a switch cut short anywhere is finished by running this again.
void prepniTabulky(const QString& slozka) {
    const QDir cil(slozka);
    const QString nove = cil.filePath(noveTabulky());
    const QString dokonci =
        QStringLiteral(" Nové tabulky se na svá místa dostanou při příštím otevření adresáře.");
    for (const DefiniceTabulky* definice : vstupniTabulky()) {
        const QString tabulka = souborTabulky(slozka, definice->soubor);
        const int chyba = prejmenuj(QDir(nove).filePath(definice->soubor), tabulka);
        if (chyba && chyba != ENOENT)  // ENOENT: in its place already
            throw ZapisNedokoncen(QStringLiteral("Tabulku %1 nelze nahradit novou: %2.")
                                      .arg(vUvozovkach(tabulka), duvodChyby(chyba))
                                      .toStdString() +
                                  dokonci.toStdString());
    }
    for (const DefiniceTabulky* definice : vstupniTabulky())
        for (const QString& jina : jinaHlaskovani(slozka, definice->soubor))
            if (const int chyba = odstranSoubor(jina))
                throw ZapisNedokoncen(QStringLiteral("Starou tabulku %1 nelze odstranit: %2.")
                                          .arg(vUvozovkach(jina), duvodChyby(chyba))
                                          .toStdString() +
                                      dokonci.toStdString());
    // Emptied by now, unless something else was put in it.
    if (const int chyba =
            ::rmdir(QFile::encodeName(nove).constData()) == 0 || errno == ENOENT ? 0 : odstranStrom(nove))
        throw ZapisNedokoncen(QStringLiteral("Adresář %1 nelze odstranit: %2.")
                                  .arg(vUvozovkach(nove), duvodChyby(chyba))
                                  .toStdString() +
                              dokonci.toStdString());
    // The tables are whole under their names; a folder that cannot be synced only leaves
    // the renames less durable.
    synchronizujAdresar(slozka);
}

}  // namespace

void vytvorSlozku(const QString& slozka) {
    const QFileInfo udaje(slozka);
    if (udaje.exists() && !udaje.isDir())
        throw ChybaSouboru(QStringLiteral("Adresář %1 nelze vytvořit: soubor toho jména už existuje.")
                               .arg(vUvozovkach(slozka)),
                           EEXIST);
    std::error_code chyba;
    std::filesystem::create_directories(QFile::encodeName(slozka).toStdString(), chyba);
    if (chyba)
        selhalo(QStringLiteral("Adresář %1 nelze vytvořit: %2."), slozka, chyba.value());
}

void zapisTabulky(const VstupniTabulky& vstup, const QString& slozka) {
    if (const QStringList zavady = zavadyVstupu(vstup); !zavady.isEmpty())
        throw Chyba(QStringLiteral("Zadání nelze zapsat jako tabulky:\n%1")
                        .arg(zavady.join(QLatin1Char('\n')))
                        .toStdString());
    vytvorSlozku(slozka);
    dokonciZapisTabulek(slozka);

    const std::array<Zaznamy, 3> zaznamy = zaznamyTabulek(vstup);

    const QDir cil(slozka);
    const QString rozepsana = cil.filePath(rozepsaneTabulky());
    const QString hotova = cil.filePath(noveTabulky());
    if (const int chyba = vytvorAdresar(rozepsana))
        selhalo(QStringLiteral("Do adresáře %1 nelze zapisovat: %2."), slozka, chyba);
    try {
        for (std::size_t t = 0; t < zaznamy.size(); ++t) {
            const DefiniceTabulky& definice = *vstupniTabulky()[t];
            zapisNovouTabulku(definice, QDir(rozepsana).filePath(definice.soubor), zaznamy[t],
                              souborTabulky(slozka, definice.soubor));
        }
        if (const int chyba = synchronizujAdresar(rozepsana))
            selhalo(QStringLiteral("Do adresáře %1 nelze zapisovat: %2."), slozka, chyba);
        if (const int chyba = prejmenujNovy(rozepsana, hotova))
            selhalo(QStringLiteral("Tabulky v adresáři %1 nelze vyměnit: %2."), slozka, chyba);
    } catch (const Chyba&) {
        odstranStrom(rozepsana);
        throw;
    }
    // The switch is decided once its rename is on the disk; one that cannot be made durable
    // is taken back while nothing else has changed.
    if (const int chyba = synchronizujAdresar(slozka)) {
        if (prejmenujNovy(hotova, rozepsana) == 0) {
            odstranStrom(rozepsana);
            selhalo(QStringLiteral("Tabulky v adresáři %1 nelze vyměnit: %2."), slozka, chyba);
        }
    }
    prepniTabulky(slozka);
}

void dokonciZapisTabulek(const QString& slozka) {
    const QDir cil(slozka);
    if (existuje(cil.filePath(rozepsaneTabulky())))
        if (const int chyba = odstranStrom(cil.filePath(rozepsaneTabulky()));
            chyba && existuje(cil.filePath(rozepsaneTabulky())))
            selhalo(QStringLiteral("Nedokončené tabulky v adresáři %1 nelze odstranit: %2."), slozka, chyba);
    if (existuje(cil.filePath(noveTabulky())))
        prepniTabulky(slozka);
}

}  // namespace data
