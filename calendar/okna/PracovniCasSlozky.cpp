#include "calendar/okna/PracovniCasSlozky.h"

#include "base/Chyba.h"
#include "calendar/SouborKalendare.h"
#include "dialogs/Dialogy.h"

#include <QTimer>
#include <QWidget>

std::optional<calendar::PracovniCas> pracovniCasSlozky(const QString& slozka, QWidget* okno) {
    try {
        if (const std::optional<calendar::Kalendar> kalendar = calendar::kalendarSlozky(slozka))
            return calendar::PracovniCas(*kalendar);
    } catch (const Chyba& chyba) {
        // The message waits for the event loop, which shows the window first.
        const QString text =
            QString::fromStdString(chyba.what()) +
            QStringLiteral("\nČasy se proto ukazují v sekundách od začátku výroby, bez pracovní doby.");
        QTimer::singleShot(0, okno, [text] { Dialogy::Zprava(text, DruhZpravy::Oznameni); });
    }
    return std::nullopt;
}
