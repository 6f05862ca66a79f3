#include "engine/Hodiny.h"

#include <cstdlib>
#include <ctime>

namespace {

std::string dvemiCislicemi(long long hodnota) {
    std::string text = std::to_string(hodnota);
    if (hodnota < 10)
        text.insert(text.begin(), '0');
    return text;
}

class SystemoveHodiny final : public Hodiny {
public:
    std::chrono::steady_clock::duration ted() override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    std::string casDne() override {
        const std::time_t ted = std::time(nullptr);
        const std::tm* cas = std::localtime(&ted);
        return std::to_string(cas->tm_hour) + ":" + dvemiCislicemi(cas->tm_min) + ":" +
               dvemiCislicemi(cas->tm_sec);
    }
};

}  // namespace

Hodiny& systemoveHodiny() {
    static SystemoveHodiny hodiny;
    return hodiny;
}

std::string textTrvani(std::chrono::seconds trvani) {
    const long long s = trvani.count();
    return dvemiCislicemi(s / 3600) + ":" + dvemiCislicemi(s / 60 % 60) + ":" + dvemiCislicemi(s % 60);
}

std::string casHms(std::int32_t sekundy) {
    const long long s = std::llabs(static_cast<long long>(sekundy));
    std::string cas =
        std::to_string(s / 3600 % 24) + ":" + dvemiCislicemi(s / 60 % 60) + ":" + dvemiCislicemi(s % 60);
    if (s >= 86400)
        cas = std::to_string(s / 86400) + " " + cas;
    return sekundy < 0 ? "-" + cas : cas;
}
