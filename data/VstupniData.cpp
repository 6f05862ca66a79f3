#include "data/VstupniData.h"

#include "base/Chyba.h"
#include "data/Filtr.h"
#include "data/KontrolaVstupu.h"
#include "data/SouborTabulky.h"
#include "data/soubory/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace data {

namespace {

namespace ps = poleStroje;
namespace pv = poleVyrobku;
namespace po = poleOperace;

// Every record of the table in record order, by rows, so that the cursor does not move and
// no view that follows it changes. The operations table's filter is lifted meanwhile, and
// its view and current record are set back afterwards.
void kazdyZaznam(Tabulka& tabulka, const std::function<void(int radek)>& zaznam) {
    const Tabulka::Zalozka zalozka = tabulka.zapamatuj();
    {
        BezFiltru bezFiltru(tabulka);
        for (int radek = 0; radek < tabulka.pocetZaznamu(); ++radek) zaznam(radek);
    }
    tabulka.vratSe(zalozka);
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string text(const Tabulka& tabulka, int radek, int pole) {
    return tabulka.textNaRadku(radek, pole).toStdString();
}

}  // namespace

int sirkaJmena(const DefiniceTabulky& definice) {
    for (const DefinicePole& pole : definice.pole)
        if (pole.jmeno == QLatin1String("JMENO"))
            return pole.sirka;
    return 0;
}

// The editors' verdicts, worded for a list of faults; a name is further refused where the
// editors would cut it or where it holds a control character.
QString porusenePravidloJmena(const QString& jmeno, int sirka) {
    const Jmeno druh = posudUlozeneJmeno(jmeno);
    if (druh == Jmeno::Prazdne)
        return QStringLiteral("jméno je prázdné");
    if (std::any_of(jmeno.begin(), jmeno.end(),
                    [](QChar znak) { return znak.category() == QChar::Other_Control; }))
        return QStringLiteral("jméno obsahuje řídicí znak (například konec řádku)");
    if (druh == Jmeno::Nezakodovatelne)
        return QStringLiteral("jméno má znaky mimo středoevropskou znakovou sadu");
    if (jmeno.size() > sirka)
        return QStringLiteral("jméno je delší než %1 znaků").arg(sirka);
    return {};
}

QString porusenePravidloCisla(int cislo, int nejmensi, int nejvetsi) {
    switch (posudHodnotu(cislo, nejmensi, nejvetsi)) {
    case Cislo::Neplatne: return QStringLiteral("číslo je menší než %1").arg(nejmensi);
    case Cislo::PrilisVysoke: return QStringLiteral("číslo je větší než %1").arg(nejvetsi);
    case Cislo::Platne: break;
    }
    return {};
}

QStringList zavadyVstupu(const VstupniTabulky& vstup) {
    QStringList zavady;
    auto zkontroluj = [&](const QString& co, const QString& pravidlo) {
        if (!pravidlo.isEmpty())
            zavady << co + QStringLiteral(": ") + pravidlo;
    };
    auto jmenoV = [](const QString& druh, std::size_t i, const QString& jmeno) {
        return QStringLiteral("%1 %2 „%3“").arg(druh).arg(i + 1).arg(jmeno);
    };
    const int sirkaStroje = sirkaJmena(tabulkaStroju());
    const int sirkaVyrobku = sirkaJmena(tabulkaVyrobku());
    const int sirkaOperace = sirkaJmena(tabulkaOperaci());

    // Machines and products alike: the name's rule, the number's bounds, a name unique among
    // its own kind.
    auto zkontrolujRadky = [&](const auto& radky, const QString& druh, int sirka, auto cislo, int nejmensi,
                               const QString& jmenoObsazeno) {
        QSet<QString> jmena;
        for (std::size_t i = 0; i < radky.size(); ++i) {
            const auto& radek = radky[i];
            const QString jmeno = text(radek.JMENO);
            const QString co = jmenoV(druh, i, jmeno);
            zkontroluj(co, porusenePravidloJmena(jmeno, sirka));
            zkontroluj(co, porusenePravidloCisla(radek.*cislo, nejmensi, nejvyssiCislo));
            if (jmena.contains(jmeno))
                zkontroluj(co, jmenoObsazeno);
            jmena.insert(jmeno);
        }
    };
    zkontrolujRadky(vstup.stroje, QStringLiteral("Stroj"), sirkaStroje, &RadekStroje::SER_CAS,
                    nejmensiSerizovaciCas, QStringLiteral("jméno má už jiný stroj"));
    zkontrolujRadky(vstup.vyrobky, QStringLiteral("Výrobek"), sirkaVyrobku, &RadekVyrobku::POC_VYR,
                    nejmensiPocetKusu, QStringLiteral("jméno má už jiný výrobek"));
    const QHash<std::int32_t, int> stroje = poradiId(vstup.stroje, &RadekStroje::IDM);
    const QHash<std::int32_t, int> vyrobky = poradiId(vstup.vyrobky, &RadekVyrobku::IDV);
    QSet<std::pair<std::int32_t, QString>> jmenaOperaci;
    for (std::size_t i = 0; i < vstup.operace.size(); ++i) {
        const RadekOperace& operace = vstup.operace[i];
        const QString jmeno = text(operace.JMENO);
        const QString co = jmenoV(QStringLiteral("Operace"), i, jmeno);
        zkontroluj(co, porusenePravidloJmena(jmeno, sirkaOperace));
        zkontroluj(co, porusenePravidloCisla(operace.CAS, nejmensiCasNaKus, nejvyssiCislo));
        if (!stroje.contains(operace.IDM))
            zkontroluj(co, QStringLiteral("stroj neexistuje"));
        if (!vyrobky.contains(operace.IDV))
            zkontroluj(co, QStringLiteral("výrobek neexistuje"));
        if (jmenaOperaci.contains({operace.IDV, jmeno}))
            zkontroluj(co, QStringLiteral("jméno má už jiná operace téhož výrobku"));
        jmenaOperaci.insert({operace.IDV, jmeno});
    }
    return zavady;
}

VstupniTabulky nactiTabulky(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace) {
    VstupniTabulky vstup;
    kazdyZaznam(stroje, [&](int r) {
        vstup.stroje.push_back({stroje.cisloNaRadku(r, ps::IDM), text(stroje, r, ps::JMENO),
                                stroje.cisloNaRadku(r, ps::SER_CAS)});
    });
    kazdyZaznam(vyrobky, [&](int r) {
        vstup.vyrobky.push_back({vyrobky.cisloNaRadku(r, pv::IDV), text(vyrobky, r, pv::JMENO),
                                 vyrobky.cisloNaRadku(r, pv::POC_VYR)});
    });
    kazdyZaznam(operace, [&](int r) {
        vstup.operace.push_back({operace.cisloNaRadku(r, po::IDO), operace.cisloNaRadku(r, po::IDM),
                                 operace.cisloNaRadku(r, po::IDV), operace.cisloNaRadku(r, po::CAS),
                                 text(operace, r, po::JMENO), operace.cisloNaRadku(r, po::IDO_Z_IDV)});
    });
    return vstup;
}

VstupniTabulky zTabulek(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace) {
    VstupniTabulky vstup = nactiTabulky(stroje, vyrobky, operace);
    const QHash<std::int32_t, int> stroj = poradiId(vstup.stroje, &RadekStroje::IDM);
    const QHash<std::int32_t, int> vyrobek = poradiId(vstup.vyrobky, &RadekVyrobku::IDV);
    std::erase_if(vstup.operace,
                  [&](const RadekOperace& o) { return !stroj.contains(o.IDM) || !vyrobek.contains(o.IDV); });
    return vstup;
}

VstupniTabulky zadaniZeSouboru(const QString& cesta, VstupniTabulky (*cti)(const QByteArray& obsah)) {
    const QString jmeno = vUvozovkach(cesta);
    // A link the user chose is followed to its file; the file itself is read whole.
    const QString soubor = QFileInfo(cesta).canonicalFilePath();
    QByteArray bajty;
    if (const int chyba = prectiSoubor(soubor.isEmpty() ? cesta : soubor, bajty))
        throw ChybaSouboru(QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(jmeno, duvodChyby(chyba)),
                           chyba);
    try {
        return cti(bajty);
    } catch (const Chyba& chyba) {
        throw Chyba(QStringLiteral("Soubor %1 nelze načíst:\n%2")
                        .arg(jmeno, QString::fromStdString(chyba.what()))
                        .toStdString());
    }
}

}  // namespace data
