// One libFuzzer target: the build names the entry function of fuzz/Vstupy.h it drives.
#include "fuzz/Vstupy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    fuzz::KOLDRAVA_VSTUP(data, velikost);
    return 0;
}
