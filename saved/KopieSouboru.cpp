#include "KopieSouboru.h"

#include "engine/Chyba.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>
#include <vector>

namespace saved {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void chyba(const QString& text) { throw Chyba(text.toStdString()); }

fs::path cestaFs(const QString& cesta) { return fs::path(cesta.toStdU16String()); }

QString vSlozce(const QString& slozka, const QString& soubor) {
    return QDir(slozka).filePath(soubor);
}

// The new copy and the backup of a file wait beside it under names that keep the ".dbf"
// ending, so that they can be opened as tables themselves.
QString novaKopie(const QString& slozka, const QString& soubor) {
    return vSlozce(slozka, QStringLiteral(".novy_") + soubor);
}

QString zaloznaKopie(const QString& slozka, const QString& soubor) {
    return vSlozce(slozka, QStringLiteral(".stary_") + soubor);
}

std::error_code prejmenuj(const QString& z, const QString& na) {
    std::error_code chybaFs;
    fs::rename(cestaFs(z), cestaFs(na), chybaFs);
    return chybaFs;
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
    for (const QString& soubor : soubory)
        QFile::remove(novaKopie(cil, soubor));
}

}  // namespace

bool kopirujSoubor(const QString& zdroj, const QString& cil) {
    return QFile::copy(zdroj, cil);
}

bool existuje(const QString& cesta) {
    std::error_code chybaFs;
    const fs::file_status stav = fs::status(cestaFs(cesta), chybaFs);
    if (chybaFs && chybaFs != std::errc::no_such_file_or_directory)
        chyba(QStringLiteral("Nelze zjistit, zda existuje %1: %2.")
                  .arg(vUvozovkach(cesta),
                       chybaFs == std::errc::permission_denied
                           ? QStringLiteral("chybí oprávnění ke čtení adresáře")
                           : QString::fromStdString(chybaFs.message())));
    return fs::exists(stav);
}

void nahradSoubory(const QString& zdroj, const QString& cil, const QStringList& soubory,
                   const Kopirovani& kopiruj) {
    for (const QString& soubor : soubory) {
        const QString kopie = novaKopie(cil, soubor);
        QFile::remove(kopie);  // left over from an interrupted earlier copy
        if (!kopieJeCela(vSlozce(zdroj, soubor), kopie, kopiruj)) {
            odstranNoveKopie(cil, soubory);
            chyba(QStringLiteral("Soubor %1 se nepodařilo zkopírovat do adresáře %2.")
                      .arg(vUvozovkach(vSlozce(zdroj, soubor)), vUvozovkach(cil)));
        }
    }

    // Every copy is whole: the old files step aside, the copies take their names.
    std::vector<QString> odlozene;
    std::vector<QString> nahrazene;
    auto vratZpet = [&] {
        for (const QString& soubor : nahrazene)
            QFile::remove(vSlozce(cil, soubor));
        for (const QString& soubor : odlozene)
            prejmenuj(zaloznaKopie(cil, soubor), vSlozce(cil, soubor));
        odstranNoveKopie(cil, soubory);
    };
    for (const QString& soubor : soubory) {
        const QString puvodni = vSlozce(cil, soubor);
        QFile::remove(zaloznaKopie(cil, soubor));
        const std::error_code odlozeni = prejmenuj(puvodni, zaloznaKopie(cil, soubor));
        if (odlozeni == std::errc::no_such_file_or_directory)
            continue;  // nothing to replace
        if (odlozeni) {
            vratZpet();
            chyba(QStringLiteral("Soubor %1 nelze nahradit novou kopií.").arg(vUvozovkach(puvodni)));
        }
        odlozene.push_back(soubor);
    }
    for (const QString& soubor : soubory) {
        if (prejmenuj(novaKopie(cil, soubor), vSlozce(cil, soubor))) {
            vratZpet();
            chyba(QStringLiteral("Kopii souboru %1 nelze uložit pod jeho jménem.")
                      .arg(vUvozovkach(vSlozce(cil, soubor))));
        }
        nahrazene.push_back(soubor);
    }
    for (const QString& soubor : odlozene)
        QFile::remove(zaloznaKopie(cil, soubor));
}

QString vUvozovkach(const QString& cesta) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(cesta));
}

}  // namespace saved
