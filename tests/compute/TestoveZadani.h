#pragma once
// A started store in a temporary working folder, with rows put into its input tables as the
// editors would leave them, and the small workshop most tests compute on.
#include "data/Uloziste.h"
#include "tests/support/PracovniSlozka.h"

#include <QString>
#include <cstdint>

class TestoveZadani {
public:
    // The store is started as the main window starts it; the operations view does not
    // follow the products, as while the computation dialog is open.
    TestoveZadani();

    void stroj(int idm, const QString& jmeno, int serCas);
    void vyrobek(int idv, const QString& jmeno, int pocVyr);
    void operace(int ido, int idm, int idv, int cas, const QString& jmeno, int poradi);

    // Machines 1, 3 (a gap where machine 2 was deleted) and 4 (no operations), two products:
    //   machine 1: op 1 (product 1, first, 80 s), op 4 (product 2, second, 38 s)
    //   machine 3: op 2 (product 1, second, 25 s), op 3 (product 2, first, 19 s)
    // In table order the production time is 162 s and the idle time 124 s.
    void dilna();

    // `n` machines and `n` products, every product visiting every machine once in an order
    // drawn from `semeno`, one piece, 1 to 9 s per operation; table order never deadlocks.
    void ctverec(int n, std::uint32_t semeno);

    // One machine, one product and two operations entered with their order numbers swapped,
    // so that every order that keeps the product's operations in table order deadlocks.
    void zablokovane();

    QString soubor(const QString& jmeno) const { return slozka.soubor(jmeno); }

    PracovniSlozka slozka;
    data::Uloziste uloziste;
};
