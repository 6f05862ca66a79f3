#include "compute/TextovySoubor.h"

#include "base/Chyba.h"
#include "data/soubory/CelySoubor.h"
#include "data/soubory/Disk.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace compute {

namespace {

[[noreturn]] void nelze(const QString& cinnost, const QString& cesta, int cisloChyby) {
    throw Chyba(QStringLiteral("Soubor „%1“ nelze %2: %3.")
                    .arg(QFileInfo(cesta).fileName(), cinnost, data::duvodChyby(cisloChyby))
                    .toStdString());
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
    for (const QString& radek : radky) text += radek + QStringLiteral("\r\n");
    data::zapisCelySoubor(cesta, doWindows1250(text));
}

QStringList nactiRadky(const QString& cesta) {
    QByteArray bajty;
    if (const int chyba = data::prectiSoubor(cesta, bajty))
        nelze(QStringLiteral("přečíst"), cesta, chyba);
    QString text = zWindows1250(bajty);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() && bajty.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void vytvorPrazdny(const QString& cesta) { data::zapisCelySoubor(cesta, {}); }

// The file is written anew, its old content and then the new bytes, and renamed over the
// old one, so that a failure leaves the entries it held before. Append only to a file that
// is there: a log removed during a run is an error, not something to create again silently.
void pripoj(const QString& cesta, const QByteArray& bajty) {
    QByteArray obsah;
    if (const int chyba = data::prectiSoubor(cesta, obsah))
        nelze(QStringLiteral("otevřít pro připsání"), cesta, chyba);
    data::zapisCelySoubor(cesta, obsah + bajty);
}

}  // namespace compute
