#include "fuzz/Vstupy.h"

#include "base/Chyba.h"
#include "batch/Volby.h"
#include "compute/PravidlaVypoctu.h"
#include "data/Csv.h"
#include "data/KontrolaVstupu.h"
#include "data/ListZadani.h"
#include "data/Tabulka.h"
#include "engine/BehVypoctu.h"
#include "engine/Hodnoceni.h"
#include "engine/Naplneni.h"
#include "tests/engine/podpora/CasDoslovne.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

namespace {

void over(bool podminka, const std::string& co) {
    if (!podminka)
        throw PorusenaPodminka(co);
}

// A refusal must say something.
void overZpravu(const Chyba& chyba) { over(std::strlen(chyba.what()) > 0, "a refusal without a message"); }

// ---- tables ----------------------------------------------------------------------------

// Table files are written to a folder in memory where there is one, for speed.
const QTemporaryDir& slozka() {
    static const QTemporaryDir docasna(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/koldrava-fuzz-XXXXXX"));
    return docasna;
}

void zapisSoubor(const QString& cesta, const std::uint8_t* data, std::size_t velikost) {
    QFile soubor(cesta);
    const bool zapsano =
        soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        soubor.write(reinterpret_cast<const char*>(data), qint64(velikost)) == qint64(velikost);
    if (!zapsano)
        throw std::runtime_error("the fuzz input cannot be written to " + cesta.toStdString());
}

using Radky = std::vector<QStringList>;

// Every visible record with every field as the grids show it.
Radky radky(const data::Tabulka& tabulka) {
    Radky vysledek;
    const int pocetPoli = static_cast<int>(tabulka.definice().pole.size());
    for (int r = 0; r < tabulka.pocetZaznamu(); ++r) {
        QStringList radek;
        for (int k = 1; k <= pocetPoli; ++k) radek << tabulka.textNaRadku(r, k);
        vysledek.push_back(radek);
    }
    return vysledek;
}

// Walking with first/next meets every visible record once, in the order of the rows.
void overProchazeni(data::Tabulka& tabulka) {
    int pocet = 0;
    for (tabulka.prvni(); !tabulka.jeKonec(); tabulka.dalsi()) {
        over(tabulka.aktualniRadek() == pocet, "walking the table skips or repeats a record");
        ++pocet;
    }
    over(pocet == tabulka.pocetZaznamu(), "walking the table does not meet every record");
}

// A filter on the first number field shows exactly the records holding the first record's value.
void overFiltr(data::Tabulka& tabulka, const Radky& vsechny) {
    const auto& pole = tabulka.definice().pole;
    const auto cislo = std::find_if(pole.begin(), pole.end(), [](const auto& p) { return p.cislo; });
    if (cislo == pole.end() || vsechny.empty())
        return;
    const int k = static_cast<int>(cislo - pole.begin());
    const QString hodnota = vsechny.front()[k];
    tabulka.zapniFiltr(true);
    tabulka.nastavFiltr(cislo->jmeno.toLower() + QLatin1Char('=') + hodnota);
    const auto shodnych =
        std::count_if(vsechny.begin(), vsechny.end(), [&](const QStringList& r) { return r[k] == hodnota; });
    over(tabulka.pocetZaznamu() == shodnych, "the filter shows other records than those it names");
    tabulka.zapniFiltr(false);
}

// Appends a record, changes the first, deletes it, and compares the file read again with
// what the table showed; then empties the table and reads it again.
void overZapis(const data::DefiniceTabulky& definice, const QString& cesta) {
    Radky ocekavane;
    {
        data::Tabulka tabulka(definice);
        tabulka.otevri(cesta, data::Rezim::Exkluzivni);
        tabulka.pridej();
        for (int k = 1; k <= static_cast<int>(definice.pole.size()); ++k) {
            if (definice.pole[k - 1].cislo)
                tabulka.nastav(k, 7);
            else
                tabulka.nastav(k, QStringLiteral("Žluťoučkýkůňúpělďábelskéódy"));
        }
        tabulka.uloz();
        tabulka.prvni();
        tabulka.uprav();
        tabulka.nastav(definice.pole[0].cislo ? 1 : 2, definice.pole[0].cislo ? 8 : 9);
        tabulka.uloz();
        tabulka.smaz();
        ocekavane = radky(tabulka);
    }
    data::Tabulka znovu(definice);
    znovu.otevri(cesta, data::Rezim::JenCteni);
    over(radky(znovu) == ocekavane, "the file read again differs from what the table showed");
    znovu.zavri();

    data::Tabulka prazdna(definice);
    prazdna.otevri(cesta, data::Rezim::Exkluzivni);
    prazdna.vyprazdni();
    prazdna.zavri();
    prazdna.otevri(cesta, data::Rezim::JenCteni);
    over(prazdna.zadnyZaznam(), "an emptied table still has records");
}

// ---- numbers ---------------------------------------------------------------------------

// A number read by a rule as one value: LLONG_MIN stands for "not a number".
constexpr long long zadne = LLONG_MIN;

long long hodnota(const std::optional<int>& cislo) { return cislo ? *cislo : zadne; }

// A plain reading of the rule: blanks, then a signed decimal or '$' and hex digits, whole,
// within 32 bits.
long long cisloPodlePravidla(const QString& text, bool hexadecimalni) {
    static const QRegularExpression desitkove(QStringLiteral("^ *([+-]?)([0-9]+)\\z"));
    static const QRegularExpression sestnactkove(QStringLiteral("^ *\\$([0-9A-Fa-f]+)\\z"));
    long long cislo = zadne;
    bool vRozsahu = false;
    if (const QRegularExpressionMatch m = desitkove.match(text); m.hasMatch()) {
        const unsigned long long velikost = m.captured(2).toULongLong(&vRozsahu);
        vRozsahu = vRozsahu && velikost <= 1ULL << 31;
        cislo = m.captured(1) == QLatin1String("-") ? -static_cast<long long>(velikost)
                                                    : static_cast<long long>(velikost);
        vRozsahu = vRozsahu && cislo <= INT_MAX;
    } else if (const QRegularExpressionMatch h = sestnactkove.match(text); hexadecimalni && h.hasMatch()) {
        const unsigned long long velikost = h.captured(1).toULongLong(&vRozsahu, 16);
        vRozsahu = vRozsahu && velikost <= INT_MAX;
        cislo = static_cast<long long>(velikost);
    }
    return vRozsahu ? cislo : zadne;
}

void overCislo(const QString& text) {
    const std::string popis = " for \"" + text.toStdString() + "\"";
    over(hodnota(data::prectiCislo(text)) == cisloPodlePravidla(text, true),
         "the editors' number rule reads otherwise than it says" + popis);
    const long long desitkove = cisloPodlePravidla(text, false);
    over(hodnota(compute::kladneCislo(text)) == (desitkove >= 1 ? desitkove : zadne),
         "the dialog's number rule reads otherwise than it says" + popis);
}

// The dialog's five edits: a message exactly when one is wrong; right ones are taken over,
// wrong ones leave their number as it was.
void overPetCisel(const QStringList& radky) {
    std::array<QString, 5> texty;
    for (std::size_t i = 0; i < texty.size() && i < std::size_t(radky.size()); ++i)
        texty[i] = radky[qsizetype(i)];
    constexpr std::int32_t puvodni = -7;
    compute::CislaVypoctu cisla{puvodni, puvodni, puvodni, puvodni, puvodni};
    const std::optional<QString> zprava = compute::prevedCisla(texty, cisla);
    const std::array<std::int32_t, 5> prevedena{cisla.PocetIteraci, cisla.Teplota, cisla.HledanyCas,
                                                cisla.DobaHledani, cisla.MaxKroku};
    bool vseSpravne = true;
    for (std::size_t i = 0; i < texty.size(); ++i) {
        const std::optional<std::int32_t> cislo = compute::kladneCislo(texty[i]);
        vseSpravne = vseSpravne && cislo.has_value();
        over(prevedena[i] == (cislo ? *cislo : puvodni), "the dialog takes over a wrong number");
    }
    over(zprava.has_value() != vseSpravne, "the dialog's message does not match its numbers");
}

// ---- batch options ---------------------------------------------------------------------

std::vector<std::string> argumenty(const std::uint8_t* data, std::size_t velikost) {
    std::vector<std::string> vysledek(1);
    for (std::size_t i = 0; i < velikost; ++i) {
        if (data[i] == 0)
            vysledek.emplace_back();
        else
            vysledek.back() += static_cast<char>(data[i]);
    }
    if (vysledek.size() == 1 && vysledek.front().empty())
        vysledek.clear();
    return vysledek;
}

template <class Hodnota, std::size_t N>
bool nabizi(const std::array<Hodnota, N>& nabidka, Hodnota hodnota) {
    return std::find(nabidka.begin(), nabidka.end(), hodnota) != nabidka.end();
}

// One of the values a choice offers, drawn by a byte.
template <class Hodnota, std::size_t N>
Hodnota vyber(const std::array<Hodnota, N>& nabidka, std::uint8_t bajt) {
    return nabidka[bajt % N];
}

void overVolby(const batch::VolbyVypoctu& v) {
    over(nabizi(NabidkaMetod, v.metoda), "an unknown method");
    over(nabizi(NabidkaFunkci, v.lokalniFunkce), "an unknown descent");
    over(nabizi(NabidkaSousedstvi, v.typSousedstvi), "an unknown neighbourhood");
    over(sousedstviPlati(v.typSousedstvi, v.metoda), "the critical blocks with another method");
    over(nabizi(NabidkaKriterii, v.kriterium), "an unknown objective");
    over(v.teplota >= 1 && v.iterace >= 1, "a temperature or iteration count below 1");
    for (const auto& cislo : {v.hledanyCas, v.dobaHledani, v.maxKroku})
        over(!cislo || *cislo >= 1, "a stop rule number below 1");
    over(compute::kladneCislo(QString::fromStdString(v.textTeploty)) == v.teplota &&
             compute::kladneCislo(QString::fromStdString(v.textIteraci)) == v.iterace,
         "the temperature or iterations as typed differ from the numbers");
    over(!v.vystup.empty(), "an empty output folder");
    over(!v.vsechnyMetody || (v.zapisovat && v.metoda == MetodaVypoctu::Tabu), "all methods without the log");

    const ParametryBehu p = batch::parametryBehu(v);
    over(p.PouzitMaxKroku || p.PouzitHledanyCas || p.PouzitDobuHledani, "a run without any stop rule");
}

// ---- input of the model ----------------------------------------------------------------

// Reads the bytes one by one; past the end every byte is 0.
class Bajty {
public:
    Bajty(const std::uint8_t* data, std::size_t velikost) : data_(data), velikost_(velikost) {}
    std::uint8_t dalsi() { return pozice_ < velikost_ ? data_[pozice_++] : 0; }
    // Mostly small numbers, so that ids meet and repeat; the top bytes give the extremes.
    std::int32_t cislo() {
        static constexpr std::array<std::int32_t, 8> krajni{INT_MIN, -1,    0,           9999,
                                                            10000,   65535, INT_MAX / 2, INT_MAX};
        const std::uint8_t b = dalsi();
        return b >= 0xF8 ? krajni[b - 0xF8] : b % 12;
    }

private:
    const std::uint8_t* data_;
    std::size_t velikost_;
    std::size_t pozice_ = 0;
};

VstupniTabulky tabulkyZBajtu(Bajty& b) {
    VstupniTabulky t;
    const int stroju = b.dalsi() % 9, vyrobku = b.dalsi() % 9, operaci = b.dalsi() % 25;
    for (int i = 0; i < stroju; ++i) t.stroje.push_back({b.cislo(), "stroj " + std::to_string(i), b.cislo()});
    for (int i = 0; i < vyrobku; ++i)
        t.vyrobky.push_back({b.cislo(), "výrobek " + std::to_string(i), b.cislo()});
    for (int i = 0; i < operaci; ++i) {
        RadekOperace op;
        op.IDO = b.cislo();
        op.IDM = b.cislo();
        op.IDV = b.cislo();
        op.CAS = b.cislo();
        op.JMENO = "operace " + std::to_string(i);
        op.IDO_Z_IDV = b.cislo();
        t.operace.push_back(op);
    }
    return t;
}

// The IDs of each queue, sorted: what no search may change.
std::vector<std::vector<std::int32_t>> obsahFront(const Rozvrh& rozvrh) {
    std::vector<std::vector<std::int32_t>> obsah;
    for (const FrontaStroje& fronta : rozvrh) {
        auto& ido = obsah.emplace_back();
        for (const TZaznamOperace& z : fronta) ido.push_back(z.IDO);
        std::sort(ido.begin(), ido.end());
    }
    return obsah;
}

void overModel(const VstupniTabulky& tabulky, const Rozvrh& zadani) {
    std::size_t zaznamu = 0;
    for (const FrontaStroje& fronta : zadani) zaznamu += fronta.size();
    over(zadani.size() == tabulky.stroje.size(), "not one queue per machine");
    over(zaznamu == tabulky.operace.size(), "an operation in no queue or in more than one");
}

void overVyhodnoceni(Rozvrh rozvrh, KriteriumVypoctu kriterium) {
    Rozvrh doslovne = rozvrh;
    Hodnotitel hodnotitel;
    over(hodnotitel.Cas(rozvrh, kriterium) == CasDoslovne(doslovne, kriterium),
         "the fast evaluation differs from the plain one");
}

// ---- sheets ----------------------------------------------------------------------------

// A record of one empty field and a blank record are the same text.
QList<QStringList> bezPrazdnychPoli(QList<QStringList> radky) {
    for (QStringList& radek : radky)
        if (radek == QStringList{QString()})
            radek.clear();
    return radky;
}

}  // namespace

void zkusTabulku(const std::uint8_t* data, std::size_t velikost) {
    const QString cesta = slozka().filePath(QStringLiteral("vstup.dbf"));
    const QString kopie = slozka().filePath(QStringLiteral("kopie.dbf"));
    zapisSoubor(cesta, data, velikost);
    for (const data::DefiniceTabulky* definice : {&data::tabulkaStroju(), &data::tabulkaVyrobku(),
                                                  &data::tabulkaOperaci(), &data::tabulkaAdresare()}) {
        data::Tabulka tabulka(*definice);
        try {
            tabulka.otevri(cesta, data::Rezim::JenCteni);
        } catch (const Chyba& chyba) {
            overZpravu(chyba);
            continue;
        }
        const Radky vsechny = radky(tabulka);
        overProchazeni(tabulka);
        overFiltr(tabulka, vsechny);
        tabulka.zavri();

        // A table that opens must also take changes.
        QFile::remove(kopie);
        if (!QFile::copy(cesta, kopie))
            throw std::runtime_error("the fuzz input cannot be copied");
        try {
            overZapis(*definice, kopie);
        } catch (const Chyba& chyba) {
            over(false, std::string("a table that opened refuses a change: ") + chyba.what());
        }
    }
}

void zkusCislo(const std::uint8_t* data, std::size_t velikost) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(velikost));
    overCislo(text);
    const QStringList radky = text.split(QLatin1Char('\n'));
    for (const QString& radek : radky) overCislo(radek);
    overPetCisel(radky);
}

void zkusVolby(const std::uint8_t* data, std::size_t velikost) {
    batch::VolbyVypoctu volby;
    try {
        volby = batch::prectiVolby(argumenty(data, velikost));
    } catch (const Chyba& chyba) {
        overZpravu(chyba);
        return;
    }
    overVolby(volby);
}

void zkusZadani(const std::uint8_t* data, std::size_t velikost) {
    Bajty bajty(data, velikost);
    const VstupniTabulky tabulky = tabulkyZBajtu(bajty);
    ParametryBehu p;
    p.ZvolenaMetoda = vyber(NabidkaMetod, bajty.dalsi());
    p.LokalniFunkce = vyber(NabidkaFunkci, bajty.dalsi());
    p.TypSousedstvi = vyber(NabidkaSousedstvi, bajty.dalsi());
    p.Kriterium = vyber(NabidkaKriterii, bajty.dalsi());
    // As the dialog does when the critical blocks do not go with the method.
    if (!sousedstviPlati(p.TypSousedstvi, p.ZvolenaMetoda))
        p.TypSousedstvi = Sousedstvi::VsechnyVetsi;
    p.Teplota = 100;
    p.PocetIteraci = 10;
    p.MaxKroku = 300;
    p.PouzitMaxKroku = true;
    p.semeno = 1;
    Rozvrh zadani;
    try {
        zadani = Naplneni_Zaklad(tabulky);
    } catch (const Chyba& chyba) {
        overZpravu(chyba);
        return;
    }
    overModel(tabulky, zadani);
    overVyhodnoceni(zadani, p.Kriterium);
    if (zadani.empty())
        return;  // nothing to run: the run refuses a problem without machines

    TichyPozorovatel pozorovatel;
    BehVypoctu beh(zadani, p, pozorovatel);
    beh.spust();
    if (beh.NejlepsiHodnota == -1)
        return;
    over(obsahFront(beh.Nejlepsi) == obsahFront(zadani), "the best schedule moved an operation");
    Rozvrh nejlepsi = beh.Nejlepsi;
    over(CasDoslovne(nejlepsi, p.Kriterium) == beh.NejlepsiHodnota,
         "the best value is not the value of the best schedule");
}

// What an input says apart from the order of its machines and of the products' operations
// among each other: the machines by name, and each product with its operations in order.
QStringList obsahVstupu(const VstupniTabulky& vstup) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    const QHash<std::int32_t, int> stroj = data::poradiId(vstup.stroje, &RadekStroje::IDM);
    QStringList stroje;
    for (const RadekStroje& s : vstup.stroje)
        stroje << text(s.JMENO) + QLatin1Char(';') + QString::number(s.SER_CAS);
    std::sort(stroje.begin(), stroje.end());
    QStringList obsah = stroje;
    for (const RadekVyrobku& v : vstup.vyrobky) {
        obsah << text(v.JMENO) + QLatin1Char(';') + QString::number(v.POC_VYR);
        for (const RadekOperace& o : vstup.operace)
            if (o.IDV == v.IDV)
                obsah << QLatin1Char(' ') + text(o.JMENO) + QLatin1Char(';') +
                             text(vstup.stroje[std::size_t(stroj.value(o.IDM))].JMENO) + QLatin1Char(';') +
                             QString::number(o.CAS);
    }
    return obsah;
}

void zkusCsv(const std::uint8_t* data, std::size_t velikost) {
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
    data::ZaznamyCsv zaznamy;
    try {
        zaznamy = data::prectiCsv(bajty);
    } catch (const Chyba& chyba) {
        overZpravu(chyba);
        return;
    }
    const QList<QStringList> znovu = data::prectiCsv(data::zapisCsv(zaznamy.radky)).radky;
    over(znovu == bezPrazdnychPoli(zaznamy.radky), "a sheet written and read again has other fields");

    // The records as a whole input: one that is taken in keeps every rule of the editors and
    // comes back the same from its own export.
    VstupniTabulky vstup;
    try {
        vstup = data::nactiList(zaznamy);
    } catch (const Chyba& chyba) {
        overZpravu(chyba);
        return;
    }
    over(data::zavadyVstupu(vstup).isEmpty(), "an input taken from a sheet breaks an editors' rule");
    over(data::nactiCsv(bajty) == vstup, "the file read record by record gives another input");
    const VstupniTabulky zpet = data::nactiCsv(data::csvZadani(vstup));
    over(obsahVstupu(zpet) == obsahVstupu(vstup), "an exported input reads back with other content");
    over(data::nactiCsv(data::csvZadani(zpet)) == zpet, "a second export reads back otherwise");
}

}  // namespace fuzz
