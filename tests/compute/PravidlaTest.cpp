// The dialog's number checks and enabling rules without a window.
#include "compute/PravidlaVypoctu.h"

#include <gtest/gtest.h>

namespace {

TEST(Pravidla, KladneCislo) {
    struct Pripad {
        const char* text;
        std::optional<std::int32_t> hodnota;
    };
    const Pripad pripady[] = {
        {"1", 1},
        {"  42", 42},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"0010", 10},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(compute::kladneCislo(QString::fromLatin1(p.text)), p.hodnota) << p.text;
}

TEST(Pravidla, HlasiSeJenPrvniSpatneCislo) {
    compute::CislaVypoctu cisla;
    EXPECT_EQ(compute::prevedCisla({"0", "100", "1000", "10", "abc"}, cisla),
              QStringLiteral("Špatně zadaný počet interací"));
    EXPECT_EQ(cisla.Teplota, 100);
    EXPECT_EQ(cisla.MaxKroku, 0);
    EXPECT_EQ(compute::prevedCisla({"10", "100", "1000", "", "-1"}, cisla),
              QStringLiteral("Špatně zadaná doba hledání"));
    EXPECT_EQ(compute::prevedCisla({"10", "100", "1000", "10", "5000"}, cisla), std::nullopt);
    EXPECT_EQ(cisla.PocetIteraci, 10);
    EXPECT_EQ(cisla.HledanyCas, 1000);
    EXPECT_EQ(cisla.DobaHledani, 10);
    EXPECT_EQ(cisla.MaxKroku, 5000);
}

TEST(Pravidla, NejlepsiHodnotaZPopisku) {
    EXPECT_EQ(compute::hodnotaNejlepsiho(QStringLiteral(" Nenalezen ")), -1);
    EXPECT_EQ(compute::hodnotaNejlepsiho(QStringLiteral("0")), 0);
    EXPECT_EQ(compute::hodnotaNejlepsiho(QStringLiteral("4310")), 4310);
}

}  // namespace
