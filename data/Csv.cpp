#include "data/Csv.h"

#include "base/Chyba.h"

#include <QByteArrayView>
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

// The first characters that make a spreadsheet take a field for a formula.
bool jeZacatekVzorce(QChar znak) {
    static const QString zacatky = QStringLiteral("=+-@\t\r");
    return zacatky.contains(znak);
}

// A field written as text: its apostrophes in front are followed by a formula's first
// character. A field that begins so already keeps its own apostrophes behind the added one.
bool psanJakoText(QStringView pole) {
    qsizetype i = 0;
    while (i < pole.size() && pole[i] == QLatin1Char('\'')) ++i;
    return i < pole.size() && jeZacatekVzorce(pole[i]);
}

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

QString bezApostrofu(QString pole) {
    if (!pole.isEmpty() && pole.front() == QLatin1Char('\'') && psanJakoText(pole))
        pole.remove(0, 1);
    return pole;
}

// The text of a file and where the first character stands that its encoding does not
// allow (-1: none; the text's length: an odd last byte of UTF-16).
struct Text {
    QString text;
    qsizetype chybaNa = -1;
    const char* kodovani = "UTF-8";
};

// UTF-16 code units as they stand (after the mark), checked for surrogates without their pair.
Text zUtf16(QByteArrayView bajty, bool bigEndian) {
    Text vysledek{QString(bajty.size() / 2, Qt::Uninitialized), -1, "UTF-16"};
    for (qsizetype k = 0; k < vysledek.text.size(); ++k) {
        const auto prvni = static_cast<unsigned char>(bajty[2 * k]);
        const auto druhy = static_cast<unsigned char>(bajty[2 * k + 1]);
        vysledek.text[k] = QChar(char16_t(bigEndian ? prvni << 8 | druhy : druhy << 8 | prvni));
    }
    const QString& t = vysledek.text;
    for (qsizetype k = 0; k < t.size() && vysledek.chybaNa < 0; ++k) {
        if (t[k].isHighSurrogate() && k + 1 < t.size() && t[k + 1].isLowSurrogate())
            ++k;
        else if (t[k].isSurrogate())
            vysledek.chybaNa = k;
    }
    if (vysledek.chybaNa < 0 && bajty.size() % 2 != 0)
        vysledek.chybaNa = t.size();
    return vysledek;
}

// The line of the bytes that starts at `zacatek`, up to its CR or LF (bytes that UTF-8
// never uses inside a character).
QByteArrayView radekOd(QByteArrayView bajty, qsizetype zacatek) {
    qsizetype konec = zacatek;
    while (konec < bajty.size() && bajty[konec] != '\r' && bajty[konec] != '\n') ++konec;
    return bajty.sliced(zacatek, konec - zacatek);
}

// The start of the first line `hledany` picks, or -1.
template <typename Podminka>
qsizetype prvniRadekKde(QByteArrayView bajty, Podminka&& hledany) {
    for (qsizetype zacatek = 0; zacatek <= bajty.size();) {
        const QByteArrayView radek = radekOd(bajty, zacatek);
        if (hledany(radek))
            return zacatek;
        zacatek += radek.size() + 1;
    }
    return -1;
}

bool jeAscii(QByteArrayView radek) {
    return std::all_of(radek.begin(), radek.end(),
                       [](char bajt) { return static_cast<unsigned char>(bajt) < 0x80; });
}

QString zUtf8(QByteArrayView bajty) {
    // The mark is taken off once, before; a second one belongs to the first field.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bajty);
}

Text dekoduj(const QByteArray& bajty) {
    // A sheet saved as "Unicode text" is UTF-16 with its byte-order mark; no Windows-1250
    // sheet starts with "˙ţ" or "ţ˙".
    if (bajty.startsWith("\xFF\xFE") || bajty.startsWith("\xFE\xFF"))
        return zUtf16(QByteArrayView(bajty).sliced(2), bajty.startsWith("\xFE\xFF"));
    const bool znacka = bajty.startsWith(znackaUtf8);
    const QByteArrayView obsah = QByteArrayView(bajty).sliced(znacka ? znackaUtf8.size() : 0);
    // Without the mark the first line that is not plain ASCII (the header, or the line below
    // a separator line) tells UTF-8 from Windows-1250.
    if (!znacka) {
        const qsizetype prvni = prvniRadekKde(obsah, [](QByteArrayView radek) { return !jeAscii(radek); });
        if (prvni >= 0 && !radekOd(obsah, prvni).isValidUtf8())
            return {QStringDecoder("windows-1250").decode(obsah), -1, "Windows-1250"};
    }
    if (obsah.isValidUtf8())
        return {zUtf8(obsah)};
    const qsizetype chybny = prvniRadekKde(obsah, [](QByteArrayView radek) { return !radek.isValidUtf8(); });
    return {zUtf8(obsah), zUtf8(obsah.first(chybny)).size()};
}

// The separator the first record uses most often (quoted parts left out); ";" on a tie or
// when it holds none, as a one-column sheet reads the same with any separator.
QChar oddelovacPrvnihoRadku(QStringView text) {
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
    const QRegularExpressionMatch shoda = radek.match(QStringView(text).left(16));
    if (!shoda.hasMatch())
        return std::nullopt;
    return std::pair(shoda.capturedLength(0), shoda.captured(2).front());
}

}  // namespace

QString pismenoSloupce(int sloupec) {
    QString pismeno;
    for (int n = sloupec + 1; n > 0; n = (n - 1) / 26) pismeno.prepend(QChar(u'A' + (n - 1) % 26));
    return pismeno;
}

void ZapisCsv::radek(const QStringList& pole) {
    QString text;
    for (qsizetype i = 0; i < pole.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(';');
        text += vUvozovkachJeLiTreba(psanJakoText(pole[i]) ? QLatin1Char('\'') + pole[i] : pole[i]);
    }
    text += QStringLiteral("\r\n");
    if (prazdny_) {
        bajty_ = znackaUtf8;
        if (radekOddelovace(text))
            bajty_ += "sep=;\r\n";
        prazdny_ = false;
    }
    bajty_ += text.toUtf8();
}

QByteArray ZapisCsv::hotovo() && { return prazdny_ ? znackaUtf8 : std::move(bajty_); }

QByteArray zapisCsv(const QList<QStringList>& radky) {
    ZapisCsv zapis;
    for (const QStringList& radek : radky) zapis.radek(radek);
    return std::move(zapis).hotovo();
}

CteniCsv::CteniCsv(const QByteArray& bajty) {
    Text dekodovany = dekoduj(bajty);
    text_ = std::move(dekodovany.text);
    chybaNa_ = dekodovany.chybaNa;
    kodovani_ = dekodovany.kodovani;
    const auto radekSOddelovacem = radekOddelovace(text_);
    if (radekSOddelovacem) {
        i_ = radekSOddelovacem->first;
        vynechane_ = 1;
    }
    oddelovac_ = radekSOddelovacem ? radekSOddelovacem->second : oddelovacPrvnihoRadku(text_);
}

// A fault of the encoding in the record that ended at `konec`, or in the row past the last.
void CteniCsv::overKodovani(qsizetype konec, int radek) const {
    if (chybaNa_ >= 0 && chybaNa_ <= konec)
        throw Chyba(QStringLiteral("Řádek %1: znaky nejsou platné v kódování %2")
                        .arg(radek)
                        .arg(QLatin1String(kodovani_))
                        .toStdString());
}

// A quoted field from its opening quote to the quote that is not doubled, into `hodnota`;
// `sloupec` counts the fields before it, for the message of a quote never closed.
void CteniCsv::ctiVUvozovkach(QString& hodnota, qsizetype sloupec) {
    const qsizetype n = text_.size();
    for (++i_;; ++i_) {
        if (i_ == n)
            throw Chyba(QStringLiteral("Řádek %1, sloupec %2: uvozovky na začátku pole nejsou uzavřeny")
                            .arg(radek() + 1)
                            .arg(pismenoSloupce(int(sloupec)))
                            .toStdString());
        if (text_[i_] != QLatin1Char('"'))
            hodnota += text_[i_];
        else if (i_ + 1 < n && text_[i_ + 1] == QLatin1Char('"'))
            hodnota += text_[++i_];
        else
            break;
    }
    ++i_;
}

bool CteniCsv::dalsi(QStringList& pole) {
    pole.clear();
    const qsizetype n = text_.size();
    if (i_ >= n) {
        overKodovani(n, radek() + 1);
        return false;
    }
    QString hodnota;
    bool zacatekPole = true;  // nothing of the current field read yet
    bool prazdny = true;      // nothing of the record read yet
    while (i_ < n) {
        const QChar znak = text_[i_];
        if (znak == QLatin1Char('"') && zacatekPole) {
            // Whatever follows the closing quote up to the separator is kept as it stands.
            ctiVUvozovkach(hodnota, pole.size());
            zacatekPole = prazdny = false;
        } else if (znak == oddelovac_) {
            pole << bezApostrofu(std::exchange(hodnota, QString()));
            zacatekPole = true;
            prazdny = false;
            ++i_;
        } else if (jeKonecRadku(znak)) {
            if (!prazdny)
                pole << bezApostrofu(hodnota);
            const qsizetype konec = i_;
            i_ += znak == QLatin1Char('\r') && i_ + 1 < n && text_[i_ + 1] == QLatin1Char('\n') ? 2 : 1;
            ++pocet_;
            overKodovani(konec, radek());
            return true;
        } else {
            // Plain characters up to the next separator or line break, taken at once.
            qsizetype j = i_;
            while (j < n && text_[j] != oddelovac_ && !jeKonecRadku(text_[j])) ++j;
            hodnota += QStringView(text_).sliced(i_, j - i_);
            i_ = j;
            zacatekPole = prazdny = false;
        }
    }
    pole << bezApostrofu(hodnota);
    ++pocet_;
    overKodovani(n, radek());
    return true;
}

ZaznamyCsv prectiCsv(const QByteArray& bajty) {
    CteniCsv cteni(bajty);
    ZaznamyCsv zaznamy;
    zaznamy.vynechaneRadky = cteni.vynechaneRadky();
    QStringList radek;
    while (cteni.dalsi(radek)) zaznamy.radky << radek;
    return zaznamy;
}

}  // namespace data
