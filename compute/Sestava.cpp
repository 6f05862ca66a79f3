#include "compute/Sestava.h"

#include "engine/TextyVypoctu.h"

#include <QStringBuilder>

namespace compute {

namespace {

const QString odsazeni = QStringLiteral("       ");  // 7 blanks before every label

QString cislo(std::int32_t hodnota) { return QString::number(hodnota); }

void pridejVysledky(QStringList& radky, const VysledekVypoctu& v) {
    const ParametryBehu& p = v.parametry;
    radky << QString();
    radky << QString(42, QLatin1Char(' ')) + QStringLiteral("Výsledek hledání ") +
                 QString::fromUtf8(textyKriteria(p.Kriterium).cil);
    radky << QString();
    radky << odsazeni + QStringLiteral("Použitá metoda : ") +
                 QString::fromUtf8(textyMetody(p.ZvolenaMetoda, p.LokalniFunkce, p.TypSousedstvi).sestava);
    if (p.ZvolenaMetoda == MetodaVypoctu::Zihani) {
        radky << QStringLiteral("         Teplota : ") + v.teplota;
        radky << QStringLiteral("         Počet interací : ") + v.pocetIteraci;
    }
    radky << odsazeni + QStringLiteral("Datum výpočtu : ") + v.datum;
    radky << odsazeni + QStringLiteral("Čas výpočtu : ") + v.doba;
    radky << odsazeni + QStringLiteral("Počet kroků : ") + cislo(v.pocetKroku);
    radky << odsazeni + QStringLiteral("Dosažený čas : ") + cislo(v.hodnota);
}

const QString& jmenoVyrobku(const JmenaVypoctu& jmena, std::int32_t idv) {
    static const QString zadne;
    const JmenaVypoctu::Vyrobek* vyrobek = jmena.vyrobek(idv);
    return vyrobek ? vyrobek->jmeno : zadne;
}

const QString& jmenoOperace(const JmenaVypoctu& jmena, std::int32_t ido) {
    static const QString zadne;
    const QString* jmeno = jmena.operace(ido);
    return jmeno ? *jmeno : zadne;
}

// Built with QStringBuilder (%): one allocation per line, which counts in a report of
// thousands of operations.
QString radekOperace(const TZaznamOperace& z, const JmenaVypoctu& jmena, bool sCasy) {
    QString radek = QString(12, QLatin1Char(' ')) % QStringLiteral("Výrobek č.") % cislo(z.IDV) %
                    QStringLiteral(" : ") % jmenoVyrobku(jmena, z.IDV) % QStringLiteral("   -   ") %
                    QStringLiteral("Operace č.") % cislo(z.IDO) % QStringLiteral(" : ") %
                    jmenoOperace(jmena, z.IDO) % QStringLiteral("   -   ") % QStringLiteral("čas : ") %
                    cislo(z.Trvani);
    if (sCasy)
        radek += QStringLiteral("  -  začne ") % cislo(z.ZacatekOp) % QStringLiteral("s a skončí ") %
                 cislo(z.KonecOp) % QStringLiteral("s");
    return radek;
}

// With `vysledek`, the report of its schedule with the results section; without, of the
// input.
QStringList sestava(const Rozvrh& rozvrh, const JmenaVypoctu& jmena, const VysledekVypoctu* vysledek) {
    QStringList radky;
    std::size_t zaznamu = 0;
    for (const FrontaStroje& fronta : rozvrh) zaznamu += fronta.size();
    radky.reserve(static_cast<qsizetype>(zaznamu + 5 * rozvrh.size() + 12));
    if (vysledek)
        pridejVysledky(radky, *vysledek);
    radky << QString();
    for (std::size_t k = 0; k < rozvrh.size(); ++k) {
        const FrontaStroje& fronta = rozvrh[k];
        const JmenaVypoctu::Stroj* stroj = jmena.stroj(k);
        radky << odsazeni + QStringLiteral("Jméno stroje : ") + (stroj ? stroj->jmeno : QString());
        radky << odsazeni + QStringLiteral("Seřizovací čas stroje : ") +
                     cislo(stroj ? stroj->serizovaciCas : 0);
        for (const TZaznamOperace& z : fronta) radky << radekOperace(z, jmena, vysledek != nullptr);
        if (vysledek) {
            const TZaznamOperace prvni = fronta.empty() ? TZaznamOperace{} : fronta.front();
            radky << odsazeni + QStringLiteral("Celkový čas stroje : ") + cislo(prvni.CasStroje);
            radky << odsazeni + QStringLiteral("Celkové prostoje stroje : ") + cislo(prvni.ProstojStroje);
        }
        radky << QString();
    }
    return radky;
}

}  // namespace

QString kratkeDatum(const QDate& den, const QLocale& mistni) {
    if (mistni.language() == QLocale::C)
        return den.toString(QStringLiteral("dd.MM.yyyy"));
    return mistni.toString(den, QLocale::ShortFormat);
}

QStringList radkySestavy(const Rozvrh& zadani, const JmenaVypoctu& jmena) {
    return sestava(zadani, jmena, nullptr);
}

QStringList radkySestavy(const VysledekVypoctu& vysledek) {
    return sestava(vysledek.rozvrh, vysledek.jmena, &vysledek);
}

}  // namespace compute
