#pragma once
// What a run without windows shows: nothing while it runs, except a progress line (steps,
// best value, duration) rewritten a few times a second on a terminal; a stop request comes
// from a flag that the Ctrl-C handler sets, and the log records go to the progress-log file.
#include "engine/Pozorovatel.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace batch {

class PozorovatelDavky final : public PozorovatelBehu {
public:
    // `radekPrubehu`: where the progress line goes, or nullptr for none. `zastavit`: set
    // (from a signal handler) when the run is to stop. `souborPrubehu`: the progress log.
    PozorovatelDavky(std::FILE* radekPrubehu, const volatile std::sig_atomic_t& zastavit,
                     std::string souborPrubehu);

    void ukazNejlepsi(const std::string& text) override { nejlepsi_ = text; }
    void ukazPocetKroku(int pocetKroku) override { kroky_ = pocetKroku; }
    void ukazTrvani(const std::string& text) override { trvani_ = text; }
    void ukazMetodu(const std::string& titulek) override { metoda_ = titulek; }
    void ukazTitulekOkna(const std::string&) override {}
    void novyBeh() override {}
    void Graf_ukaz(int, int) override {}
    void oznamZauzleni(const std::string& text) override;
    void oznamOptimum(const std::string& text) override { oznamZauzleni(text); }
    void zpracujUdalosti() override;
    bool Preruseni() override { return zastavit_ != 0; }
    void Zapis_do_souboru(const std::string& zaznam) override;

    // Clears the progress line, so that what follows starts on a clean line.
    void smazRadek();

    // Whether a log record could not be written (its message has been printed).
    bool chybaZapisu() const { return chybaZapisu_; }

private:
    void vypisRadek();

    std::FILE* radek_;
    const volatile std::sig_atomic_t& zastavit_;
    std::string souborPrubehu_;

    std::string nejlepsi_ = "0";
    std::string trvani_ = "00:00:00";
    std::string metoda_;
    int kroky_ = 0;

    unsigned volani_ = 0;
    std::chrono::steady_clock::time_point dalsiVypis_{};
    std::size_t delkaRadku_ = 0;
    bool chybaZapisu_ = false;
};

}  // namespace batch
