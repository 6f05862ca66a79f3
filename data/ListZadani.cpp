#include "data/ListZadani.h"

#include "base/Chyba.h"
#include "data/Csv.h"
#include "data/KontrolaVstupu.h"
#include "data/soubory/CelySoubor.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace data {

namespace {

enum Sloupec { Vyrobek, PocetKusu, Poradi, Operace, Stroj, SerizovaciCas, CasNaKus, pocetSloupcu };

constexpr int nejviceZavad = 20;

bool jeOddeleniTisicu(QChar znak) {
    return znak == QLatin1Char(' ') || znak == QChar(0x00A0) || znak == QChar(0x202F);
}

// A number cell as a spreadsheet writes it: decimal digits, in groups of three after the
// first (of one to three) when a blank or a no-break space parts them, blanks around them;
// a minus in front makes it negative (and below every limit). Nothing else is a number.
// A value of more digits than any limit is held as the largest one.
struct CisloBunky {
    enum { Chybi, NeniCislo, Cislo } druh;
    int hodnota = 0;
};

CisloBunky prectiCisloBunky(QStringView bunka) {
    QStringView text = bunka.trimmed();
    if (text.isEmpty())
        return {CisloBunky::Chybi};
    const bool zaporne = text.front() == QLatin1Char('-');
    if (zaporne)
        text = text.sliced(1);
    long long hodnota = 0;
    int veSkupine = 0;  // digits since the last separator
    bool skupiny = false;
    for (const QChar znak : text) {
        if (znak >= QLatin1Char('0') && znak <= QLatin1Char('9')) {
            hodnota = std::min(hodnota * 10 + (znak.unicode() - u'0'), 1LL + INT_MAX);
            ++veSkupine;
        } else if (jeOddeleniTisicu(znak) && veSkupine > 0 && veSkupine <= 3 &&
                   (!skupiny || veSkupine == 3)) {
            skupiny = true;
            veSkupine = 0;
        } else {
            return {CisloBunky::NeniCislo};
        }
    }
    if (veSkupine == 0 || (skupiny && veSkupine != 3))
        return {CisloBunky::NeniCislo};
    return {CisloBunky::Cislo, int(std::clamp(zaporne ? -hodnota : hodnota, 0LL + INT_MIN, 0LL + INT_MAX))};
}

struct Polozka {  // a machine or a product as the sheet names it
    QString jmeno;
    int radek;                 // the row where it first appears
    std::optional<int> cislo;  // setup time or piece count, once a row gives it
    int radekCisla = 0;
    bool cisloUvedeno = false;  // a row gives one, valid or not
};

struct Radek {  // an operation
    int radek;
    int vyrobek;
    int stroj;  // -1 when the row names none that is valid (and the sheet is refused)
    QString jmeno;
    int cas;
    std::optional<int> poradi;
};

// Names that the sheet compares: whole, and without regard to letter case.
template <typename Hodnota>
using PodleJmena = QHash<QString, Hodnota>;

QString klicJmena(const QString& jmeno) { return jmeno.toCaseFolded(); }

// The sheet read record by record: the header first, which places the columns, then every
// row; faults are collected and the input handed back only when there is none.
class Cteni {
public:
    void zaznam(const QStringList& pole, int radek);
    VstupniTabulky vysledek();

private:
    QString bunka(int sloupec) const {
        const qsizetype misto = mista_[std::size_t(sloupec)];
        return misto < pole_->size() ? (*pole_)[misto] : QString();
    }
    bool prazdna(int sloupec) const { return bunka(sloupec).trimmed().isEmpty(); }

    void zavada(int radek, int sloupec, const QString& pravidlo) {
        if (zavady_.size() < nejviceZavad)
            zavady_ << QStringLiteral("Řádek %1, sloupec %2 (%3): %4")
                           .arg(radek)
                           .arg(pismenoSloupce(int(mista_[std::size_t(sloupec)])), hlavickaListu()[sloupec],
                                pravidlo);
        ++pocetZavad_;
    }

    void hlavicka(const QStringList& pole, int radek);
    std::optional<QString> jmeno(int sloupec, const DefiniceTabulky& tabulka);
    std::optional<int> cislo(int sloupec, int nejmensi);
    std::optional<int> polozka(int sloupecJmena, int sloupecCisla, const DefiniceTabulky& tabulka,
                               const QString& druh, std::vector<Polozka>& polozky,
                               PodleJmena<int>& podleJmena);
    void radekListu();
    void overCisla(const std::vector<Polozka>& polozky, int sloupec, const QString& chybi);
    void overJmenaOperaci(const std::vector<std::size_t>& mista);
    std::vector<RadekOperace> operaceVPoradi();

    const QStringList* pole_ = nullptr;            // the record being read
    int radek_ = 0;                                // its row
    std::optional<int> radekHlavicky_;             // the header's row once it is read
    int prvniRadek_ = 0;                           // the row of the first record
    bool prazdnaHlavicka_ = false;                 // the first record is blank
    std::array<qsizetype, pocetSloupcu> mista_{};  // the position of each column in a record
    QStringList zavady_;
    int pocetZavad_ = 0;
    std::vector<Polozka> stroje_, vyrobky_;
    PodleJmena<int> strojePodleJmena_, vyrobkyPodleJmena_;
    std::vector<Radek> operace_;
};

bool jePrazdny(const QStringList& pole) {
    return std::all_of(pole.begin(), pole.end(), [](const QString& b) { return b.trimmed().isEmpty(); });
}

void Cteni::zaznam(const QStringList& pole, int radek) {
    if (!radekHlavicky_ && !prazdnaHlavicka_) {
        prvniRadek_ = radek;
        if (jePrazdny(pole))
            prazdnaHlavicka_ = true;
        else
            hlavicka(pole, radek);
        return;
    }
    if (jePrazdny(pole))
        return;
    if (prazdnaHlavicka_)  // a record below a blank first one: the header is missing
        hlavicka({}, prvniRadek_);
    pole_ = &pole;
    radek_ = radek;
    radekListu();
    pole_ = nullptr;
}

// The columns are found by their names in the header, in any order, without regard to letter
// case and surrounding blanks; other columns are left out.
void Cteni::hlavicka(const QStringList& pole, int radek) {
    const QString uvod = QStringLiteral("Řádek %1: ").arg(radek);
    mista_.fill(-1);
    for (qsizetype i = 0; i < pole.size(); ++i) {
        const QString nazev = pole[i].normalized(QString::NormalizationForm_C).trimmed();
        for (int s = 0; s < pocetSloupcu; ++s) {
            if (nazev.compare(hlavickaListu()[s], Qt::CaseInsensitive) != 0)
                continue;
            if (mista_[std::size_t(s)] >= 0)
                throw Chyba((uvod + QStringLiteral("sloupec „%1“ je v záhlaví dvakrát (sloupce %2 a %3)")
                                        .arg(hlavickaListu()[s], pismenoSloupce(int(mista_[std::size_t(s)])),
                                             pismenoSloupce(int(i))))
                                .toStdString());
            mista_[std::size_t(s)] = i;
        }
    }
    QStringList chybi;
    for (int s = 0; s < pocetSloupcu; ++s)
        if (mista_[std::size_t(s)] < 0)
            chybi << QStringLiteral("„%1“").arg(hlavickaListu()[s]);
    if (!chybi.isEmpty())
        throw Chyba((uvod +
                     (chybi.size() == 1 ? QStringLiteral("v záhlaví chybí sloupec ")
                                        : QStringLiteral("v záhlaví chybí sloupce ")) +
                     chybi.join(QStringLiteral(", ")))
                        .toStdString());
    radekHlavicky_ = radek;
}

std::optional<QString> Cteni::jmeno(int sloupec, const DefiniceTabulky& tabulka) {
    const QString jmeno = posudJmeno(bunka(sloupec), INT_MAX).jmeno;
    if (const QString pravidlo = porusenePravidloJmena(jmeno, sirkaJmena(tabulka)); !pravidlo.isEmpty()) {
        zavada(radek_, sloupec, pravidlo);
        return std::nullopt;
    }
    return jmeno;
}

std::optional<int> Cteni::cislo(int sloupec, int nejmensi) {
    const CisloBunky cislo = prectiCisloBunky(bunka(sloupec));
    const QString pravidlo = cislo.druh == CisloBunky::Chybi ? QStringLiteral("číslo chybí")
                             : cislo.druh == CisloBunky::NeniCislo
                                 ? QStringLiteral("není celé číslo")
                                 : porusenePravidloCisla(cislo.hodnota, nejmensi, nejvyssiCislo);
    if (!pravidlo.isEmpty()) {
        zavada(radek_, sloupec, pravidlo);
        return std::nullopt;
    }
    return cislo.hodnota;
}

// The machine or product the row names, taken on at its first row; its number where the
// row gives one, which must agree with a number an earlier row gave. A name that differs
// from an earlier one only in letter case is refused: it would make a second machine.
std::optional<int> Cteni::polozka(int sloupecJmena, int sloupecCisla, const DefiniceTabulky& tabulka,
                                  const QString& druh, std::vector<Polozka>& polozky,
                                  PodleJmena<int>& podleJmena) {
    const std::optional<QString> nazev = jmeno(sloupecJmena, tabulka);
    const bool maCislo = !prazdna(sloupecCisla);
    const std::optional<int> hodnota =
        maCislo ? cislo(sloupecCisla, sloupecCisla == PocetKusu ? nejmensiPocetKusu : nejmensiSerizovaciCas)
                : std::nullopt;
    if (!nazev)
        return std::nullopt;
    auto nalezena = podleJmena.constFind(klicJmena(*nazev));
    if (nalezena == podleJmena.constEnd()) {
        nalezena = podleJmena.insert(klicJmena(*nazev), int(polozky.size()));
        polozky.push_back({*nazev, radek_, std::nullopt, 0, false});
    }
    Polozka& p = polozky[std::size_t(*nalezena)];
    if (p.jmeno != *nazev) {
        zavada(radek_, sloupecJmena,
               QStringLiteral("jméno se liší jen velikostí písmen od jména „%1“ na řádku %2")
                   .arg(p.jmeno)
                   .arg(p.radek));
        return std::nullopt;
    }
    p.cisloUvedeno = p.cisloUvedeno || maCislo;
    if (hodnota && p.cislo && *hodnota != *p.cislo)
        zavada(radek_, sloupecCisla,
               QStringLiteral("%1 „%2“ má na řádku %3 %4 %5")
                   .arg(druh, p.jmeno)
                   .arg(p.radekCisla)
                   .arg(hlavickaListu()[sloupecCisla].toLower())
                   .arg(*p.cislo));
    else if (hodnota && !p.cislo) {
        p.cislo = hodnota;
        p.radekCisla = radek_;
    }
    return *nalezena;
}

void Cteni::radekListu() {
    const bool operace = !prazdna(Poradi) || !prazdna(Operace) || !prazdna(CasNaKus);
    std::optional<int> vyrobek, stroj;
    if (operace || !prazdna(Vyrobek) || !prazdna(PocetKusu))
        vyrobek = polozka(Vyrobek, PocetKusu, tabulkaVyrobku(), QStringLiteral("výrobek"), vyrobky_,
                          vyrobkyPodleJmena_);
    if (operace || !prazdna(Stroj) || !prazdna(SerizovaciCas))
        stroj = polozka(Stroj, SerizovaciCas, tabulkaStroju(), QStringLiteral("stroj"), stroje_,
                        strojePodleJmena_);
    if (!operace)
        return;
    const std::optional<int> poradi = prazdna(Poradi) ? std::nullopt : cislo(Poradi, 1);
    const std::optional<QString> nazev = jmeno(Operace, tabulkaOperaci());
    const std::optional<int> cas = cislo(CasNaKus, nejmensiCasNaKus);
    // Kept also without a valid machine or time, for the checks among the product's operations.
    if (vyrobek && nazev)
        operace_.push_back({radek_, *vyrobek, stroj.value_or(-1), *nazev, cas.value_or(0), poradi});
}

void Cteni::overCisla(const std::vector<Polozka>& polozky, int sloupec, const QString& chybi) {
    for (const Polozka& p : polozky)
        if (!p.cisloUvedeno)
            zavada(p.radek, sloupec, chybi.arg(p.jmeno));
}

// A product's operations in row order: a name that an earlier one has, or that differs from
// it only in letter case, is a fault.
void Cteni::overJmenaOperaci(const std::vector<std::size_t>& mista) {
    PodleJmena<std::size_t> podleJmena;
    for (std::size_t i : mista) {
        const Radek& o = operace_[i];
        const QString klic = klicJmena(o.jmeno);
        const auto jina = podleJmena.constFind(klic);
        if (jina == podleJmena.constEnd()) {
            podleJmena.insert(klic, i);
            continue;
        }
        const Radek& p = operace_[*jina];
        zavada(o.radek, Operace,
               p.jmeno == o.jmeno
                   ? QStringLiteral("výrobek má už operaci téhož jména na řádku %1").arg(p.radek)
                   : QStringLiteral("jméno se liší jen velikostí písmen od operace výrobku „%1“ na řádku %2")
                         .arg(p.jmeno)
                         .arg(p.radek));
    }
}

// The operations in row order, each product's taking the places of its rows in the order
// of their "Pořadí", so that order numbers 1..k run in record order as the editors keep them.
std::vector<RadekOperace> Cteni::operaceVPoradi() {
    std::vector<std::vector<std::size_t>> mistaVyrobku(vyrobky_.size());
    for (std::size_t i = 0; i < operace_.size(); ++i)
        mistaVyrobku[std::size_t(operace_[i].vyrobek)].push_back(i);
    std::vector<RadekOperace> vysledek(operace_.size());
    for (const std::vector<std::size_t>& mista : mistaVyrobku) {
        overJmenaOperaci(mista);
        const auto sPoradim = std::count_if(mista.begin(), mista.end(),
                                            [&](std::size_t i) { return operace_[i].poradi.has_value(); });
        std::vector<std::size_t> poradi = mista;
        if (sPoradim > 0) {
            QHash<int, int> radekPoradi;
            for (std::size_t i : mista) {
                const Radek& o = operace_[i];
                if (!o.poradi)
                    zavada(o.radek, Poradi, QStringLiteral("pořadí chybí, jiné operace výrobku ho mají"));
                else if (radekPoradi.contains(*o.poradi))
                    zavada(o.radek, Poradi,
                           QStringLiteral("stejné pořadí má operace výrobku na řádku %1")
                               .arg(radekPoradi.value(*o.poradi)));
                else
                    radekPoradi.insert(*o.poradi, o.radek);
            }
            std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
                return operace_[a].poradi.value_or(0) < operace_[b].poradi.value_or(0);
            });
        }
        for (std::size_t k = 0; k < mista.size(); ++k) {
            const Radek& o = operace_[poradi[k]];
            // Ids as the editors give them: operations numbered in row order, each product's in its order.
            vysledek[mista[k]] = {
                std::int32_t(mista[k]) + 1, o.stroj + 1,         o.vyrobek + 1, o.cas,
                o.jmeno.toStdString(),      std::int32_t(k) + 1,
            };
        }
    }
    return vysledek;
}

VstupniTabulky Cteni::vysledek() {
    if (!radekHlavicky_)
        throw Chyba("Soubor je prázdný.");
    overCisla(vyrobky_, PocetKusu, QStringLiteral("počet kusů výrobku „%1“ není uveden na žádném řádku"));
    overCisla(stroje_, SerizovaciCas,
              QStringLiteral("seřizovací čas stroje „%1“ není uveden na žádném řádku"));
    VstupniTabulky vstup;
    vstup.operace = operaceVPoradi();
    if (pocetZavad_ > 0) {
        QString text = zavady_.join(QLatin1Char('\n'));
        if (pocetZavad_ > zavady_.size())
            text += QStringLiteral("\nA dalších chyb: %1.").arg(pocetZavad_ - zavady_.size());
        throw Chyba(text.toStdString());
    }
    for (const Polozka& s : stroje_)
        vstup.stroje.push_back({std::int32_t(vstup.stroje.size()) + 1, s.jmeno.toStdString(), *s.cislo});
    for (const Polozka& v : vyrobky_)
        vstup.vyrobky.push_back({std::int32_t(vstup.vyrobky.size()) + 1, v.jmeno.toStdString(), *v.cislo});
    return vstup;
}

}  // namespace

const QStringList& hlavickaListu() {
    static const QStringList hlavicka{QStringLiteral("Výrobek"),   QStringLiteral("Počet kusů"),
                                      QStringLiteral("Pořadí"),    QStringLiteral("Operace"),
                                      QStringLiteral("Stroj"),     QStringLiteral("Seřizovací čas"),
                                      QStringLiteral("Čas na kus")};
    return hlavicka;
}

void radkyListu(const VstupniTabulky& vstup, const std::function<void(const QStringList& radek)>& radek) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    radek(hlavickaListu());
    for (const RadekStroje& stroj : vstup.stroje)
        radek({{}, {}, {}, {}, text(stroj.JMENO), QString::number(stroj.SER_CAS), {}});
    for (const RadekVyrobku& vyrobek : vstup.vyrobky)
        radek({text(vyrobek.JMENO), QString::number(vyrobek.POC_VYR), {}, {}, {}, {}, {}});
    const QHash<std::int32_t, int> stroje = poradiId(vstup.stroje, &RadekStroje::IDM);
    const QHash<std::int32_t, int> vyrobky = poradiId(vstup.vyrobky, &RadekVyrobku::IDV);
    std::vector<int> poradi(vstup.vyrobky.size(), 0);
    for (const RadekOperace& o : vstup.operace) {
        if (!vyrobky.contains(o.IDV) || !stroje.contains(o.IDM))
            continue;
        const auto v = std::size_t(vyrobky.value(o.IDV));
        const RadekVyrobku& vyrobek = vstup.vyrobky[v];
        const RadekStroje& stroj = vstup.stroje[std::size_t(stroje.value(o.IDM))];
        radek({text(vyrobek.JMENO), QString::number(vyrobek.POC_VYR), QString::number(++poradi[v]),
               text(o.JMENO), text(stroj.JMENO), QString::number(stroj.SER_CAS), QString::number(o.CAS)});
    }
}
VstupniTabulky nactiList(const ZaznamyCsv& list) {
    Cteni cteni;
    for (qsizetype r = 0; r < list.radky.size(); ++r)
        cteni.zaznam(list.radky[r], int(r) + 1 + list.vynechaneRadky);
    return cteni.vysledek();
}

VstupniTabulky nactiCsv(const QByteArray& bajty) {
    CteniCsv csv(bajty);
    Cteni cteni;
    QStringList pole;
    while (csv.dalsi(pole)) cteni.zaznam(pole, csv.radek());
    return cteni.vysledek();
}

QByteArray csvZadani(const VstupniTabulky& vstup) {
    ZapisCsv zapis;
    radkyListu(vstup, [&](const QStringList& radek) { zapis.radek(radek); });
    return std::move(zapis).hotovo();
}

VstupniTabulky nactiSouborCsv(const QString& cesta) { return zadaniZeSouboru(cesta, nactiCsv); }

void zapisSouborCsv(const VstupniTabulky& vstup, const QString& cesta) {
    zapisCelySoubor(cesta, csvZadani(vstup));
}

}  // namespace data
