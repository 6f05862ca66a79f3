#include "Csv.h"

#include "base/Chyba.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace data {

namespace {

const QByteArray znackaUtf8("\xEF\xBB\xBF");

bool jeKonecRadku(QChar znak) { return znak == QLatin1Char('\r') || znak == QLatin1Char('\n'); }

// Quoted when the field holds a quote, a line break or any separator a reader may take,
// so that the text reads back the same whichever separator its first record suggests.
QString vUvozovkachJeLiTreba(const QString& pole) {
    static const QString zvlastni = QStringLiteral("\";,\t\r\n");
    const bool treba =
        std::any_of(pole.begin(), pole.end(), [](QChar znak) { return zvlastni.contains(znak); });
    if (!treba)
        return pole;
    QString zdvojene = pole;
    zdvojene.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + zdvojene + QLatin1Char('"');
}

QString dekoduj(QByteArray bajty) {
    // A sheet saved as "Unicode text" is UTF-16 with its byte-order mark, which the decoder
    // takes off; no Windows-1250 sheet starts with "˙ţ" or "ţ˙".
    if (bajty.startsWith("\xFF\xFE") || bajty.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16).decode(bajty);
    if (bajty.startsWith(znackaUtf8))
        bajty.remove(0, znackaUtf8.size());
    // The mark is taken off once, here; a second one belongs to the first field.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bajty);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1250("windows-1250");
    return windows1250.decode(bajty);
}

// The separator the first record uses most often (quoted parts left out); ";" on a tie or
// when it holds none, as a one-column sheet reads the same with any separator.
QChar oddelovacPrvnihoRadku(const QString& text) {
    const std::array<QChar, 3> kandidati{QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')};
    std::array<int, 3> pocty{};
    bool vUvozovkach = false;
    for (const QChar znak : text) {
        if (znak == QLatin1Char('"'))
            vUvozovkach = !vUvozovkach;
        else if (!vUvozovkach && jeKonecRadku(znak))
            break;
        else if (!vUvozovkach)
            for (std::size_t i = 0; i < kandidati.size(); ++i) pocty[i] += znak == kandidati[i];
    }
    std::size_t nejcastejsi = 0;
    for (std::size_t i = 1; i < kandidati.size(); ++i)
        if (pocty[i] > pocty[nejcastejsi])
            nejcastejsi = i;
    return kandidati[nejcastejsi];
}

// The length of the separator line "sep=;" (or "sep=," or "sep=" and a tab, quoted or not)
// that a spreadsheet program puts above the first record, its line break included, and the
// separator it names; none when the text does not start with one.
std::optional<std::pair<qsizetype, QChar>> radekOddelovace(const QString& text) {
    static const QRegularExpression radek(QStringLiteral("^(\"?)sep=([;,\t])\\1(\r\n|\r|\n|$)"));
    const QRegularExpressionMatch shoda = radek.match(text);
    if (!shoda.hasMatch())
        return std::nullopt;
    return std::pair(shoda.capturedLength(0), shoda.captured(2).front());
}

}  // namespace

QByteArray zapisCsv(const QList<QStringList>& radky) {
    QString text;
    for (const QStringList& radek : radky) {
        for (qsizetype i = 0; i < radek.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(';');
            text += vUvozovkachJeLiTreba(radek[i]);
        }
        text += QStringLiteral("\r\n");
    }
    if (radekOddelovace(text))
        text.prepend(QStringLiteral("sep=;\r\n"));
    return znackaUtf8 + text.toUtf8();
}

ZaznamyCsv prectiCsv(const QByteArray& bajty) {
    QString text = dekoduj(bajty);
    const auto radekSOddelovacem = radekOddelovace(text);
    ZaznamyCsv zaznamy;
    if (radekSOddelovacem) {
        text.remove(0, radekSOddelovacem->first);
        zaznamy.vynechaneRadky = 1;
    }
    const QChar oddelovac = radekSOddelovacem ? radekSOddelovacem->second : oddelovacPrvnihoRadku(text);
    QList<QStringList>& radky = zaznamy.radky;
    QStringList radek;
    QString pole;
    bool zacatekPole = true;   // nothing of the current field read yet
    bool prazdnyRadek = true;  // nothing of the current record read yet
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar znak = text[i];
        if (znak == QLatin1Char('"') && zacatekPole) {
            // A quoted field runs to the quote that is not doubled; whatever follows it up
            // to the separator is kept as it stands.
            for (++i;; ++i) {
                if (i == n)
                    throw Chyba(QStringLiteral("Řádek %1: uvozovky na začátku pole nejsou uzavřeny.")
                                    .arg(radky.size() + 1 + zaznamy.vynechaneRadky)
                                    .toStdString());
                if (text[i] != QLatin1Char('"'))
                    pole += text[i];
                else if (i + 1 < n && text[i + 1] == QLatin1Char('"'))
                    pole += text[++i];
                else
                    break;
            }
            ++i;
            zacatekPole = prazdnyRadek = false;
        } else if (znak == oddelovac) {
            radek << pole;
            pole.clear();
            zacatekPole = true;
            prazdnyRadek = false;
            ++i;
        } else if (jeKonecRadku(znak)) {
            if (!prazdnyRadek)
                radek << pole;
            radky << radek;
            radek.clear();
            pole.clear();
            zacatekPole = prazdnyRadek = true;
            i += znak == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
        } else {
            pole += znak;
            zacatekPole = prazdnyRadek = false;
            ++i;
        }
    }
    if (!prazdnyRadek)
        radky << (radek << pole);
    return zaznamy;
}

}  // namespace data
