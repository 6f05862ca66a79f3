#include "data/KontrolaVstupu.h"

#include "data/Tabulka.h"

#include <limits>

namespace data {

namespace {

// The value of one digit in base 10 or 16, or -1 when the character is not one.
int hodnotaCislice(QChar znak, int zaklad) {
    const char16_t c = znak.unicode();
    int hodnota = -1;
    if (c >= u'0' && c <= u'9')
        hodnota = c - u'0';
    else if (c >= u'a' && c <= u'f')
        hodnota = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        hodnota = c - u'A' + 10;
    return hodnota < zaklad ? hodnota : -1;
}

}  // namespace

std::optional<int> prectiCislo(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool zaporne = false;
    int zaklad = 10;
    if (i < text.size()) {
        const QChar znamenko = text[i];
        if (znamenko == QLatin1Char('+') || znamenko == QLatin1Char('-')) {
            zaporne = znamenko == QLatin1Char('-');
            ++i;
        } else if (znamenko == QLatin1Char('$')) {
            zaklad = 16;
            ++i;
        }
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a magnitude in 64 bits; a 32-bit value has at most 10 digits'
    // worth of magnitude, so stopping past the limit keeps the sum from overflowing.
    const long long limit =
        zaporne ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long velikost = 0;
    for (; i < text.size(); ++i) {
        const int cislice = hodnotaCislice(text[i], zaklad);
        if (cislice < 0)
            return std::nullopt;
        velikost = velikost * zaklad + cislice;
        if (velikost > limit)
            return std::nullopt;
    }
    return static_cast<int>(zaporne ? -velikost : velikost);
}

PosudekCisla posudCislo(const QString& text, int nejmensi, int nejvetsi) {
    const std::optional<int> cislo = prectiCislo(text);
    if (!cislo)
        return {Cislo::Neplatne, 0};
    return {posudHodnotu(*cislo, nejmensi, nejvetsi), *cislo};
}

Cislo posudHodnotu(int cislo, int nejmensi, int nejvetsi) {
    if (cislo < nejmensi)
        return Cislo::Neplatne;
    if (cislo > nejvetsi)
        return Cislo::PrilisVysoke;
    return Cislo::Platne;
}

PosudekJmena posudJmeno(const QString& jmeno, int sirka) {
    // The table composes accented letters before it cuts a text to its width, and gives
    // texts back without surrounding blanks; the name is prepared the same way.
    const QString ulozene = jmeno.normalized(QString::NormalizationForm_C).trimmed().left(sirka).trimmed();
    return {posudUlozeneJmeno(ulozene), ulozene};
}

Jmeno posudUlozeneJmeno(const QString& ulozene) {
    if (ulozene.isEmpty())
        return Jmeno::Prazdne;
    if (!lzeZakodovat(ulozene))
        return Jmeno::Nezakodovatelne;
    return Jmeno::Platne;
}

QString zpravaJmena(Jmeno druh, Pojmenovani pojmenovani) {
    const bool novy = pojmenovani == Pojmenovani::Novy;
    switch (druh) {
    case Jmeno::Prazdne: return novy ? zpravy::prazdneJmeno : zpravy::prazdneJmenoPuvodni;
    case Jmeno::Nezakodovatelne:
        return novy ? zpravy::nezakodovatelneJmeno : zpravy::nezakodovatelneJmenoPuvodni;
    case Jmeno::Platne: break;
    }
    return {};
}

QString zpravaCisla(Cislo druh, const ZpravyCisla& zpravy) {
    switch (druh) {
    case Cislo::Neplatne: return zpravy.neplatne;
    case Cislo::PrilisVysoke: return zpravy.prilisVysoke;
    case Cislo::Platne: break;
    }
    return {};
}

QString zpravaJedinecnehoJmena(Jmeno druh, Pojmenovani pojmenovani, const std::function<bool()>& jeObsazene,
                               const QString& obsazene) {
    if (druh != Jmeno::Platne)
        return zpravaJmena(druh, pojmenovani);
    return jeObsazene() ? obsazene : QString();
}

QStringList zpravyNovehoZaznamu(const QString& zpravaJmena, Cislo cislo, const ZpravyCisla& zpravy) {
    QStringList vsechny;
    if (!zpravaJmena.isEmpty())
        vsechny << zpravaJmena;
    if (cislo == Cislo::Neplatne || (cislo == Cislo::PrilisVysoke && zpravaJmena.isEmpty()))
        vsechny << zpravaCisla(cislo, zpravy);
    return vsechny;
}

}  // namespace data
