#include "tests/compute/TestoveZadani.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

TestoveZadani::TestoveZadani() {
    uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
    uloziste.SledovatVyrobek = false;
}

void TestoveZadani::stroj(int idm, const QString& jmeno, int serCas) {
    data::Tabulka& t = uloziste.Table1;
    t.pridej();
    t.nastav(1, idm);
    t.nastav(2, jmeno);
    t.nastav(3, serCas);
    t.uloz();
}

void TestoveZadani::vyrobek(int idv, const QString& jmeno, int pocVyr) {
    data::Tabulka& t = uloziste.Table2;
    t.pridej();
    t.nastav(1, idv);
    t.nastav(2, jmeno);
    t.nastav(3, pocVyr);
    t.uloz();
}

void TestoveZadani::operace(int ido, int idm, int idv, int cas, const QString& jmeno, int poradi) {
    data::Tabulka& t = uloziste.Table3;
    t.pridej();
    t.nastav(1, ido);
    t.nastav(2, idm);
    t.nastav(3, idv);
    t.nastav(4, cas);
    t.nastav(5, jmeno);
    t.nastav(6, poradi);
    t.uloz();
}

void TestoveZadani::dilna() {
    stroj(1, QStringLiteral("Soustruh"), 30);
    stroj(3, QStringLiteral("Fréza Č3"), 5);
    stroj(4, QStringLiteral("Vrtačka"), 0);
    vyrobek(1, QStringLiteral("Hřídel"), 10);
    vyrobek(2, QStringLiteral("Příruba"), 2);
    operace(1, 1, 1, 5, QStringLiteral("Soustružení"), 1);
    operace(2, 3, 1, 2, QStringLiteral("Frézování drážky"), 2);
    operace(3, 3, 2, 7, QStringLiteral("Čelní frézování"), 1);
    operace(4, 1, 2, 4, QStringLiteral("Zarovnání"), 2);
}

void TestoveZadani::ctverec(int n, std::uint32_t semeno) {
    std::mt19937 nahoda(semeno);
    std::uniform_int_distribution<int> cas(1, 9);
    for (int m = 1; m <= n; ++m) stroj(m, QStringLiteral("Stroj %1").arg(m), 0);
    std::vector<int> poradiStroju(static_cast<std::size_t>(n));
    int ido = 0;
    for (int v = 1; v <= n; ++v) {
        vyrobek(v, QStringLiteral("Výrobek %1").arg(v), 1);
        std::iota(poradiStroju.begin(), poradiStroju.end(), 1);
        std::shuffle(poradiStroju.begin(), poradiStroju.end(), nahoda);
        for (int k = 0; k < n; ++k) {
            ++ido;
            operace(ido, poradiStroju[std::size_t(k)], v, cas(nahoda), QStringLiteral("Operace %1").arg(ido),
                    k + 1);
        }
    }
}

void TestoveZadani::zablokovane() {
    stroj(1, QStringLiteral("Lis"), 0);
    vyrobek(1, QStringLiteral("Plech"), 1);
    operace(1, 1, 1, 5, QStringLiteral("Ohyb"), 2);
    operace(2, 1, 1, 5, QStringLiteral("Střih"), 1);
}
