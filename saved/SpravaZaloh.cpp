#include "SpravaZaloh.h"

#include "engine/Chyba.h"

#include <QDir>
#include <QFile>

namespace saved {

namespace {

namespace pa = data::poleAdresare;

const QString chybiSlozka = QStringLiteral(
    "Někdo se vrtal v adresáři, ve kterém je umístěn tento program a podařilo se mu smazat "
    "adresář s vaší zálohou, celá zálohou bude smazána  !!");
const QString prazdneJmeno = QStringLiteral("Nelze zadat prázdné jméno !!!");

QString nekompletni(const QString& jmeno) {
    return QStringLiteral("Záloha ") + jmeno + QStringLiteral(" není kompletní. Bude smazána !!!");
}

QString nelzeSmazatSlozku(const QString& cesta) {
    return QStringLiteral("Nepodařilo se smazat adresář ") + cesta +
           QStringLiteral(". Bude te ho muset smazat sám !!!");
}

QString nahrano(const QString& jmeno) {
    return QStringLiteral("Zaloha ") + jmeno + QStringLiteral(" byla nahrána.");
}

[[noreturn]] void chyba(const QString& text) { throw Chyba(text.toStdString()); }

// Runs `prikaz`; a failure is passed on with what it means for the user added to its text.
template <typename Prikaz>
void sDusledkem(const QString& dusledek, Prikaz&& prikaz) {
    try {
        prikaz();
    } catch (const Chyba& selhani) {
        chyba(QString::fromUtf8(selhani.what()) + QLatin1Char(' ') + dusledek);
    }
}

void overJmeno(const QString& jmeno, const QString& dusledek) {
    if (!data::lzeZakodovat(jmeno))
        chyba(QStringLiteral("Jméno %1 obsahuje znaky, které nelze uložit (mimo středoevropskou "
                             "znakovou sadu). ")
                  .arg(vUvozovkach(jmeno)) +
              dusledek);
}

}  // namespace

QString slozkaZalohy(const QString& pracovniAdresar, int cislo) {
    return QDir(pracovniAdresar).filePath(QStringLiteral("ZADANI_") + QString::number(cislo));
}

SpravaZaloh::SpravaZaloh(data::Uloziste& ulozisteZaloh, QChar oddelovacCesty,
                         Kopirovani kopirovani)
    : uloziste(ulozisteZaloh),
      adresar(ulozisteZaloh.Table5),
      soubory({ulozisteZaloh.Table1.definice().soubor, ulozisteZaloh.Table2.definice().soubor,
               ulozisteZaloh.Table3.definice().soubor}),
      oddelovac(oddelovacCesty),
      kopiruj(std::move(kopirovani)) {}

void SpravaZaloh::nastavHlaseni(Hlaseni noveHlaseni) {
    hlaseni = std::move(noveHlaseni);
}

int SpravaZaloh::uloz(const QString& jmeno) {
    const QString dusledek = QStringLiteral("Zadání nebylo uloženo.");
    overJmeno(jmeno, dusledek);

    const data::Tabulka::Zalozka zalozka = adresar.zapamatuj();
    adresar.posledni();
    const int cislo = adresar.cislo(pa::CISLO) + 1;  // 0 + 1 in an empty directory
    adresar.vratSe(zalozka);

    const QString slozka = slozkaZalohy(uloziste.PracovniAdresar, cislo);
    bool vytvorena = false;
    sDusledkem(dusledek, [&] {
        if (existuje(slozka))
            return;  // left behind by a delete that could not remove it: reused
        if (!QDir().mkdir(slozka))
            chyba(QStringLiteral("Nepodařilo se vytvořit adresář %1.").arg(vUvozovkach(slozka)));
        vytvorena = true;
    });
    sDusledkem(dusledek, [&] {
        try {
            kopirujZadani(uloziste.PracovniAdresar, slozka);
        } catch (const Chyba&) {
            if (vytvorena)
                QDir().rmdir(slozka);
            throw;
        }
    });

    adresar.pridej();
    adresar.nastav(pa::JMENO, jmeno);
    adresar.nastav(pa::CISLO, cislo);
    adresar.uloz();
    return cislo;
}

Vysledek SpravaZaloh::prepis(const QString& noveJmeno) {
    Vysledek vysledek;
    // Here a missing folder counts as an incomplete saved input.
    if (adresar.zadnyZaznam() || odstranBezSlozky(vysledek, nekompletni(jmenoVybrane())))
        return vysledek;
    if (noveJmeno.isEmpty()) {
        ohlas(vysledek, prazdneJmeno);
        return vysledek;
    }
    const QString dusledek =
        QStringLiteral("Záloha %1 zůstala beze změny.").arg(vUvozovkach(jmenoVybrane()));
    overJmeno(noveJmeno, dusledek);
    sDusledkem(dusledek, [&] { kopirujZadani(uloziste.PracovniAdresar, slozkaVybrane()); });
    adresar.uprav();
    adresar.nastav(pa::JMENO, noveJmeno);
    adresar.uloz();
    return vysledek;
}

Vysledek SpravaZaloh::smaz() {
    Vysledek vysledek;
    if (adresar.zadnyZaznam() || odstranBezSlozky(vysledek, chybiSlozka))
        return vysledek;
    odstranSlozku(vysledek);
    odstranVybrany(vysledek);
    return vysledek;
}

Vysledek SpravaZaloh::obnov() {
    Vysledek vysledek;
    if (adresar.zadnyZaznam() || odstranBezSlozky(vysledek, chybiSlozka))
        return vysledek;
    const QString dusledek = QStringLiteral("Současné zadání zůstalo beze změny.");
    const QString slozka = slozkaVybrane();
    bool kompletni = true;
    sDusledkem(dusledek, [&] {
        for (const QString& soubor : soubory)
            kompletni = kompletni && existuje(QDir(slozka).filePath(soubor));
    });
    if (!kompletni) {
        ohlas(vysledek, nekompletni(jmenoVybrane()));
        odstranSlozku(vysledek);
        odstranVybrany(vysledek);
        return vysledek;
    }
    sDusledkem(dusledek, [&] {
        overZalohu(slozka);
        kopirujZadani(slozka, uloziste.PracovniAdresar);
    });
    ohlas(vysledek, nahrano(jmenoVybrane()));
    return vysledek;
}

QString SpravaZaloh::jmenoVybrane() const {
    return adresar.text(pa::JMENO);
}

QString SpravaZaloh::slozkaVybrane() const {
    return slozkaZalohy(uloziste.PracovniAdresar, adresar.cislo(pa::CISLO));
}

QString SpravaZaloh::slozkaVeZprave() const {
    return uloziste.PracovniAdresar + oddelovac + QStringLiteral("ZADANI_") +
           QString::number(adresar.cislo(pa::CISLO));
}

void SpravaZaloh::ohlas(Vysledek& vysledek, const QString& zprava) {
    vysledek.zpravy << zprava;
    if (hlaseni)
        hlaseni(zprava);
}

// An entry whose folder has gone is dropped after the message.
bool SpravaZaloh::odstranBezSlozky(Vysledek& vysledek, const QString& zprava) {
    if (existuje(slozkaVybrane()))
        return false;
    ohlas(vysledek, zprava);
    odstranVybrany(vysledek);
    return true;
}

// Removes the entry's table files and its folder; a folder that still holds something
// else stays, and the message says so.
void SpravaZaloh::odstranSlozku(Vysledek& vysledek) {
    const QDir slozka(slozkaVybrane());
    for (const QString& soubor : soubory)
        QFile::remove(slozka.filePath(soubor));
    if (!QDir().rmdir(slozka.path()))
        ohlas(vysledek, nelzeSmazatSlozku(slozkaVeZprave()));
}

void SpravaZaloh::odstranVybrany(Vysledek& vysledek) {
    adresar.smaz();
    vysledek.zaznamOdstranen = true;
}

// The input tables are closed while their files are copied, so that everything posted is
// in the files, and are opened again whatever the copy came to. A source file removed or
// made unreadable while the program ran (the tables keep their records) is reported before
// anything is closed, so that the tables stay open rather than fail to open again.
void SpravaZaloh::kopirujZadani(const QString& zdroj, const QString& cil) {
    for (const QString& soubor : soubory) {
        const QString cesta = QDir(zdroj).filePath(soubor);
        if (!existuje(cesta))
            chyba(QStringLiteral("Soubor %1 chybí.").arg(vUvozovkach(cesta)));
        if (QFile zkouska(cesta); !zkouska.open(QIODevice::ReadOnly))
            chyba(QStringLiteral("Soubor %1 nelze přečíst.").arg(vUvozovkach(cesta)));
    }
    uloziste.zavriVstupni();
    try {
        nahradSoubory(zdroj, cil, soubory, kopiruj);
    } catch (const Chyba&) {
        uloziste.otevriVstupni();
        throw;
    }
    uloziste.otevriVstupni();
}

// Every saved table must open as a table of its kind before any current file is replaced.
void SpravaZaloh::overZalohu(const QString& slozka) const {
    for (const data::Tabulka* vstupni : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3}) {
        data::Tabulka zkouska(vstupni->definice());
        zkouska.otevri(QDir(slozka).filePath(vstupni->definice().soubor), data::Rezim::JenCteni);
    }
}

}  // namespace saved
