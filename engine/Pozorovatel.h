#pragma once
// The whole outside world of a run. The progress window implements it (labels, chart,
// messages, its event loop and stop button, the log file); tests and the batch program
// implement it too. Every call comes from the run itself, on the one thread there is.
#include <string>

class PozorovatelBehu {
public:
    virtual ~PozorovatelBehu() = default;

    virtual void ukazNejlepsi(const std::string& text) = 0;        // best value: decimal or " Nenalezen "
    virtual void ukazPocetKroku(int pocetKroku) = 0;               // after every step, and 0 at a run's start
    virtual void ukazTrvani(const std::string& text) = 0;          // duration hh:mm:ss, when it changes
    virtual void ukazMetodu(const std::string& titulek) = 0;       // title of the method now running
    virtual void ukazTitulekOkna(const std::string& titulek) = 0;  // caption set by the local search

    // A run has been prepared: the chart starts a fresh page.
    virtual void novyBeh() = 0;
    // One evaluated step: its value (-1 when it cannot be timed) and the step count after it.
    // The window draws it while its chart is switched on.
    virtual void Graf_ukaz(int hodnota, int krok) = 0;

    // The local minimum ends the run: show the text as a message with one button.
    virtual void oznamZauzleni(const std::string& text) = 0;
    // The run has proved its best schedule optimal and ends: show the text as a message with
    // one button.
    virtual void oznamOptimum(const std::string& text) = 0;

    // Called after every evaluation: let pending window events be handled (the window does it
    // at most every few tens of milliseconds).
    virtual void zpracujUdalosti() = 0;

    // Whether the user has confirmed the stop; asked by the stop test.
    virtual bool Preruseni() = 0;

    // Appends the progress-log record of the run just ended (the text is complete, see
    // zaznamPrubehu) to the log file.
    virtual void Zapis_do_souboru(const std::string& zaznam) = 0;
};

// An observer that shows nothing and is never asked to stop, for runs without a window.
class TichyPozorovatel : public PozorovatelBehu {
public:
    void ukazNejlepsi(const std::string&) override {}
    void ukazPocetKroku(int) override {}
    void ukazTrvani(const std::string&) override {}
    void ukazMetodu(const std::string&) override {}
    void ukazTitulekOkna(const std::string&) override {}
    void novyBeh() override {}
    void Graf_ukaz(int, int) override {}
    void oznamZauzleni(const std::string&) override {}
    void oznamOptimum(const std::string&) override {}
    void zpracujUdalosti() override {}
    bool Preruseni() override { return false; }
    void Zapis_do_souboru(const std::string&) override {}
};
