#include "compute/PracovniListy.h"

#include "calendar/PracovniCas.h"
#include "calendar/TextOkamziku.h"
#include "data/Csv.h"
#include "data/soubory/CelySoubor.h"
#include "engine/Hodiny.h"

namespace compute {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

PracovniListy pracovniListy(const VysledekVypoctu& vysledek) {
    PracovniListy listy{vysledek, {}};
    const JmenaVypoctu& jmena = vysledek.jmena;
    for (std::size_t k = 0; k < vysledek.rozvrh.size(); ++k) {
        const FrontaStroje& fronta = vysledek.rozvrh[k];
        if (fronta.empty())
            continue;
        ListStroje list;
        if (const JmenaVypoctu::Stroj* stroj = jmena.stroj(k)) {
            list.stroj = stroj->jmeno;
            list.serizovaciCas = stroj->serizovaciCas;
        }
        list.celkovyCas = fronta.front().CasStroje;
        list.prostoje = fronta.front().ProstojStroje;
        for (std::size_t p = 0; p < fronta.size(); ++p) {
            const TZaznamOperace& z = fronta[p];
            const JmenaVypoctu::Vyrobek* vyrobek = jmena.vyrobek(z.IDV);
            const QString* operace = jmena.operace(z.IDO);
            list.polozky.push_back({static_cast<int>(p + 1), z.IDV, vyrobek ? vyrobek->jmeno : QString(),
                                    z.IDO, operace ? *operace : QString(), vyrobek ? vyrobek->pocetKusu : 0,
                                    z.ZacatekOp, z.KonecOp, z.Trvani});
        }
        listy.listy.push_back(std::move(list));
    }
    return listy;
}

QList<QStringList> radkyRozvrhu(const PracovniListy& listy, const calendar::PracovniCas* kalendar) {
    QList<QStringList> radky{
        {QStringLiteral("Stroj"), QStringLiteral("Pořadí na stroji"), QStringLiteral("Číslo výrobku"),
         QStringLiteral("Výrobek"), QStringLiteral("Číslo operace"), QStringLiteral("Operace"),
         QStringLiteral("Kusy"), QStringLiteral("Začátek (s)"), QStringLiteral("Konec (s)"),
         QStringLiteral("Začátek"), QStringLiteral("Konec"), QStringLiteral("Doba zpracování (s)")}};
    // The columns that come with a calendar stand last, so that those before keep their places.
    if (kalendar)
        radky[0] << QStringLiteral("Začátek (datum a čas)") << QStringLiteral("Konec (datum a čas)");
    for (const ListStroje& list : listy.listy)
        for (const PolozkaListu& p : list.polozky) {
            radky.append({list.stroj, QString::number(p.pozice), QString::number(p.IDV), p.vyrobek,
                          QString::number(p.IDO), p.operace, QString::number(p.kusy),
                          QString::number(p.zacatek), QString::number(p.konec), text(casHms(p.zacatek)),
                          text(casHms(p.konec)), QString::number(p.trvani)});
            if (kalendar)
                radky.back() << calendar::datumCasCsv(kalendar->zacatek(p.zacatek))
                             << calendar::datumCasCsv(kalendar->konec(p.konec));
        }
    return radky;
}

void ulozRozvrhCsv(const PracovniListy& listy, const QString& cesta, const calendar::PracovniCas* kalendar) {
    data::zapisCelySoubor(cesta, data::zapisCsv(radkyRozvrhu(listy, kalendar)));
}

}  // namespace compute
