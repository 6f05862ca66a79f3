#include "saved/SpravaZaloh.h"

#include "base/Chyba.h"

#include "data/soubory/Disk.h"
#include "data/ZapisTabulek.h"
#include "data/soubory/VedlejsiSoubory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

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

// Runs `prikaz`; a failure is passed on with what it means for the user added to its text.
template <typename Prikaz>
void sDusledkem(const QString& dusledek, Prikaz&& prikaz) {
    try {
        prikaz();
    } catch (const NahradaNedokoncena& selhani) {
        // The current files were replaced in part: the usual consequence would not be true.
        chyba(QString::fromUtf8(selhani.what()) +
              QStringLiteral(" Současné zadání zůstalo neúplné; příští spuštění programu ho vyprázdní."));
    } catch (const Chyba& selhani) {
        chyba(QString::fromUtf8(selhani.what()) + QLatin1Char(' ') + dusledek);
    }
}

void overJmeno(const QString& jmeno, const QString& dusledek) {
    if (!data::lzeZakodovat(jmeno))
        chyba(QStringLiteral("Jméno %1 obsahuje znaky, které nelze uložit (mimo středoevropskou "
                             "znakovou sadu). ")
                  .arg(data::vUvozovkach(jmeno)) +
              dusledek);
}

}  // namespace

QString slozkaZalohy(const QString& pracovniAdresar, int cislo) {
    return QDir(pracovniAdresar).filePath(QStringLiteral("ZADANI_") + QString::number(cislo));
}

SpravaZaloh::SpravaZaloh(data::Uloziste& ulozisteZaloh, QChar oddelovacCesty, Kopirovani kopirovani)
    : uloziste_(ulozisteZaloh),
      adresar_(ulozisteZaloh.Table5),
      soubory_({ulozisteZaloh.Table1.definice().soubor, ulozisteZaloh.Table2.definice().soubor,
                ulozisteZaloh.Table3.definice().soubor}),
      oddelovac_(oddelovacCesty),
      kopiruj_(std::move(kopirovani)) {}

void SpravaZaloh::nastavHlaseni(Hlaseni noveHlaseni) { hlaseni_ = std::move(noveHlaseni); }

int SpravaZaloh::uloz(const QString& jmeno) { return ulozZ(jmeno, std::nullopt); }

int SpravaZaloh::ulozZeSlozky(const QString& jmeno, const QString& zdroj) { return ulozZ(jmeno, zdroj); }

int SpravaZaloh::ulozZ(const QString& jmeno, const std::optional<QString>& zdroj) {
    const QString dusledek = QStringLiteral("Zadání nebylo uloženo.");
    overJmeno(jmeno, dusledek);

    const data::Tabulka::Zalozka zalozka = adresar_.zapamatuj();
    adresar_.posledni();
    const int cislo = adresar_.cislo(pa::CISLO) + 1;  // 0 + 1 in an empty directory
    adresar_.vratSe(zalozka);

    // A folder of that number left behind by a delete that could not remove it is replaced.
    const QString slozka = slozkaZalohy(uloziste_.PracovniAdresar, cislo);
    sDusledkem(dusledek, [&] {
        dokonciZmenu(cislo);
        zmenSlozku(slozka, DruhZmeny::Ulozeni, jmeno, zdroj);
    });
    try {
        pridejZaznam(cislo, jmeno);
    } catch (const Chyba&) {
        data::odstranStrom(slozka);  // the new copy, which no entry names
        uklidZmenu(slozka);
        throw;
    }
    uklidZmenu(slozka);
    return cislo;
}

Vysledek SpravaZaloh::prepis(const QString& noveJmeno) {
    Vysledek vysledek;
    // Here a missing folder counts as an incomplete saved input.
    if (!ustalVybrany() || odstranBezSlozky(vysledek, nekompletni(jmenoVybrane())))
        return vysledek;
    if (noveJmeno.isEmpty()) {
        ohlas(vysledek, prazdneJmeno);
        return vysledek;
    }
    const QString dusledek =
        QStringLiteral("Záloha %1 zůstala beze změny.").arg(data::vUvozovkach(jmenoVybrane()));
    overJmeno(noveJmeno, dusledek);
    const QString slozka = slozkaVybrane();
    sDusledkem(dusledek, [&] {
        // The old copy goes after the switch: a folder that cannot be read is refused first.
        for (const QString& soubor : soubory_) existuje(data::souborTabulky(slozka, soubor));
        zmenSlozku(slozka, DruhZmeny::Prepsani, noveJmeno);
    });
    try {
        adresar_.uprav();
        adresar_.nastav(pa::JMENO, noveJmeno);
        adresar_.uloz();
    } catch (const Chyba&) {
        // The old copy is exchanged back; when even that fails the note stays, and the next
        // start finishes the overwrite with the name.
        if (data::vymen(novaKopieSlozky(slozka), slozka) == 0)
            uklidZmenu(slozka);
        throw;
    }
    uklidZmenu(slozka);
    return vysledek;
}

// The note comes first: once anything of the folder has gone, the next start finishes the
// delete.
Vysledek SpravaZaloh::smaz() {
    Vysledek vysledek;
    if (!ustalVybrany() || odstranBezSlozky(vysledek, chybiSlozka))
        return vysledek;
    const QString slozka = slozkaVybrane();
    try {
        zapisPoznamku(slozka, {DruhZmeny::Smazani, QString(), jmenoVybrane()});
    } catch (const Chyba&) {
        data::odstranSoubor(poznamkaZmeny(slozka));  // the delete did not begin
        throw;
    }
    odstranSlozku(vysledek);
    odstranVybrany(vysledek);
    uklidZmenu(slozka);
    return vysledek;
}

Vysledek SpravaZaloh::obnov() {
    Vysledek vysledek;
    if (!ustalVybrany() || odstranBezSlozky(vysledek, chybiSlozka))
        return vysledek;
    const QString dusledek = QStringLiteral("Současné zadání zůstalo beze změny.");
    const QString slozka = slozkaVybrane();
    bool kompletni = true;
    sDusledkem(dusledek, [&] {
        // Tables that the batch program was writing into the folder when it was ended go in
        // whole first.
        data::dokonciZapisTabulek(slozka);
        for (const QString& soubor : soubory_)
            kompletni = kompletni && existuje(data::souborTabulky(slozka, soubor));
    });
    if (!kompletni) {
        ohlas(vysledek, nekompletni(jmenoVybrane()));
        odstranSlozku(vysledek);
        odstranVybrany(vysledek);
        return vysledek;
    }
    sDusledkem(dusledek, [&] {
        overZalohu(slozka);
        sZavrenymiTabulkami(slozka,
                            [&] { nahradSoubory(slozka, uloziste_.PracovniAdresar, soubory_, kopiruj_); });
    });
    ohlas(vysledek, nahrano(jmenoVybrane()));
    return vysledek;
}

// False when no entry is selected. Otherwise a change of the selected entry cut short is
// settled first, so that an incomplete folder is deleted only when nothing could bring it back.
bool SpravaZaloh::ustalVybrany() {
    if (adresar_.zadnyZaznam())
        return false;
    dokonciZmenu(adresar_.cislo(pa::CISLO));
    return true;
}

QString SpravaZaloh::jmenoVybrane() const { return adresar_.text(pa::JMENO); }

QString SpravaZaloh::slozkaVybrane() const {
    return slozkaZalohy(uloziste_.PracovniAdresar, adresar_.cislo(pa::CISLO));
}

QString SpravaZaloh::slozkaVeZprave() const {
    return uloziste_.PracovniAdresar + oddelovac_ + QStringLiteral("ZADANI_") +
           QString::number(adresar_.cislo(pa::CISLO));
}

void SpravaZaloh::ohlas(Vysledek& vysledek, const QString& zprava) {
    vysledek.zpravy << zprava;
    if (hlaseni_)
        hlaseni_(zprava);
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
    if (!odstranTabulkySlozky(slozkaVybrane()))
        ohlas(vysledek, nelzeSmazatSlozku(slozkaVeZprave()));
}

bool SpravaZaloh::odstranTabulkySlozky(const QString& slozka) const {
    for (const QString& soubor : soubory_) data::odstranSoubor(data::souborTabulky(slozka, soubor));
    return QDir().rmdir(slozka) || !existuje(slozka);
}

void SpravaZaloh::odstranVybrany(Vysledek& vysledek) {
    adresar_.smaz();
    vysledek.zaznamOdstranen = true;
}

void SpravaZaloh::pridejZaznam(int cislo, const QString& jmeno) {
    adresar_.pridej();
    adresar_.nastav(pa::JMENO, jmeno);
    adresar_.nastav(pa::CISLO, cislo);
    adresar_.uloz();
}

// The input tables are closed while `kopie` copies their files, so that everything posted
// is in the files, and are opened again whatever the copy came to. A source file removed or
// made unreadable while the program ran (the tables keep their records) is reported before
// anything is closed, so that the tables stay open rather than fail to open again.
void SpravaZaloh::sZavrenymiTabulkami(const QString& zdroj, const std::function<void()>& kopie) {
    for (const QString& soubor : soubory_) {
        const QString cesta = data::souborTabulky(zdroj, soubor);
        if (!existuje(cesta))
            chyba(QStringLiteral("Soubor %1 chybí.").arg(data::vUvozovkach(cesta)));
        if (QFile zkouska(cesta); !zkouska.open(QIODevice::ReadOnly))
            chyba(QStringLiteral("Soubor %1 nelze přečíst.").arg(data::vUvozovkach(cesta)));
    }
    uloziste_.zavriVstupni();
    try {
        kopie();
    } catch (const Chyba&) {
        // The copy's failure is the one to report; tables that cannot be opened again stay
        // closed, and the commands that need them say so.
        try {
            uloziste_.otevriVstupni();
        } catch (const Chyba&) {}
        throw;
    }
    uloziste_.otevriVstupni();
}

// A whole new copy of the current input, or of the tables of `zdroj`, for `slozka`; gives
// its identity.
QString SpravaZaloh::pripravZadani(const QString& slozka, const std::optional<QString>& zdroj) {
    if (zdroj)
        return pripravKopii(*zdroj, slozka, soubory_, kopiruj_);
    QString kopie;
    sZavrenymiTabulkami(uloziste_.PracovniAdresar,
                        [&] { kopie = pripravKopii(uloziste_.PracovniAdresar, slozka, soubory_, kopiruj_); });
    return kopie;
}

// A whole new copy of the current input, its note, and the switch to it. When one of them
// fails nothing has changed, and the copy and its note go; a switch that failed only to be
// taken back stands, and the change goes on as the next start would finish it.
void SpravaZaloh::zmenSlozku(const QString& slozka, DruhZmeny druh, const QString& jmeno,
                             const std::optional<QString>& zdroj) {
    const PoznamkaZmeny poznamka{druh, pripravZadani(slozka, zdroj), jmeno};
    try {
        zapisPoznamku(slozka, poznamka);
        prepniNaKopii(slozka);
    } catch (const Chyba&) {
        if (jePrepnuto(slozka, poznamka))
            return;
        uklidZmenu(slozka);
        throw;
    }
}

// Finishes a change of saved input n whose switch happened, or undoes one whose switch did
// not, so that the entry and its folder agree; then its new copy or old copy and its note go.
void SpravaZaloh::dokonciZmenu(int cislo) {
    const QString slozka = slozkaZalohy(uloziste_.PracovniAdresar, cislo);
    const std::optional<PoznamkaZmeny> poznamka = prectiPoznamku(slozka);
    if (!poznamka && !existuje(novaKopieSlozky(slozka)) && !existuje(poznamkaZmeny(slozka)))
        return;
    if (poznamka) {
        const data::Tabulka::Zalozka zalozka = adresar_.zapamatuj();
        const bool zaznam = adresar_.najdi(adresar_.definice().pole[pa::CISLO - 1].jmeno, cislo);
        switch (poznamka->druh) {
        case DruhZmeny::Ulozeni:
            if (!zaznam && jePrepnuto(slozka, *poznamka))
                pridejZaznam(cislo, poznamka->jmeno);
            break;
        case DruhZmeny::Prepsani:
            if (zaznam && jePrepnuto(slozka, *poznamka)) {
                adresar_.uprav();
                adresar_.nastav(pa::JMENO, poznamka->jmeno);
                adresar_.uloz();
            }
            break;
        case DruhZmeny::Smazani:
            odstranTabulkySlozky(slozka);
            if (zaznam)
                adresar_.smaz();
            break;
        }
        adresar_.vratSe(zalozka);
    }
    uklidZmenu(slozka);
}

void SpravaZaloh::dokonciZmeny() {
    const QDir pracovni(uloziste_.PracovniAdresar);
    static const QRegularExpression zmena(QStringLiteral("^\\.ZADANI_(\\d+)\\.(novy|zmena)$"));
    QSet<int> cisla;
    for (const QString& jmeno :
         pracovni.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (const QRegularExpressionMatch shoda = zmena.match(jmeno); shoda.hasMatch())
            cisla.insert(shoda.captured(1).toInt());
        else if (data::jeVedlejsiSoubor(jmeno))
            odstranZbytek(pracovni.filePath(jmeno));
    }
    QList<int> poradi = cisla.values();
    std::sort(poradi.begin(), poradi.end());
    for (int cislo : poradi) dokonciZmenu(cislo);
}

// Every saved table must open as a table of its kind before any current file is replaced.
void SpravaZaloh::overZalohu(const QString& slozka) const {
    for (const data::Tabulka* vstupni : {&uloziste_.Table1, &uloziste_.Table2, &uloziste_.Table3}) {
        data::Tabulka zkouska(vstupni->definice());
        zkouska.otevri(data::souborTabulky(slozka, vstupni->definice().soubor), data::Rezim::JenCteni);
    }
}

}  // namespace saved
