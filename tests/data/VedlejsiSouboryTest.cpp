// The names of the files a change leaves beside the files it changes: the start-up takes
// every name made here for one of them, and no file the program keeps.
#include "data/soubory/VedlejsiSoubory.h"

#include <gtest/gtest.h>

TEST(VedlejsiSoubory, KazdeVytvoreneJmenoSePoznaAJineNe) {
    for (const QString& jmeno :
         {data::novaKopieTabulky(QStringLiteral("mashiny.dbf")),
          data::staraKopieTabulky(QStringLiteral("operace.dbf")),
          data::vzorNovehoZadani().replace(QLatin1Char('X'), QLatin1Char('a')),
          data::novySoubor(QStringLiteral("vysledek.txt"), QString::number(123456789, 36)),
          data::rozepsaneTabulky()})
        EXPECT_TRUE(data::jeVedlejsiSoubor(jmeno)) << jmeno.toStdString();
    for (const char* jmeno : {"mashiny.dbf", "adresar.dbf", "vysledek.txt", "Prubeh.txt", "ZADANI_1",
                              "zaloha", ".ZADANI_1.novy", ".ZADANI_2.zmena", ".novy_"})
        EXPECT_FALSE(data::jeVedlejsiSoubor(QString::fromLatin1(jmeno))) << jmeno;
    // New tables whose switch was decided are put in place, not removed.
    EXPECT_FALSE(data::jeVedlejsiSoubor(data::noveTabulky()));
}
