#include "Aplikace.h"

#include "dialogs/Dialogy.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

namespace {

// Qt's own dialogs (printing, choosing a file, the input box) speak Czech like the rest of
// the program, whatever language the system is set to. Without Qt's Czech catalogue
// (Debian's qt6-translations-l10n) they stay in English.
void nactiCeskePrekladyQt(QApplication& aplikace) {
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QStringLiteral("qt_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(preklad);
    else
        delete preklad;
}

}  // namespace

KoldravaAplikace::KoldravaAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Koldrava"));
    setApplicationDisplayName(QString());
    nastavVzhled(*this);
    nactiCeskePrekladyQt(*this);
}

bool KoldravaAplikace::notify(QObject* prijemce, QEvent* udalost) {
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const std::exception& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), DruhZpravy::Oznameni);
    } catch (...) {
        Dialogy::Zprava(QStringLiteral("Nastala neočekávaná chyba."), DruhZpravy::Oznameni);
    }
    return false;
}
