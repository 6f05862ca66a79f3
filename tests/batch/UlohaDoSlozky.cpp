// Writes the square problem of the engine benchmark as input tables, for measuring the batch
// program on the same work:  koldrava_batch_uloha FOLDER MACHINES PRODUCTS SEED
#include "tests/batch/ZadaniVeSlozce.h"

#include "base/Chyba.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FOLDER MACHINES PRODUCTS SEED\n", argv[0]);
        return 2;
    }
    try {
        zapisZadani(QString::fromLocal8Bit(argv[1]), ctvercoveZadani(std::stoi(argv[2]), std::stoi(argv[3]),
                                                                     std::uint32_t(std::stoul(argv[4]))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
