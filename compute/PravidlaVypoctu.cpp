#include "compute/PravidlaVypoctu.h"

#include <limits>

namespace compute {

std::optional<std::int32_t> kladneCislo(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool zaporne = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        zaporne = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t hodnota = 0;
    for (; i < text.size(); ++i) {
        const char16_t znak = text[i].unicode();
        if (znak < u'0' || znak > u'9')
            return std::nullopt;
        hodnota = hodnota * 10 + (znak - u'0');
        if (hodnota > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (zaporne)
        hodnota = -hodnota;
    if (hodnota < 1 || hodnota > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(hodnota);
}

std::optional<QString> prevedCisla(const std::array<QString, 5>& texty, CislaVypoctu& cisla) {
    struct Pole {
        std::int32_t CislaVypoctu::*cislo;
        const char16_t* chyba;
    };
    static const std::array<Pole, 5> pole{{
        {&CislaVypoctu::PocetIteraci, u"Špatně zadaný počet interací"},
        {&CislaVypoctu::Teplota, u"Špatně zadaná teplota"},
        {&CislaVypoctu::HledanyCas, u"Špatně zadaný hledaný čas"},
        {&CislaVypoctu::DobaHledani, u"Špatně zadaná doba hledání"},
        {&CislaVypoctu::MaxKroku, u"Špatně zadaný počet kroků"},
    }};
    std::optional<QString> prvniChyba;
    for (std::size_t i = 0; i < pole.size(); ++i) {
        if (const auto hodnota = kladneCislo(texty[i]))
            cisla.*pole[i].cislo = *hodnota;
        else if (!prvniChyba)
            prvniChyba = QString::fromUtf16(pole[i].chyba);
    }
    return prvniChyba;
}

PovoleniMetody povoleniMetody(MetodaVypoctu metoda) {
    switch (metoda) {
    case MetodaVypoctu::Vsechny: return {false, false, false, false};
    case MetodaVypoctu::LokalniMinimum: return {false, true, true, true};
    case MetodaVypoctu::Zihani: return {true, false, true, false};
    case MetodaVypoctu::Tabu: return {false, false, true, false};
    }
    return {false, false, false, false};
}

std::int32_t hodnotaNejlepsiho(const QString& popisek) {
    bool cislo = false;
    const int hodnota = popisek.trimmed().toInt(&cislo);
    return cislo ? hodnota : -1;
}

}  // namespace compute
