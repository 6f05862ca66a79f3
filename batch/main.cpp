// koldrava-vypocet: one computation on the input tables of a folder, without windows.
// Exit status: 0 a solution was found (or the input was written), 1 none was, 2 bad usage,
// bad input or a file that could not be written.
#include "batch/PozorovatelDavky.h"
#include "batch/VypocetDavky.h"
#include "batch/Volby.h"
#include "batch/ZapisZadani.h"

#include "base/Chyba.h"

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t zastavit = 0;

// Ctrl-C (or a termination request) stops the run at its next stop test, as the stop button
// does; a second one ends the program at once.
void priSignalu(int) { zastavit = 1; }

void zachytavejSignaly() {
    struct sigaction akce {};
    akce.sa_handler = priSignalu;
    akce.sa_flags = SA_RESETHAND;
    sigemptyset(&akce.sa_mask);
    sigaction(SIGINT, &akce, nullptr);
    sigaction(SIGTERM, &akce, nullptr);
}

int chyba(const char* text) {
    std::fprintf(stderr, "koldrava-vypocet: %s\n", text);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    batch::VolbyVypoctu volby;
    try {
        volby = batch::prectiVolby({argv + 1, argv + argc});
    } catch (const Chyba& e) {
        return chyba(e.what());
    }
    if (volby.napoveda) {
        std::fputs(batch::textNapovedy().c_str(), stdout);
        return 0;
    }

    if (volby.jenZapis()) {
        try {
            batch::zapisZadani(volby);
            return 0;
        } catch (const Chyba& e) {
            return chyba(e.what());
        }
    }

    // Drawing the Gantt chart and the work lists measures text, which needs a graphical
    // application; it draws off screen, so no display is needed.
    std::optional<QGuiApplication> kresleni;
    if (volby.gantt || volby.pracovniListy) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        kresleni.emplace(argc, argv);
    }

    zachytavejSignaly();
    batch::PozorovatelDavky pozorovatel(::isatty(STDERR_FILENO) ? stderr : nullptr, zastavit,
                                        batch::souborPrubehu(volby));
    try {
        const compute::VysledekVypoctu vysledek = batch::vypocitej(volby, pozorovatel);
        pozorovatel.smazRadek();
        std::printf("%s\n", batch::radekVysledku(vysledek).c_str());
        if (!vysledek.nalezeno())
            std::fprintf(stderr, "Nepodařilo se najit žádné řešení !!!\n");
        else if (volby.hledanyCas && vysledek.hodnota > *volby.hledanyCas)
            std::fprintf(stderr, "Řešení bylo nalezeno, bohužel je větší než zadaný čas !!!\n");
        if (pozorovatel.chybaZapisu())
            return 2;
        return vysledek.nalezeno() ? 0 : 1;
    } catch (const Chyba& e) {
        pozorovatel.smazRadek();
        return chyba(e.what());
    }
}
