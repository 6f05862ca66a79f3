#pragma once
// Helpers of the window tests of the computation: starting a run in the progress window as
// a person would, and reading files.
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;
class TPrubehForm;

// Action for Scenar::okno on the progress window: presses "Spusť výpočet" once the
// scenario has let go of the window, so that the scenario can answer the windows that the
// run brings up. `behem`, when given, runs `poMs` milliseconds later, while the search goes on.
std::function<void(QWidget*)> spustVypocet(std::function<void(TPrubehForm&)> behem = {}, int poMs = 1);

// Fails the running test, and closes the window, when a progress window comes up.
class ZadnyVypocet {
public:
    ZadnyVypocet();

private:
    QTimer casovac_;
};

QByteArray obsahSouboru(const QString& cesta);
