#include "calendar/SouborKalendare.h"

#include "calendar/TextKalendare.h"

#include "base/Chyba.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"

#include <QDir>
#include <QFileInfo>

namespace calendar {

QString souborKalendare(const QString& slozka) {
    return QDir(slozka).filePath(QStringLiteral("kalendar.txt"));
}

Kalendar nactiKalendar(const QString& cesta) {
    const QString jmeno = data::vUvozovkach(cesta);
    const QString soubor = QFileInfo(cesta).canonicalFilePath();
    QByteArray obsah;
    if (const int chyba = data::prectiSoubor(soubor.isEmpty() ? cesta : soubor, obsah))
        throw data::ChybaSouboru(
            QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(jmeno, data::duvodChyby(chyba)), chyba);
    try {
        return ctiKalendar(obsah);
    } catch (const Chyba& chyba) {
        throw Chyba(QStringLiteral("Soubor %1 nelze načíst:\n%2")
                        .arg(jmeno, QString::fromStdString(chyba.what()))
                        .toStdString());
    }
}

// A link that leads nowhere is a file that is there, and cannot be read.
std::optional<Kalendar> kalendarSlozky(const QString& slozka) {
    const QFileInfo soubor(souborKalendare(slozka));
    if (!soubor.exists() && !soubor.isSymLink())
        return std::nullopt;
    return nactiKalendar(soubor.filePath());
}

void ulozKalendar(const Kalendar& kalendar, const QString& cesta) {
    zkontroluj(kalendar);
    data::zapisCelySoubor(cesta, textKalendare(kalendar));
}

}  // namespace calendar
