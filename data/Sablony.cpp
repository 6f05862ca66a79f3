// koldrava-sablony DIR: writes the four empty table files into DIR (the "zaloha" templates).
#include "base/Chyba.h"
#include "data/Tabulka.h"

#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Použití: koldrava-sablony ADRESÁŘ\n");
        return 2;
    }
    const QDir adresar(QString::fromLocal8Bit(argv[1]));
    if (!adresar.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Adresář %s nelze vytvořit.\n", argv[1]);
        return 1;
    }
    try {
        for (const data::DefiniceTabulky* definice : {&data::tabulkaAdresare(), &data::tabulkaStroju(),
                                                      &data::tabulkaVyrobku(), &data::tabulkaOperaci()})
            data::vytvorPrazdnou(*definice, adresar.filePath(definice->soubor));
    } catch (const Chyba& chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
