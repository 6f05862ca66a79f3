#include "saved/KopieSouboru.h"

#include "base/Chyba.h"
#include "data/Uloziste.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"
#include "data/soubory/VedlejsiSoubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <filesystem>
#include <system_error>
#include <vector>

namespace saved {

namespace fs = std::filesystem;

namespace {

fs::path cestaFs(const QString& cesta) { return fs::path(cesta.toStdU16String()); }

QString vSlozce(const QString& slozka, const QString& soubor) { return QDir(slozka).filePath(soubor); }

// The new copy and the backup of a file wait beside it under names that keep the ".dbf"
// ending, so that they can be opened as tables themselves.
QString novaKopie(const QString& slozka, const QString& soubor) {
    return vSlozce(slozka, data::novaKopieTabulky(soubor));
}

QString zaloznaKopie(const QString& slozka, const QString& soubor) {
    return vSlozce(slozka, data::staraKopieTabulky(soubor));
}

// A copy is whole when the copy reported success and it holds as many bytes as its source.
bool kopieJeCela(const QString& zdroj, const QString& kopie, const Kopirovani& kopiruj) {
    if (!kopiruj(zdroj, kopie))
        return false;
    std::error_code a, b;
    const auto velikostZdroje = fs::file_size(cestaFs(zdroj), a);
    const auto velikostKopie = fs::file_size(cestaFs(kopie), b);
    return !a && !b && velikostZdroje == velikostKopie;
}

void odstranNoveKopie(const QString& cil, const QStringList& soubory) {
    for (const QString& soubor : soubory) data::odstranSoubor(novaKopie(cil, soubor));
}

}  // namespace

bool kopirujSoubor(const QString& zdroj, const QString& cil) {
    return data::bodZapisu("kopírování") == 0 && QFile::copy(zdroj, cil);
}

bool existuje(const QString& cesta) {
    std::error_code chybaFs;
    const fs::file_status stav = fs::status(cestaFs(cesta), chybaFs);
    if (chybaFs && chybaFs != std::errc::no_such_file_or_directory)
        chyba(QStringLiteral("Nelze zjistit, zda existuje %1: %2.")
                  .arg(data::vUvozovkach(cesta), chybaFs == std::errc::permission_denied
                                                     ? QStringLiteral("chybí oprávnění ke čtení adresáře")
                                                     : QString::fromStdString(chybaFs.message())));
    return fs::exists(stav);
}

void nahradSoubory(const QString& zdroj, const QString& cil, const QStringList& soubory,
                   const Kopirovani& kopiruj) {
    for (const QString& soubor : soubory) {
        const QString kopie = novaKopie(cil, soubor);
        data::odstranSoubor(kopie);  // left over from an interrupted earlier copy
        if (!kopieJeCela(data::souborTabulky(zdroj, soubor), kopie, kopiruj)) {
            odstranNoveKopie(cil, soubory);
            chyba(QStringLiteral("Soubor %1 se nepodařilo zkopírovat do adresáře %2.")
                      .arg(data::vUvozovkach(data::souborTabulky(zdroj, soubor)), data::vUvozovkach(cil)));
        }
    }

    // Every copy is whole: the old files step aside, the copies take their names.
    std::vector<QString> odlozene;
    std::vector<QString> nahrazene;
    // Puts the old files back; when even that fails, the failure says so.
    auto vratZpet = [&](const QString& text) {
        bool vraceno = true;
        for (const QString& soubor : nahrazene) data::odstranSoubor(vSlozce(cil, soubor));
        for (const QString& soubor : odlozene)
            vraceno = data::prejmenuj(zaloznaKopie(cil, soubor), vSlozce(cil, soubor)) == 0 && vraceno;
        odstranNoveKopie(cil, soubory);
        if (!vraceno)
            throw NahradaNedokoncena(
                (text + QStringLiteral(" Původní soubory se nepodařilo vrátit.")).toStdString());
        chyba(text);
    };
    for (const QString& soubor : soubory) {
        const QString puvodni = vSlozce(cil, soubor);
        data::odstranSoubor(zaloznaKopie(cil, soubor));
        const int odlozeni = data::prejmenuj(puvodni, zaloznaKopie(cil, soubor));
        if (odlozeni == ENOENT)
            continue;  // nothing to replace
        if (odlozeni)
            vratZpet(QStringLiteral("Soubor %1 nelze nahradit novou kopií.").arg(data::vUvozovkach(puvodni)));
        odlozene.push_back(soubor);
    }
    for (const QString& soubor : soubory) {
        if (data::prejmenuj(novaKopie(cil, soubor), vSlozce(cil, soubor)))
            vratZpet(QStringLiteral("Kopii souboru %1 nelze uložit pod jeho jménem.")
                         .arg(data::vUvozovkach(vSlozce(cil, soubor))));
        nahrazene.push_back(soubor);
    }
    for (const QString& soubor : odlozene) data::odstranSoubor(zaloznaKopie(cil, soubor));
    data::synchronizujAdresar(cil);
}

QString novaKopieSlozky(const QString& slozka) {
    const QFileInfo info(slozka);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".novy");
}

QString poznamkaZmeny(const QString& slozka) {
    const QFileInfo info(slozka);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".zmena");
}

namespace {

// A folder's identity: the device and the inode, which a rename keeps.
QString identita(const QString& slozka) {
    struct stat udaje {};
    if (::lstat(QFile::encodeName(slozka).constData(), &udaje) != 0 || !S_ISDIR(udaje.st_mode))
        return QString();
    return QStringLiteral("%1:%2").arg(udaje.st_dev).arg(udaje.st_ino);
}

const char* const druhy[] = {"ulozeni", "prepsani", "smazani"};

}  // namespace

QString pripravKopii(const QString& zdroj, const QString& slozka, const QStringList& soubory,
                     const Kopirovani& kopiruj) {
    const QString nova = novaKopieSlozky(slozka);
    data::odstranStrom(nova);
    if (data::vytvorAdresar(nova) != 0)
        chyba(QStringLiteral("Nepodařilo se vytvořit adresář %1.").arg(data::vUvozovkach(slozka)));
    for (const QString& soubor : soubory) {
        const QString kopie = vSlozce(nova, soubor);
        if (!kopieJeCela(data::souborTabulky(zdroj, soubor), kopie, kopiruj) ||
            data::synchronizujSoubor(kopie) != 0) {
            data::odstranStrom(nova);
            chyba(QStringLiteral("Soubor %1 se nepodařilo zkopírovat do adresáře %2.")
                      .arg(data::vUvozovkach(data::souborTabulky(zdroj, soubor)), data::vUvozovkach(slozka)));
        }
    }
    if (const int selhani = data::synchronizujAdresar(nova)) {
        data::odstranStrom(nova);
        chyba(QStringLiteral("Adresář %1 se nepodařilo zapsat: %2.")
                  .arg(data::vUvozovkach(slozka), data::duvodChyby(selhani)));
    }
    return identita(nova);
}

void zapisPoznamku(const QString& slozka, const PoznamkaZmeny& poznamka) {
    const QString text = QString::fromLatin1(druhy[static_cast<int>(poznamka.druh)]) + QLatin1Char('\n') +
                         poznamka.kopie + QLatin1Char('\n') + poznamka.jmeno;
    data::zapisCelySoubor(poznamkaZmeny(slozka), text.toUtf8());
}

std::optional<PoznamkaZmeny> prectiPoznamku(const QString& slozka) {
    QByteArray obsah;
    if (data::prectiSoubor(poznamkaZmeny(slozka), obsah) != 0)
        return std::nullopt;
    const QStringList radky = QString::fromUtf8(obsah).split(QLatin1Char('\n'));
    if (radky.size() < 3)
        return std::nullopt;
    for (int druh = 0; druh < 3; ++druh)
        if (radky[0] == QLatin1String(druhy[druh]))
            return PoznamkaZmeny{static_cast<DruhZmeny>(druh), radky[1],
                                 radky.mid(2).join(QLatin1Char('\n'))};
    return std::nullopt;
}

void prepniNaKopii(const QString& slozka) {
    const QString nova = novaKopieSlozky(slozka);
    const bool vymena = existuje(slozka);
    const auto prepni = [&] {
        return vymena ? data::vymen(nova, slozka) : data::prejmenujNovy(nova, slozka);
    };
    int selhani = prepni();
    // A switch that cannot be made durable is taken back (the same exchange, or the rename
    // the other way) and reported.
    if (!selhani && (selhani = data::synchronizujAdresar(data::slozkaSouboru(slozka))) != 0)
        vymena ? data::vymen(nova, slozka) : data::prejmenujNovy(slozka, nova);
    if (selhani)
        chyba(QStringLiteral("Adresář %1 nelze nahradit novou kopií: %2.")
                  .arg(data::vUvozovkach(slozka), data::duvodChyby(selhani)));
}

bool jePrepnuto(const QString& slozka, const PoznamkaZmeny& poznamka) {
    return !poznamka.kopie.isEmpty() && identita(slozka) == poznamka.kopie;
}

void odstranZbytek(const QString& cesta) {
    if (data::odstranSoubor(cesta) == EISDIR)
        data::odstranStrom(cesta);
}

void uklidZmenu(const QString& slozka) {
    if (data::odstranStrom(novaKopieSlozky(slozka)) == 0 && data::odstranSoubor(poznamkaZmeny(slozka)) == 0)
        data::synchronizujAdresar(data::slozkaSouboru(slozka));
}

}  // namespace saved
