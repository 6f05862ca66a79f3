// Every kept fuzzing input goes once more through the entry function its fuzz target calls:
// inputs that once crashed, hung or broke a check, and inputs that reach deep into a reader.
#include "fuzz/Vstupy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <exception>
#include <ostream>
#include <string>

namespace {

using Vstup = void (*)(const std::uint8_t*, std::size_t);

struct Cil {
    const char* jmeno;  // folder under tests/fuzz-corpus
    Vstup vstup;
};

void PrintTo(const Cil& cil, std::ostream* vystup) { *vystup << cil.jmeno; }

class Korpus : public testing::TestWithParam<Cil> {};

TEST_P(Korpus, KazdyVstupProjdeBezChyby) {
    const QDir slozka(QStringLiteral(KOLDRAVA_KORPUS "/") + QLatin1String(GetParam().jmeno));
    const QStringList soubory = slozka.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(soubory.isEmpty()) << "no kept inputs in " << slozka.path().toStdString();
    for (const QString& jmeno : soubory) {
        QFile soubor(slozka.filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << jmeno.toStdString();
        const QByteArray bajty = soubor.readAll();
        try {
            GetParam().vstup(reinterpret_cast<const std::uint8_t*>(bajty.constData()),
                             std::size_t(bajty.size()));
        } catch (const std::exception& chyba) {
            ADD_FAILURE() << jmeno.toStdString() << ": " << chyba.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cile, Korpus,
                         testing::Values(Cil{"tabulka", fuzz::zkusTabulku}, Cil{"cislo", fuzz::zkusCislo},
                                         Cil{"volby", fuzz::zkusVolby}, Cil{"zadani", fuzz::zkusZadani},
                                         Cil{"csv", fuzz::zkusCsv}),
                         [](const testing::TestParamInfo<Cil>& parametr) {
                             return std::string(parametr.param.jmeno);
                         });

}  // namespace
