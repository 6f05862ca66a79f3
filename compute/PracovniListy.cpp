#include "PracovniListy.h"

#include "calendar/PracovniCas.h"
#include "calendar/TextOkamziku.h"
#include "data/CelySoubor.h"
#include "data/Csv.h"
#include "engine/Hodiny.h"

namespace compute {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

const RadekVyrobku* vyrobekSIDV(const VstupniTabulky& tabulky, std::int32_t idv) {
    for (const RadekVyrobku& v : tabulky.vyrobky)
        if (v.IDV == idv)
            return &v;
    return nullptr;
}

QString jmenoOperace(const VstupniTabulky& tabulky, std::int32_t ido) {
    for (const RadekOperace& o : tabulky.operace)
        if (o.IDO == ido)
            return text(o.JMENO);
    return {};
}

}  // namespace

PracovniListy pracovniListy(const Rozvrh& rozvrh, const VstupniTabulky& tabulky, ZahlaviListu zahlavi) {
    PracovniListy vysledek{std::move(zahlavi), {}};
    for (std::size_t k = 0; k < rozvrh.size(); ++k) {
        const FrontaStroje& fronta = rozvrh[k];
        if (fronta.empty())
            continue;
        ListStroje list;
        if (k < tabulky.stroje.size()) {
            list.stroj = text(tabulky.stroje[k].JMENO);
            list.serizovaciCas = tabulky.stroje[k].SER_CAS;
        }
        list.celkovyCas = fronta.front().CasStroje;
        list.prostoje = fronta.front().ProstojStroje;
        for (std::size_t p = 0; p < fronta.size(); ++p) {
            const TZaznamOperace& z = fronta[p];
            const RadekVyrobku* vyrobek = vyrobekSIDV(tabulky, z.IDV);
            list.polozky.push_back({static_cast<int>(p + 1), z.IDV,
                                    vyrobek ? text(vyrobek->JMENO) : QString(), z.IDO,
                                    jmenoOperace(tabulky, z.IDO), vyrobek ? vyrobek->POC_VYR : 0, z.ZacatekOp,
                                    z.KonecOp, z.Trvani});
        }
        vysledek.listy.push_back(std::move(list));
    }
    return vysledek;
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
