#include "Sestava.h"

#include "engine/TextyVypoctu.h"

#include <QStringBuilder>

namespace compute {

namespace {

const QString odsazeni = QStringLiteral("       ");  // 7 blanks before every label

QString cislo(std::int32_t hodnota) { return QString::number(hodnota); }

void pridejVysledky(QStringList& radky, const VysledekSestavy& v) {
    radky << QString();
    radky << QString(42, QLatin1Char(' ')) + QStringLiteral("Výsledek hledání ") +
                 QString::fromUtf8(textyKriteria(v.kriterium).cil);
    radky << QString();
    radky << odsazeni + QStringLiteral("Použitá metoda : ") +
                 QString::fromUtf8(textyMetody(v.metoda, v.lokalniFunkce, v.sousedstvi).sestava);
    if (v.metoda == MetodaVypoctu::Zihani) {
        radky << QStringLiteral("         Teplota : ") + v.teplota;
        radky << QStringLiteral("         Počet interací : ") + v.pocetIteraci;
    }
    radky << odsazeni + QStringLiteral("Datum výpočtu : ") + v.datum;
    radky << odsazeni + QStringLiteral("Čas výpočtu : ") + v.dobaVypoctu;
    radky << odsazeni + QStringLiteral("Počet kroků : ") + cislo(v.pocetKroku);
    radky << odsazeni + QStringLiteral("Dosažený čas : ") + cislo(v.dosazenyCas);
}

// Built with QStringBuilder (%): one allocation per line, which counts in a report of
// thousands of operations.
QString radekOperace(const TZaznamOperace& z, JmenaZadani& jmena, bool sCasy) {
    QString radek = QString(12, QLatin1Char(' ')) % QStringLiteral("Výrobek č.") % cislo(z.IDV) %
                    QStringLiteral(" : ") % jmena.vyrobek(z.IDV) % QStringLiteral("   -   ") %
                    QStringLiteral("Operace č.") % cislo(z.IDO) % QStringLiteral(" : ") %
                    jmena.operace(z.IDO) % QStringLiteral("   -   ") % QStringLiteral("čas : ") %
                    cislo(z.Trvani);
    if (sCasy)
        radek += QStringLiteral("  -  začne ") % cislo(z.ZacatekOp) % QStringLiteral("s a skončí ") %
                 cislo(z.KonecOp) % QStringLiteral("s");
    return radek;
}

}  // namespace

ZahlaviListu zahlaviListu(const VysledekSestavy& v) {
    return {v.datum,
            QString::fromUtf8(textyMetody(v.metoda, v.lokalniFunkce, v.sousedstvi).sestava).trimmed(),
            QString::fromUtf8(textyKriteria(v.kriterium).nazev), v.dosazenyCas};
}

QString kratkeDatum(const QDate& den, const QLocale& mistni) {
    if (mistni.language() == QLocale::C)
        return den.toString(QStringLiteral("dd.MM.yyyy"));
    return mistni.toString(den, QLocale::ShortFormat);
}

QStringList radkySestavy(const Rozvrh& rozvrh, const std::optional<VysledekSestavy>& vysledek,
                         JmenaZadani& jmena) {
    QStringList radky;
    std::size_t zaznamu = 0;
    for (const FrontaStroje& fronta : rozvrh) zaznamu += fronta.size();
    radky.reserve(static_cast<qsizetype>(zaznamu + 5 * rozvrh.size() + 12));
    if (vysledek)
        pridejVysledky(radky, *vysledek);
    radky << QString();
    for (std::size_t k = 0; k < rozvrh.size(); ++k) {
        const FrontaStroje& fronta = rozvrh[k];
        const StrojSestavy stroj = jmena.stroj(k);
        radky << odsazeni + QStringLiteral("Jméno stroje : ") + stroj.jmeno;
        radky << odsazeni + QStringLiteral("Seřizovací čas stroje : ") + cislo(stroj.serizovaciCas);
        for (const TZaznamOperace& z : fronta) radky << radekOperace(z, jmena, vysledek.has_value());
        if (vysledek) {
            const TZaznamOperace prvni = fronta.empty() ? TZaznamOperace{} : fronta.front();
            radky << odsazeni + QStringLiteral("Celkový čas stroje : ") + cislo(prvni.CasStroje);
            radky << odsazeni + QStringLiteral("Celkové prostoje stroje : ") + cislo(prvni.ProstojStroje);
        }
        radky << QString();
    }
    return radky;
}

}  // namespace compute
