#include "shell/Aplikace.h"

#include "dialogs/Dialogy.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

namespace {

// Qt's own dialogs (printing, choosing a file, the input box) speak Czech like the rest of
// the program, whatever language the system is set to, and show dates and numbers the Czech
// way. Without Qt's Czech catalogue (Debian's qt6-translations-l10n) their texts stay in
// English. The program's own outputs do not depend on the default locale: the report's date
// follows the system's locale (compute::kratkeDatum), everything else has fixed forms.
void mluvCesky(QApplication& aplikace) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(preklad);
    else
        delete preklad;
}

}  // namespace

KoldravaAplikace::KoldravaAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Koldrava"));
    setApplicationDisplayName(QString());
    nastavVzhled(*this);
    mluvCesky(*this);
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
