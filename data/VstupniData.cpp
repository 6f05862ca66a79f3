#include "VstupniData.h"

#include "Disk.h"
#include "Filtr.h"
#include "KontrolaVstupu.h"
#include "SouborTabulky.h"
#include "base/Chyba.h"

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

// The position of each record's id in record order.
QHash<int, int> poradiId(Tabulka& tabulka, int poleId) {
    QHash<int, int> poradi;
    kazdyZaznam(tabulka, [&](int radek) { poradi.insert(tabulka.cisloNaRadku(radek, poleId), radek); });
    return poradi;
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

QStringList zavadyVstupu(const VstupniData& vstup) {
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
            const QString co = jmenoV(druh, i, radek.jmeno);
            zkontroluj(co, porusenePravidloJmena(radek.jmeno, sirka));
            zkontroluj(co, porusenePravidloCisla(radek.*cislo, nejmensi, nejvyssiCislo));
            if (jmena.contains(radek.jmeno))
                zkontroluj(co, jmenoObsazeno);
            jmena.insert(radek.jmeno);
        }
    };
    zkontrolujRadky(vstup.stroje, QStringLiteral("Stroj"), sirkaStroje, &StrojVstupu::serizovaciCas,
                    nejmensiSerizovaciCas, QStringLiteral("jméno má už jiný stroj"));
    zkontrolujRadky(vstup.vyrobky, QStringLiteral("Výrobek"), sirkaVyrobku, &VyrobekVstupu::pocetKusu,
                    nejmensiPocetKusu, QStringLiteral("jméno má už jiný výrobek"));
    QSet<std::pair<int, QString>> jmenaOperaci;
    for (std::size_t i = 0; i < vstup.operace.size(); ++i) {
        const OperaceVstupu& operace = vstup.operace[i];
        const QString co = jmenoV(QStringLiteral("Operace"), i, operace.jmeno);
        zkontroluj(co, porusenePravidloJmena(operace.jmeno, sirkaOperace));
        zkontroluj(co, porusenePravidloCisla(operace.casNaKus, nejmensiCasNaKus, nejvyssiCislo));
        if (operace.stroj < 0 || std::size_t(operace.stroj) >= vstup.stroje.size())
            zkontroluj(co, QStringLiteral("stroj neexistuje"));
        if (operace.vyrobek < 0 || std::size_t(operace.vyrobek) >= vstup.vyrobky.size())
            zkontroluj(co, QStringLiteral("výrobek neexistuje"));
        if (jmenaOperaci.contains({operace.vyrobek, operace.jmeno}))
            zkontroluj(co, QStringLiteral("jméno má už jiná operace téhož výrobku"));
        jmenaOperaci.insert({operace.vyrobek, operace.jmeno});
    }
    return zavady;
}

VstupniData zTabulek(Tabulka& stroje, Tabulka& vyrobky, Tabulka& operace) {
    VstupniData vstup;
    kazdyZaznam(stroje, [&](int r) {
        vstup.stroje.push_back({stroje.textNaRadku(r, ps::JMENO), stroje.cisloNaRadku(r, ps::SER_CAS)});
    });
    kazdyZaznam(vyrobky, [&](int r) {
        vstup.vyrobky.push_back({vyrobky.textNaRadku(r, pv::JMENO), vyrobky.cisloNaRadku(r, pv::POC_VYR)});
    });
    const QHash<int, int> stroj = poradiId(stroje, ps::IDM);
    const QHash<int, int> vyrobek = poradiId(vyrobky, pv::IDV);
    kazdyZaznam(operace, [&](int r) {
        const int idm = operace.cisloNaRadku(r, po::IDM);
        const int idv = operace.cisloNaRadku(r, po::IDV);
        if (stroj.contains(idm) && vyrobek.contains(idv))
            vstup.operace.push_back({vyrobek.value(idv), stroj.value(idm), operace.textNaRadku(r, po::JMENO),
                                     operace.cisloNaRadku(r, po::CAS)});
    });
    return vstup;
}

VstupniData zadaniZeSouboru(const QString& cesta, VstupniData (*cti)(const QByteArray& obsah)) {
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
