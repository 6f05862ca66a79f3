#include "data/soubory/VedlejsiSoubory.h"

#include <QRegularExpression>

namespace data {

namespace {

const QString novaTabulka = QStringLiteral(".novy_");
const QString staraTabulka = QStringLiteral(".stary_");
const QString noveZadani = QStringLiteral(".nove_zadani-");
const QString novy = QStringLiteral(".novy-");

}  // namespace

QString novaKopieTabulky(const QString& soubor) { return novaTabulka + soubor; }

QString staraKopieTabulky(const QString& soubor) { return staraTabulka + soubor; }

QString vzorNovehoZadani() { return noveZadani + QStringLiteral("XXXXXX"); }

QString rozepsaneTabulky() { return noveTabulky() + QStringLiteral(".tmp"); }

QString noveTabulky() { return QStringLiteral(".nove_tabulky"); }

QString novySoubor(const QString& jmeno, const QString& znacka) {
    return QLatin1Char('.') + jmeno + novy + znacka;
}

// Table files have lower-case names; a mark is a number in base 36.
bool jeVedlejsiSoubor(const QString& jmeno) {
    static const QRegularExpression vzor(
        QStringLiteral("^(%1|%2)[a-z]+\\.dbf$|^%3|^\\..+%4[0-9a-z]+$|^%5$")
            .arg(QRegularExpression::escape(novaTabulka), QRegularExpression::escape(staraTabulka),
                 QRegularExpression::escape(noveZadani), QRegularExpression::escape(novy),
                 QRegularExpression::escape(rozepsaneTabulky())));
    return vzor.match(jmeno).hasMatch();
}

}  // namespace data
