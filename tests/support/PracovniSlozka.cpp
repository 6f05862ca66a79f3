#include "tests/support/PracovniSlozka.h"

#include "data/Tabulka.h"

#include <QDir>

PracovniSlozka::PracovniSlozka() {
    QDir(slozka_.path()).mkdir(QStringLiteral("zaloha"));
    const QString zaloha = slozka_.filePath(QStringLiteral("zaloha"));
    for (const data::DefiniceTabulky* tabulka :
         {&data::tabulkaAdresare(), &data::tabulkaStroju(), &data::tabulkaVyrobku(), &data::tabulkaOperaci()})
        data::vytvorPrazdnou(*tabulka, zaloha + QLatin1Char('/') + tabulka->soubor);
}
