#include "Aplikace.h"

#include "Dialogy.h"

#include <exception>

KoldravaAplikace::KoldravaAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Koldrava"));
    setApplicationDisplayName(QString());
    nastavVzhled(*this);
}

bool KoldravaAplikace::notify(QObject* prijemce, QEvent* udalost) {
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const std::exception& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), 1);
    } catch (...) {
        Dialogy::Zprava(QStringLiteral("Nastala neočekávaná chyba."), 1);
    }
    return false;
}
