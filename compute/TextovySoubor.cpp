#include "TextovySoubor.h"

#include "engine/Chyba.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace compute {

namespace {

[[noreturn]] void nelze(const QString& cinnost, const QString& cesta) {
    throw Chyba(QStringLiteral("Soubor „%1“ nelze %2.")
                    .arg(QFileInfo(cesta).fileName(), cinnost)
                    .toStdString());
}

void zapis(const QString& cesta, QIODevice::OpenMode rezim, const QByteArray& bajty) {
    QFile soubor(cesta);
    if (!soubor.open(rezim))
        nelze(rezim & QIODevice::Append ? QStringLiteral("otevřít pro připsání")
                                        : QStringLiteral("vytvořit"),
              cesta);
    const bool zapsano = soubor.write(bajty) == bajty.size() && soubor.flush();
    soubor.close();
    if (!zapsano || soubor.error() != QFileDevice::NoError)
        nelze(QStringLiteral("zapsat"), cesta);
}

}  // namespace

QByteArray doWindows1250(const QString& text) {
    QStringEncoder kodovani("windows-1250");
    return kodovani.encode(text);
}

QString zWindows1250(const QByteArray& bajty) {
    QStringDecoder kodovani("windows-1250");
    return kodovani.decode(bajty);
}

void zapisRadky(const QString& cesta, const QStringList& radky) {
    QString text;
    for (const QString& radek : radky)
        text += radek + QStringLiteral("\r\n");
    zapis(cesta, QIODevice::WriteOnly | QIODevice::Truncate, doWindows1250(text));
}

QStringList nactiRadky(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        nelze(QStringLiteral("přečíst"), cesta);
    const QByteArray bajty = soubor.readAll();
    if (soubor.error() != QFileDevice::NoError)
        nelze(QStringLiteral("přečíst"), cesta);
    QString text = zWindows1250(bajty);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() && bajty.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void vytvorPrazdny(const QString& cesta) {
    zapis(cesta, QIODevice::WriteOnly | QIODevice::Truncate, {});
}

void pripoj(const QString& cesta, const QByteArray& bajty) {
    // Append only to a file that is there: a log removed during a run is an error, not
    // something to create again silently.
    if (!QFileInfo::exists(cesta))
        nelze(QStringLiteral("otevřít pro připsání"), cesta);
    zapis(cesta, QIODevice::WriteOnly | QIODevice::Append, bajty);
}

}  // namespace compute
