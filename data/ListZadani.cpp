#include "ListZadani.h"

#include "CelySoubor.h"
#include "Csv.h"
#include "KontrolaVstupu.h"
#include "base/Chyba.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

namespace data {

namespace {

enum Sloupec { Vyrobek, PocetKusu, Poradi, Operace, Stroj, SerizovaciCas, CasNaKus, pocetSloupcu };

constexpr int nejviceZavad = 20;

// The column as a spreadsheet names it: A, B, ..., Z, AA, ...
QString pismenoSloupce(int sloupec) {
    QString pismeno;
    for (int n = sloupec + 1; n > 0; n = (n - 1) / 26) pismeno.prepend(QChar(u'A' + (n - 1) % 26));
    return pismeno;
}

// A cell holding a number as a spreadsheet writes it: blanks around it, and blanks (also
// the non-breaking ones of Czech number formats) between groups of three digits.
QString bezOddeleniTisicu(const QString& bunka) {
    static const QRegularExpression skupiny(QStringLiteral("^[+-]?\\d{1,3}([ \\x{00A0}\\x{202F}]\\d{3})+$"));
    const QString text = bunka.trimmed();
    if (!skupiny.match(text).hasMatch())
        return text;
    QString cislo = text;
    cislo.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]")));
    return cislo;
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
    int stroj;
    QString jmeno;
    int cas;
    std::optional<int> poradi;
};

class Cteni {
public:
    explicit Cteni(const ZaznamyCsv& list) : radky_(list.radky), vynechaneRadky_(list.vynechaneRadky) {}

    VstupniTabulky precti();

private:
    QString bunka(int radek, int sloupec) const {
        const QStringList& r = radky_[radek];
        return sloupec < r.size() ? r[sloupec] : QString();
    }
    bool prazdna(int radek, int sloupec) const { return bunka(radek, sloupec).trimmed().isEmpty(); }
    // The row of the file the record is on, as the spreadsheet numbers it.
    int cisloRadku(int radek) const { return radek + 1 + vynechaneRadky_; }

    void zavada(int radek, int sloupec, const QString& pravidlo) {
        if (zavady_.size() < nejviceZavad)
            zavady_ << QStringLiteral("Řádek %1, sloupec %2 (%3): %4")
                           .arg(cisloRadku(radek))
                           .arg(pismenoSloupce(sloupec),
                                sloupec < pocetSloupcu ? hlavickaListu()[sloupec] : QStringLiteral("navíc"),
                                pravidlo);
        ++pocetZavad_;
    }

    std::optional<QString> jmeno(int radek, int sloupec, const DefiniceTabulky& tabulka);
    std::optional<int> cislo(int radek, int sloupec, int nejmensi);
    std::optional<int> polozka(int radek, int sloupecJmena, int sloupecCisla, const DefiniceTabulky& tabulka,
                               const QString& druh, std::vector<Polozka>& polozky,
                               QHash<QString, int>& podleJmena);
    bool jeHlavicka() const;
    void radekListu(int radek);
    void overCisla(const std::vector<Polozka>& polozky, int sloupec, const QString& chybi);
    std::vector<RadekOperace> operaceVPoradi();

    const QList<QStringList>& radky_;
    const int vynechaneRadky_;
    QStringList zavady_;
    int pocetZavad_ = 0;
    std::vector<Polozka> stroje_, vyrobky_;
    QHash<QString, int> strojePodleJmena_, vyrobkyPodleJmena_;
    std::vector<Radek> operace_;
    QHash<std::pair<int, QString>, int> jmenaOperaci_;  // (product, name) -> row
};

std::optional<QString> Cteni::jmeno(int radek, int sloupec, const DefiniceTabulky& tabulka) {
    const QString jmeno = posudJmeno(bunka(radek, sloupec), INT_MAX).jmeno;
    if (const QString pravidlo = porusenePravidloJmena(jmeno, sirkaJmena(tabulka)); !pravidlo.isEmpty()) {
        zavada(radek, sloupec, pravidlo);
        return std::nullopt;
    }
    return jmeno;
}

std::optional<int> Cteni::cislo(int radek, int sloupec, int nejmensi) {
    const std::optional<int> cislo = prectiCislo(bezOddeleniTisicu(bunka(radek, sloupec)));
    QString pravidlo =
        cislo ? porusenePravidloCisla(*cislo, nejmensi, nejvyssiCislo) : QStringLiteral("není celé číslo");
    if (prazdna(radek, sloupec))
        pravidlo = QStringLiteral("číslo chybí");
    if (!pravidlo.isEmpty()) {
        zavada(radek, sloupec, pravidlo);
        return std::nullopt;
    }
    return cislo;
}

// The machine or product the row names, taken on at its first row; its number where the
// row gives one, which must agree with a number an earlier row gave.
std::optional<int> Cteni::polozka(int radek, int sloupecJmena, int sloupecCisla,
                                  const DefiniceTabulky& tabulka, const QString& druh,
                                  std::vector<Polozka>& polozky, QHash<QString, int>& podleJmena) {
    const std::optional<QString> nazev = jmeno(radek, sloupecJmena, tabulka);
    const bool maCislo = !prazdna(radek, sloupecCisla);
    const std::optional<int> hodnota =
        maCislo ? cislo(radek, sloupecCisla,
                        sloupecCisla == PocetKusu ? nejmensiPocetKusu : nejmensiSerizovaciCas)
                : std::nullopt;
    if (!nazev)
        return std::nullopt;
    auto nalezena = podleJmena.constFind(*nazev);
    if (nalezena == podleJmena.constEnd()) {
        nalezena = podleJmena.insert(*nazev, int(polozky.size()));
        polozky.push_back({*nazev, radek, std::nullopt, 0, false});
    }
    Polozka& p = polozky[std::size_t(*nalezena)];
    p.cisloUvedeno = p.cisloUvedeno || maCislo;
    if (hodnota && p.cislo && *hodnota != *p.cislo)
        zavada(radek, sloupecCisla,
               QStringLiteral("%1 „%2“ má na řádku %3 %4 %5")
                   .arg(druh, p.jmeno)
                   .arg(cisloRadku(p.radekCisla))
                   .arg(hlavickaListu()[sloupecCisla].toLower())
                   .arg(*p.cislo));
    else if (hodnota && !p.cislo) {
        p.cislo = hodnota;
        p.radekCisla = radek;
    }
    return *nalezena;
}

bool Cteni::jeHlavicka() const {
    if (radky_.isEmpty())
        return false;
    QStringList bunky;
    for (const QString& b : radky_.front()) bunky << b.trimmed();
    while (!bunky.isEmpty() && bunky.back().isEmpty()) bunky.removeLast();
    return bunky == hlavickaListu();
}

void Cteni::radekListu(int radek) {
    for (int s = pocetSloupcu; s < radky_[radek].size(); ++s)
        if (!prazdna(radek, s)) {
            zavada(radek, s, QStringLiteral("za sloupcem „Čas na kus“ nemá nic být"));
            break;
        }
    const bool operace = !prazdna(radek, Poradi) || !prazdna(radek, Operace) || !prazdna(radek, CasNaKus);
    std::optional<int> vyrobek, stroj;
    if (operace || !prazdna(radek, Vyrobek) || !prazdna(radek, PocetKusu))
        vyrobek = polozka(radek, Vyrobek, PocetKusu, tabulkaVyrobku(), QStringLiteral("výrobek"), vyrobky_,
                          vyrobkyPodleJmena_);
    if (operace || !prazdna(radek, Stroj) || !prazdna(radek, SerizovaciCas))
        stroj = polozka(radek, Stroj, SerizovaciCas, tabulkaStroju(), QStringLiteral("stroj"), stroje_,
                        strojePodleJmena_);
    if (!operace)
        return;
    const std::optional<int> poradi = prazdna(radek, Poradi) ? std::nullopt : cislo(radek, Poradi, 1);
    const std::optional<QString> nazev = jmeno(radek, Operace, tabulkaOperaci());
    const std::optional<int> cas = cislo(radek, CasNaKus, nejmensiCasNaKus);
    if (nazev && vyrobek) {
        const auto klic = std::pair(*vyrobek, *nazev);
        if (const auto jina = jmenaOperaci_.constFind(klic); jina != jmenaOperaci_.constEnd())
            zavada(radek, Operace,
                   QStringLiteral("výrobek má už operaci téhož jména na řádku %1").arg(cisloRadku(*jina)));
        else
            jmenaOperaci_.insert(klic, radek);
    }
    if (vyrobek && stroj && nazev && cas)
        operace_.push_back(
            {radek, *vyrobek, *stroj, *nazev, *cas, prazdna(radek, Poradi) ? std::nullopt : poradi});
}

void Cteni::overCisla(const std::vector<Polozka>& polozky, int sloupec, const QString& chybi) {
    for (const Polozka& p : polozky)
        if (!p.cisloUvedeno)
            zavada(p.radek, sloupec, chybi.arg(p.jmeno));
}

// The operations in row order, each product's taking the places of its rows in the order
// of their "Pořadí", so that order numbers 1..k run in record order as the editors keep them.
std::vector<RadekOperace> Cteni::operaceVPoradi() {
    std::vector<RadekOperace> vysledek(operace_.size());
    for (int v = 0; v < int(vyrobky_.size()); ++v) {
        std::vector<std::size_t> mista;
        for (std::size_t i = 0; i < operace_.size(); ++i)
            if (operace_[i].vyrobek == v)
                mista.push_back(i);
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
                               .arg(cisloRadku(radekPoradi.value(*o.poradi))));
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

VstupniTabulky Cteni::precti() {
    const bool prazdnySoubor = std::all_of(radky_.begin(), radky_.end(), [](const QStringList& r) {
        return std::all_of(r.begin(), r.end(), [](const QString& b) { return b.trimmed().isEmpty(); });
    });
    if (prazdnySoubor)
        throw Chyba("Soubor je prázdný.");
    if (!jeHlavicka())
        throw Chyba(QStringLiteral("Řádek %1: záhlaví má být „%2“.")
                        .arg(cisloRadku(0))
                        .arg(hlavickaListu().join(QStringLiteral("; ")))
                        .toStdString());
    for (int r = 1; r < radky_.size(); ++r)
        if (!std::all_of(radky_[r].begin(), radky_[r].end(),
                         [](const QString& b) { return b.trimmed().isEmpty(); }))
            radekListu(r);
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

QList<QStringList> listZadani(const VstupniTabulky& vstup) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    const QHash<std::int32_t, int> stroje = poradiId(vstup.stroje, &RadekStroje::IDM);
    const QHash<std::int32_t, int> vyrobky = poradiId(vstup.vyrobky, &RadekVyrobku::IDV);
    QList<QStringList> radky{hlavickaListu()};
    std::vector<bool> strojMaOperaci(vstup.stroje.size(), false);
    for (std::size_t v = 0; v < vstup.vyrobky.size(); ++v) {
        const RadekVyrobku& vyrobek = vstup.vyrobky[v];
        const QString pocet = QString::number(vyrobek.POC_VYR);
        int poradi = 0;
        for (const RadekOperace& o : vstup.operace) {
            if (vyrobky.value(o.IDV, -1) != int(v) || !stroje.contains(o.IDM))
                continue;
            const auto s = std::size_t(stroje.value(o.IDM));
            const RadekStroje& stroj = vstup.stroje[s];
            strojMaOperaci[s] = true;
            radky << QStringList{
                text(vyrobek.JMENO),       pocet,
                QString::number(++poradi), text(o.JMENO),
                text(stroj.JMENO),         QString::number(stroj.SER_CAS),
                QString::number(o.CAS),
            };
        }
        if (poradi == 0)
            radky << QStringList{text(vyrobek.JMENO), pocet, {}, {}, {}, {}, {}};
    }
    for (std::size_t s = 0; s < vstup.stroje.size(); ++s)
        if (!strojMaOperaci[s])
            radky << QStringList{
                {}, {}, {}, {}, text(vstup.stroje[s].JMENO), QString::number(vstup.stroje[s].SER_CAS), {}};
    return radky;
}

VstupniTabulky nactiList(const ZaznamyCsv& list) { return Cteni(list).precti(); }

VstupniTabulky nactiCsv(const QByteArray& bajty) { return nactiList(prectiCsv(bajty)); }

QByteArray csvZadani(const VstupniTabulky& vstup) { return zapisCsv(listZadani(vstup)); }

VstupniTabulky nactiSouborCsv(const QString& cesta) { return zadaniZeSouboru(cesta, nactiCsv); }

void zapisSouborCsv(const VstupniTabulky& vstup, const QString& cesta) {
    zapisCelySoubor(cesta, csvZadani(vstup));
}

}  // namespace data
