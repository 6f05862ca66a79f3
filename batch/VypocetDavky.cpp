#include "batch/VypocetDavky.h"

#include "batch/ZamkyVystupu.h"

#include "base/Chyba.h"
#include "calendar/PracovniCas.h"
#include "calendar/SouborKalendare.h"
#include "compute/PracovniListy.h"
#include "compute/Sestava.h"
#include "compute/StrankyListu.h"
#include "compute/TextovySoubor.h"
#include "compute/Vypocet.h"
#include "engine/Hodiny.h"
#include "data/soubory/Disk.h"
#include "data/ListZadani.h"
#include "data/Uloziste.h"
#include "data/ZadaniJobShop.h"
#include "data/ZapisTabulek.h"
#include "gantt/ObrazekDiagramu.h"
#include "gantt/StrankyDiagramu.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace batch {

namespace {

QString zUtf8(const std::string& text) { return QString::fromStdString(text); }

QString cestaVystupu(const VolbyVypoctu& volby, const QString& soubor) {
    return QDir(zUtf8(volby.vystup)).filePath(soubor);
}

void vyzadujSlozku(const QString& slozka, const QString& popis) {
    const QFileInfo udaje(slozka);
    if (udaje.exists() && !udaje.isDir())
        throw Chyba(
            (popis + QStringLiteral(" %1 nelze použít: není to adresář.").arg(data::vUvozovkach(slozka)))
                .toStdString());
    if (!udaje.isDir())
        throw Chyba((popis + QStringLiteral(" %1 neexistuje.").arg(data::vUvozovkach(slozka))).toStdString());
}

// The three input tables of the folder, opened shared and read only. The operations view
// does not follow the products cursor, as while the computation dialog is open.
void otevriVstup(data::Uloziste& uloziste, const QString& slozka) {
    vyzadujSlozku(slozka, QStringLiteral("Složka se zadáním"));
    uloziste.PracovniAdresar = QDir(slozka).absolutePath();
    uloziste.SledovatVyrobek = false;
    // A copy of the program that works in the folder holds it for itself: refused.
    uloziste.zamkniSlozku(uloziste.PracovniAdresar, data::Rezim::Sdilene);
    data::dokonciZapisTabulek(uloziste.PracovniAdresar);
    for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        tabulka->otevri(uloziste.cestaSouboru(*tabulka), data::Rezim::JenCteni);
}

// The outputs the options ask for, of the best schedule.
void zapisVystupy(const VolbyVypoctu& volby, const compute::VysledekVypoctu& vysledek,
                  const calendar::PracovniCas* kalendar) {
    if (volby.gantt) {
        const QString cesta = zUtf8(*volby.gantt);
        // A document by the name's ending, a picture otherwise.
        if (cesta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            gantt::ulozPdf(vysledek, cesta, kalendar);
        else
            gantt::ulozPng(vysledek, cesta, {}, gantt::meritkoPng, kalendar);
    }
    if (!volby.pracovniListy && !volby.rozvrhCsv)
        return;
    const compute::PracovniListy listy = compute::pracovniListy(vysledek);
    if (volby.pracovniListy)
        compute::ulozListyPdf(listy, zUtf8(*volby.pracovniListy), kalendar);
    if (volby.rozvrhCsv)
        compute::ulozRozvrhCsv(listy, zUtf8(*volby.rozvrhCsv), kalendar);
}

}  // namespace

void odmitniZavady(const VstupniTabulky& vstup, const QString& uvod) {
    if (const QStringList zavady = data::zavadyVstupu(vstup); !zavady.isEmpty())
        throw Chyba((uvod + zavady.join(QLatin1Char('\n'))).toStdString());
}

std::string souborPrubehu(const VolbyVypoctu& volby) {
    return cestaVystupu(volby, QStringLiteral("Prubeh.txt")).toStdString();
}

// An input given as values, written as the tables the editors would keep, in a folder of
// its own that lives as long as this object.
class DocasneTabulky {
public:
    explicit DocasneTabulky(const VstupniTabulky& vstup) {
        // The tables are only the way to compute on the input: its faults are the input's.
        odmitniZavady(vstup, QStringLiteral("Zadání nelze použít, porušuje pravidla editorů:\n"));
        if (!slozka_.isValid())
            throw Chyba("Nelze vytvořit dočasnou složku pro tabulky zadání.");
        data::zapisTabulky(vstup, slozka_.path());
    }
    QString cesta() const { return slozka_.path(); }

private:
    QTemporaryDir slozka_;
};

compute::VysledekVypoctu vypocitej(const VolbyVypoctu& volby, PozorovatelBehu& pozorovatel) {
    // An input that is no folder of tables is computed on as the tables it makes, read as
    // those of a folder, so that the model and the report come about in one way only.
    std::optional<DocasneTabulky> tabulky;
    if (!volby.zeSlozky())
        tabulky.emplace(nactiZadani(volby));
    data::Uloziste uloziste;
    otevriVstup(uloziste, tabulky ? tabulky->cesta() : zUtf8(volby.slozka));
    const compute::Vypocet vypocet(uloziste);
    if (vypocet.vstup().operace.empty())
        throw Chyba("Neexistují žádné operace, není co počítat !!");
    // A malformed calendar is refused before anything is written.
    std::optional<calendar::PracovniCas> kalendar;
    if (const std::optional<calendar::Kalendar> k = kalendarVolby(volby))
        kalendar.emplace(*k);

    compute::PozadavekBehu pozadavek{parametryBehu(volby), zUtf8(volby.textTeploty),
                                     zUtf8(volby.textIteraci)};
    pozadavek.parametry.CasStartu = systemoveHodiny().casDne();
    vypocet.overKriterium(pozadavek.parametry.Kriterium);

    // The dialog shows the input report when it opens and the progress window empties the
    // log when it is created; a run that finds nothing leaves both so.
    vyzadujSlozku(zUtf8(volby.vystup), QStringLiteral("Výstupní složka"));
    const ZamkyVystupu zamky(volby);
    const QString sestava = cestaVystupu(volby, QStringLiteral("vysledek.txt"));
    compute::zapisRadky(sestava, compute::radkySestavy(vypocet.zadani(), vypocet.jmena()));
    compute::vytvorPrazdny(zUtf8(souborPrubehu(volby)));

    const compute::VysledekVypoctu vysledek = vypocet.spust(pozadavek, pozorovatel);
    if (vysledek.nalezeno()) {
        compute::zapisRadky(sestava, compute::radkySestavy(vysledek));
        zapisVystupy(volby, vysledek, kalendar ? &*kalendar : nullptr);
    }
    return vysledek;
}

std::optional<calendar::Kalendar> kalendarVolby(const VolbyVypoctu& volby) {
    if (volby.kalendar)
        return calendar::nactiKalendar(zUtf8(*volby.kalendar));
    if (!volby.zeSlozky())
        return std::nullopt;
    return calendar::kalendarSlozky(zUtf8(volby.slozka));
}

VstupniTabulky nactiZadani(const VolbyVypoctu& volby) {
    if (volby.csv)
        return data::nactiSouborCsv(zUtf8(*volby.csv));
    if (volby.jssp)
        return data::nactiSouborJobShop(zUtf8(*volby.jssp));
    data::Uloziste uloziste;
    otevriVstup(uloziste, zUtf8(volby.slozka));
    return data::zTabulek(uloziste.Table1, uloziste.Table2, uloziste.Table3);
}

std::string radekVysledku(const compute::VysledekVypoctu& v) {
    return "nejlepsi=" + std::to_string(v.hodnota) + " kroky=" + std::to_string(v.pocetKroku) +
           " trvani=" + v.doba.toStdString() + (v.optimum ? " optimum" : "");
}

}  // namespace batch
