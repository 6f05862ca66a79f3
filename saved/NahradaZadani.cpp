#include "saved/NahradaZadani.h"

#include "base/Chyba.h"
#include "data/soubory/Disk.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/VedlejsiSoubory.h"

#include <QDir>
#include <QTemporaryDir>

namespace saved {

void nahradZadani(data::Uloziste& uloziste, const VstupniTabulky& vstup, const Kopirovani& kopiruj) {
    // Beside the tables, so that the copies stay on one file system.
    const QTemporaryDir nove(QDir(uloziste.PracovniAdresar).filePath(data::vzorNovehoZadani()));
    if (!nove.isValid())
        throw Chyba(QStringLiteral("V adresáři %1 nelze vytvořit dočasný adresář.")
                        .arg(data::vUvozovkach(uloziste.PracovniAdresar))
                        .toStdString());
    try {
        data::zapisTabulky(vstup, nove.path());
    } catch (const Chyba& chyba) {
        throw Chyba((QStringLiteral("Zadání nelze načíst, současné zadání zůstává beze změny:\n") +
                     QString::fromStdString(chyba.what()))
                        .toStdString());
    }

    QStringList soubory;
    for (const data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        soubory << tabulka->definice().soubor;
    uloziste.zavriVstupni();
    try {
        nahradSoubory(nove.path(), uloziste.PracovniAdresar, soubory, kopiruj);
    } catch (const Chyba&) {
        uloziste.otevriVstupni();
        throw;
    }
    uloziste.otevriVstupni();
}

}  // namespace saved
