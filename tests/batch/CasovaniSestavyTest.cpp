// Every report the batch program writes, for every method and both objectives, times each
// operation at the later of its machine's previous end and its product predecessor's end,
// and its totals and reached value are those of these times. The reports are read back as
// a planner reads them, and checked against the input tables alone.
#include "tests/batch/Program.h"

#include "engine/JobShop.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Products that come back to machines, with setup times and piece counts.
VstupniTabulky sNavraty() {
    std::mt19937 nahoda(5);
    const auto nahodne = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    VstupniTabulky z;
    for (std::int32_t m = 1; m <= 4; ++m)
        z.stroje.push_back({m, "Stroj " + std::to_string(m), nahodne(0, 9)});
    std::int32_t ido = 0;
    for (std::int32_t v = 1; v <= 5; ++v) {
        z.vyrobky.push_back({v, "Výrobek " + std::to_string(v), nahodne(1, 3)});
        for (std::int32_t k = 1; k <= 5; ++k)
            z.operace.push_back(
                {++ido, nahodne(1, 4), v, nahodne(1, 20), "Operace " + std::to_string(ido), k});
    }
    return z;
}

struct OperaceSestavy {
    std::int32_t ido, trvani, zacatek, konec;
};
struct StrojSestavy {
    std::vector<OperaceSestavy> operace;
    std::int32_t celkem = -1, prostoje = -1;
};
struct Sestava {
    std::vector<StrojSestavy> stroje;
    std::int32_t dosazeno = -1;
};

// The schedule part of a report: the machines after the results heading, each with its
// operations and totals.
Sestava prectiSestavu(const QByteArray& bajty) {
    const QString text = QStringDecoder("windows-1250").decode(bajty);
    static const QRegularExpression dosazeno(QStringLiteral("^ +Dosažený čas : (-?\\d+)$"));
    static const QRegularExpression operace(
        QStringLiteral("Operace č.(\\d+) : .*   -   čas : (\\d+)  -  začne (\\d+)s a skončí (\\d+)s$"));
    static const QRegularExpression celkem(QStringLiteral("^ +Celkový čas stroje : (\\d+)$"));
    static const QRegularExpression prostoje(QStringLiteral("^ +Celkové prostoje stroje : (\\d+)$"));
    Sestava s;
    for (const QString& radek : text.split(QStringLiteral("\r\n"))) {
        if (const auto m = dosazeno.match(radek); m.hasMatch())
            s.dosazeno = m.captured(1).toInt();
        else if (radek.contains(QStringLiteral("Jméno stroje : ")))
            s.stroje.emplace_back();
        else if (const auto o = operace.match(radek); o.hasMatch() && !s.stroje.empty())
            s.stroje.back().operace.push_back(
                {o.captured(1).toInt(), o.captured(2).toInt(), o.captured(3).toInt(), o.captured(4).toInt()});
        else if (const auto c = celkem.match(radek); c.hasMatch())
            s.stroje.back().celkem = c.captured(1).toInt();
        else if (const auto p = prostoje.match(radek); p.hasMatch())
            s.stroje.back().prostoje = p.captured(1).toInt();
    }
    return s;
}

// Checks the report's times against the input: each operation at the later of the two
// ends, lasting its time; the machine totals; the value of the objective.
void overCasovani(const Sestava& s, const VstupniTabulky& vstup, bool casVyroby, const std::string& popis) {
    std::map<std::int32_t, std::int32_t> predchudce;  // IDO -> IDO of the product predecessor
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> podlePoradi;
    for (const RadekOperace& o : vstup.operace) podlePoradi[{o.IDV, o.IDO_Z_IDV}] = o.IDO;
    for (const RadekOperace& o : vstup.operace)
        if (o.IDO_Z_IDV > 1)
            predchudce[o.IDO] = podlePoradi.at({o.IDV, o.IDO_Z_IDV - 1});
    std::map<std::int32_t, std::int32_t> konce;
    for (const StrojSestavy& stroj : s.stroje)
        for (const OperaceSestavy& o : stroj.operace) konce[o.ido] = o.konec;
    ASSERT_EQ(konce.size(), vstup.operace.size()) << popis;

    std::int32_t nejdelsi = 0, prostoju = 0;
    for (const StrojSestavy& stroj : s.stroje) {
        std::int32_t volnyOd = 0, prostoj = 0;
        for (const OperaceSestavy& o : stroj.operace) {
            const auto p = predchudce.find(o.ido);
            const std::int32_t start = std::max(volnyOd, p == predchudce.end() ? 0 : konce.at(p->second));
            EXPECT_EQ(o.zacatek, start) << popis << ": operation " << o.ido;
            EXPECT_EQ(o.konec, o.zacatek + o.trvani) << popis << ": operation " << o.ido;
            prostoj += o.zacatek - volnyOd;
            volnyOd = o.konec;
        }
        EXPECT_EQ(stroj.celkem, volnyOd) << popis;
        EXPECT_EQ(stroj.prostoje, prostoj) << popis;
        nejdelsi = std::max(nejdelsi, volnyOd);
        prostoju += prostoj;
    }
    EXPECT_EQ(s.dosazeno, casVyroby ? nejdelsi : prostoju) << popis;
}

TEST(CasovaniSestavy, KazdaOperaceZacinaHnedJakToStrojAVyrobekDovoli) {
    const char* ft06 =
        "6 6\n2 1 0 3 1 6 3 7 5 3 4 6\n1 8 2 5 4 10 5 10 0 10 3 4\n2 5 3 4 5 8 0 9 1 1 4 7\n"
        "1 5 0 5 2 5 3 3 4 8 5 9\n2 9 1 3 4 5 5 4 0 3 3 1\n1 3 3 3 5 9 0 10 4 4 2 1\n";
    const std::vector<QStringList> metody{
        {"--metoda", "vsechno"},
        {"--metoda", "lokalni", "--spad", "nejstrmejsi"},
        {"--metoda", "lokalni", "--spad", "nahodny", "--sousedstvi", "shift"},
        {"--metoda", "zihani"},
        {"--metoda", "tabu", "--sousedstvi", "vymena"},
        {"--metoda", "tabu", "--sousedstvi", "shift"},
        {"--metoda", "vse"},
    };
    for (const VstupniTabulky& vstup : {nactiJobShop(ft06), sNavraty()}) {
        SlozkaVypoctu s;
        s.zapis(vstup);
        for (const char* kriterium : {"cas", "prostoje"}) {
            std::vector<QStringList> volby = metody;
            if (std::string(kriterium) == "cas")
                volby.push_back({"--metoda", "tabu", "--sousedstvi", "kriticke"});
            for (const QStringList& metoda : volby) {
                const QStringList argumenty =
                    metoda + QStringList{"--kriterium", kriterium, "--kroky", "300", "--seed", "3", "."};
                const std::string popis = argumenty.join(' ').toStdString();
                const KonecProgramu k = s.spust(argumenty);
                ASSERT_EQ(k.kod, 0) << popis << k.chyby.toStdString();
                const Sestava sestava = prectiSestavu(obsah(s.soubor("vysledek.txt")));
                ASSERT_EQ(sestava.stroje.size(), vstup.stroje.size()) << popis;
                overCasovani(sestava, vstup, std::string(kriterium) == "cas", popis);
            }
        }
    }
}

}  // namespace
