#include "batch/UlozeniZadani.h"

#include "base/Chyba.h"
#include "data/Uloziste.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"
#include "saved/SpravaZaloh.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>

namespace batch {

namespace {

// A folder of new tables beside the saved inputs, so that they are copied on one file
// system; a start of the program removes it when a kill leaves it behind.
std::unique_ptr<QTemporaryDir> docasnaSlozka(const QString& pracovniAdresar) {
    errno = 0;
    auto slozka = std::make_unique<QTemporaryDir>(
        QDir(pracovniAdresar).filePath(QStringLiteral(".nove_zadani-XXXXXX")));
    if (!slozka->isValid()) {
        const int chyba = errno ? errno : EIO;  // of the folder's creation, the last call that failed
        throw data::ChybaSouboru(QStringLiteral("Do adresáře %1 nelze zapisovat: %2.")
                                     .arg(data::vUvozovkach(pracovniAdresar), data::duvodChyby(chyba)),
                                 chyba);
    }
    return slozka;
}

// A folder where the program has never run gets an empty directory table, whole.
void zajistiAdresar(const data::Uloziste& uloziste) {
    const QString adresar = uloziste.cestaSouboru(uloziste.Table5);
    if (QFileInfo::exists(adresar) || QFileInfo(adresar).isSymLink())
        return;
    const auto prazdny = docasnaSlozka(uloziste.PracovniAdresar);
    const QString sablona = QDir(prazdny->path()).filePath(uloziste.Table5.definice().soubor);
    data::vytvorPrazdnou(uloziste.Table5.definice(), sablona);
    data::kopirujCelouTabulku(sablona, adresar);
}

}  // namespace

int ulozZadani(const VstupniTabulky& vstup, const QString& pracovniAdresar, const QString& jmeno) {
    if (!QFileInfo(pracovniAdresar).isDir())
        throw Chyba(QStringLiteral("Pracovní složka %1 neexistuje nebo to není adresář.")
                        .arg(data::vUvozovkach(pracovniAdresar))
                        .toStdString());
    data::Uloziste uloziste;
    uloziste.PracovniAdresar = QDir(pracovniAdresar).absolutePath();
    uloziste.zamkniSlozku(uloziste.PracovniAdresar, data::Rezim::Exkluzivni);
    zajistiAdresar(uloziste);
    uloziste.Table5.otevri(uloziste.cestaSouboru(uloziste.Table5), data::Rezim::Sdilene);
    saved::SpravaZaloh sprava(uloziste, QLatin1Char('\\'));
    sprava.dokonciZmeny();  // as the program's start does, before the next number is taken

    const auto tabulky = docasnaSlozka(uloziste.PracovniAdresar);
    data::zapisTabulky(vstup, tabulky->path());
    return sprava.ulozZeSlozky(jmeno, tabulky->path());
}

}  // namespace batch
