#include "batch/ZapisZadani.h"

#include "batch/UlozeniZadani.h"
#include "batch/VypocetDavky.h"

#include "base/Chyba.h"
#include "data/ListZadani.h"
#include "data/Uloziste.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/Disk.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace batch {

namespace {

QString zUtf8(const std::string& text) { return QString::fromStdString(text); }

// Tables written under a running copy of the program would replace its open input behind its
// back: the folder is held for itself while they are written, and the working folder above
// a saved input ZADANI_n is held too, as a copy working there holds its saved inputs.
void zapisTabulkyDo(const VstupniTabulky& vstup, const QString& slozka) {
    try {
        data::vytvorSlozku(slozka);
        const QString cesta = QDir(slozka).absolutePath();
        std::optional<data::ZamekSlozky> pracovni;
        static const QRegularExpression ulozene(QStringLiteral("^ZADANI_[0-9]+$"));
        if (ulozene.match(QFileInfo(cesta).fileName()).hasMatch())
            pracovni.emplace(data::slozkaSouboru(cesta), data::Rezim::Sdilene);
        const data::ZamekSlozky zamek(cesta, data::Rezim::Exkluzivni);
        data::zapisTabulky(vstup, slozka);
    } catch (const data::ZapisNedokoncen&) {
        throw;
    } catch (const Chyba& chyba) {
        throw Chyba(
            QStringLiteral("Tabulky zadání nelze zapsat do adresáře %1, zůstávají v něm beze změny:\n%2")
                .arg(data::vUvozovkach(slozka), QString::fromStdString(chyba.what()))
                .toStdString());
    }
}

void zapisList(const VstupniTabulky& vstup, const QString& soubor) {
    std::optional<data::ZamekSlozky> zamek;
    if (const QString slozka = data::slozkaSouboru(soubor); QFileInfo(slozka).isDir())
        zamek.emplace(slozka, data::Rezim::Sdilene);
    data::zapisSouborCsv(vstup, soubor);
}

}  // namespace

void zapisZadani(const VolbyVypoctu& volby) {
    const VstupniTabulky vstup = nactiZadani(volby);
    odmitniZavady(vstup, QStringLiteral("Zadání nelze zapsat, porušuje pravidla editorů:\n"));
    // Tables or a saved input without any operation would only replace an input by nothing.
    if ((volby.zapsatTabulky || volby.ulozitZadani) && vstup.operace.empty())
        throw Chyba(volby.zapsatTabulky ? "Zadání nemá žádnou operaci, tabulky se nezapíší."
                                        : "Zadání nemá žádnou operaci, neuloží se.");
    if (volby.zapsatTabulky)
        zapisTabulkyDo(vstup, zUtf8(*volby.zapsatTabulky));
    if (volby.zapsatCsv)
        zapisList(vstup, zUtf8(*volby.zapsatCsv));
    if (volby.ulozitZadani)
        ulozZadani(vstup, zUtf8(volby.vystup), zUtf8(*volby.ulozitZadani));
}

}  // namespace batch
