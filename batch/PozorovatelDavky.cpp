#include "batch/PozorovatelDavky.h"

#include "base/Chyba.h"
#include "compute/TextovySoubor.h"

#include <utility>

namespace batch {

namespace {
// The clock is read only every so many evaluations, and the line rewritten at most this often.
constexpr unsigned VolaniNaHodiny = 16;
constexpr auto ObnovaRadku = std::chrono::milliseconds(250);
}  // namespace

PozorovatelDavky::PozorovatelDavky(std::FILE* radekPrubehu, const volatile std::sig_atomic_t& zastavit,
                                   std::string souborPrubehu)
    : radek_(radekPrubehu), zastavit_(zastavit), souborPrubehu_(std::move(souborPrubehu)) {}

void PozorovatelDavky::oznamZauzleni(const std::string& text) {
    smazRadek();
    std::fprintf(stderr, "%s\n", text.c_str());
}

void PozorovatelDavky::zpracujUdalosti() {
    if (!radek_ || ++volani_ % VolaniNaHodiny != 0)
        return;
    const auto ted = std::chrono::steady_clock::now();
    if (ted < dalsiVypis_)
        return;
    dalsiVypis_ = ted + ObnovaRadku;
    vypisRadek();
}

void PozorovatelDavky::vypisRadek() {
    const std::string text =
        metoda_ + "  kroky: " + std::to_string(kroky_) + "  nejlepší: " + nejlepsi_ + "  trvání: " + trvani_;
    // Blanks cover what is left of a longer earlier line.
    const std::size_t zbytek = delkaRadku_ > text.size() ? delkaRadku_ - text.size() : 0;
    std::fprintf(radek_, "\r%s%*s", text.c_str(), static_cast<int>(zbytek), "");
    std::fflush(radek_);
    delkaRadku_ = text.size();
}

void PozorovatelDavky::smazRadek() {
    if (!radek_ || delkaRadku_ == 0)
        return;
    std::fprintf(radek_, "\r%*s\r", static_cast<int>(delkaRadku_), "");
    std::fflush(radek_);
    delkaRadku_ = 0;
}

// A record that cannot be written is reported and the run goes on, as in the progress window;
// the program ends with a failure afterwards.
void PozorovatelDavky::Zapis_do_souboru(const std::string& zaznam) {
    try {
        compute::pripoj(QString::fromStdString(souborPrubehu_), QByteArray::fromStdString(zaznam));
    } catch (const Chyba& e) {
        smazRadek();
        std::fprintf(stderr, "koldrava-vypocet: %s\n", e.what());
        chybaZapisu_ = true;
    }
}

}  // namespace batch
