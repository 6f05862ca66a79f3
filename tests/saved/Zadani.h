#pragma once
// Helpers of the saved-input tests: a started store in a temporary working folder with a
// small input, and readable dumps of tables and folders.
#include "data/Uloziste.h"
#include "tests/support/Opravneni.h"
#include "tests/support/PracovniSlozka.h"
#include "tests/support/Zaznamy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Failed checks print texts as texts.
inline void PrintTo(const QString& text, std::ostream* proud) { *proud << '"' << text.toStdString() << '"'; }

// Two machines, one product with three operations.
void zadejVzor(data::Uloziste& uloziste);

// Every record of a table ("1;Fréza;30"), whatever its view filter shows.
QStringList obsahTabulky(data::Tabulka& tabulka);
// The three input tables, one after the other.
QStringList obsahZadani(data::Uloziste& uloziste);
// The directory as "JMENO=CISLO" lines.
QStringList obsahAdresare(data::Tabulka& adresar);

QByteArray bajty(const QString& soubor);
// Names in a folder, hidden ones included.
QStringList souboryVe(const QString& slozka);

// A started store in a fresh working folder.
class ZadaniTest : public ::testing::Test {
protected:
    ZadaniTest();
    QString vPracovni(const QString& jmeno) const { return slozka.soubor(jmeno); }
    QString slozkaZalohy(int cislo) const;
    // The three input table files of a folder, in the order the store names them.
    std::vector<QByteArray> souboryZadani(const QString& adresar) const;

    PracovniSlozka slozka;
    data::Uloziste uloziste;
};
