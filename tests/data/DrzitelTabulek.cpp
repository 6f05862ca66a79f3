// Plays a running copy of the program: starts the store in the folder given, enters one
// machine, prints "pripraven" and holds the tables until a line (or the end) arrives on
// its input.
#include "base/Chyba.h"
#include "data/Uloziste.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    try {
        data::Uloziste uloziste;
        uloziste.spust(QString::fromLocal8Bit(argv[1]), [](const QString&) { return false; });
        uloziste.Table1.pridej();
        uloziste.Table1.nastav(1, 1);
        uloziste.Table1.nastav(2, QStringLiteral("Fréza 2"));
        uloziste.Table1.nastav(3, 5);
        uloziste.Table1.uloz();
        std::cout << "pripraven" << std::endl;
        std::string radek;
        std::getline(std::cin, radek);
    } catch (const Chyba& chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
