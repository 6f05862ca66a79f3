#include "tests/batch/Program.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

RadekVysledku prectiRadekVysledku(const QString& vystup) {
    static const QRegularExpression tvar(
        QStringLiteral("^nejlepsi=(-?\\d+) kroky=(\\d+) trvani=(\\d\\d:\\d\\d:\\d\\d)( optimum)?\\n$"));
    const QRegularExpressionMatch shoda = tvar.match(vystup);
    if (!shoda.hasMatch())
        return {};
    return {shoda.captured(1).toInt(), shoda.captured(2).toInt(), shoda.captured(3), shoda.hasCaptured(4)};
}

void SlozkaVypoctu::spustNaPozadi(QProcess& proces, const QStringList& argumenty) const {
    proces.setWorkingDirectory(cesta());
    proces.start(QStringLiteral(KOLDRAVA_VYPOCET), argumenty);
    EXPECT_TRUE(proces.waitForStarted(10000));
}

KonecProgramu SlozkaVypoctu::spust(const QStringList& argumenty) const {
    QProcess proces;
    spustNaPozadi(proces, argumenty);
    return konec(proces);
}

KonecProgramu konec(QProcess& proces) {
    const bool skoncil = proces.waitForFinished(60000);
    EXPECT_TRUE(skoncil) << "koldrava-vypocet did not end";
    if (!skoncil)
        proces.kill();
    KonecProgramu k;
    k.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    k.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    k.chyby = QString::fromUtf8(proces.readAllStandardError());
    return k;
}

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << cesta.toStdString();
        return {};
    }
    return soubor.readAll();
}

QByteArray radkyWindows1250(const QStringList& radky) {
    QStringEncoder kodovani("windows-1250");
    QByteArray bajty;
    for (const QString& radek : radky) bajty += kodovani.encode(radek) + "\r\n";
    EXPECT_FALSE(kodovani.hasError());
    return bajty;
}

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void PrintTo(const QByteArray& bajty, std::ostream* os) {
    QStringDecoder kodovani("windows-1250");
    QString text = kodovani.decode(bajty);
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n\n"));
    *os << "\n" << text.toStdString();
}
