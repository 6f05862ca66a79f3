#include "calendar/TextKalendare.h"

#include "base/Chyba.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace calendar {

namespace {

QStringList slova(const QString& text) {
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    return text.split(mezery, Qt::SkipEmptyParts);
}

QString textCasu(int sekundy) {
    return QStringLiteral("%1:%2").arg(sekundy / 3600).arg(sekundy % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QString textUseku(const Usek& usek) {
    return textCasu(usek.zacatek) + QLatin1Char('-') + textCasu(usek.konec);
}

// "H:MM" from 0:00 to 24:00, in seconds from midnight.
int ctiCas(const QString& text) {
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,2}):(\\d\\d)$"));
    const QRegularExpressionMatch shoda = tvar.match(text);
    if (!shoda.hasMatch())
        chyba(QStringLiteral("„%1“ není čas tvaru H:MM.").arg(text));
    const int hodina = shoda.captured(1).toInt();
    const int minuta = shoda.captured(2).toInt();
    if (hodina > 24)
        chyba(QStringLiteral("čas %1 má hodinu větší než 24.").arg(text));
    if (minuta > 59)
        chyba(QStringLiteral("čas %1 má minuty větší než 59.").arg(text));
    if (hodina == 24 && minuta > 0)
        chyba(QStringLiteral("čas %1 je po 24:00.").arg(text));
    return hodina * 3600 + minuta * 60;
}

Usek ctiUsek(const QString& text) {
    const QStringList casy = text.split(QLatin1Char('-'));
    if (casy.size() != 2 || !casy[0].contains(QLatin1Char(':')) || !casy[1].contains(QLatin1Char(':')))
        chyba(QStringLiteral("„%1“ není úsek tvaru H:MM-H:MM.").arg(text));
    const Usek usek{ctiCas(casy[0]), ctiCas(casy[1])};
    if (usek.konec < usek.zacatek)
        chyba(QStringLiteral("úsek %1 končí dřív, než začíná.").arg(text));
    if (usek.konec == usek.zacatek)
        chyba(QStringLiteral("úsek %1 má nulovou délku.").arg(text));
    return usek;
}

// The weekday a word names (0 = Monday), with or without diacritics, in any letter case.
std::optional<int> den(const QString& slovo) {
    static const std::array<QStringList, 7> jmena{QStringList{QStringLiteral("po")},
                                                  QStringList{QStringLiteral("út"), QStringLiteral("ut")},
                                                  QStringList{QStringLiteral("st")},
                                                  QStringList{QStringLiteral("čt"), QStringLiteral("ct")},
                                                  QStringList{QStringLiteral("pá"), QStringLiteral("pa")},
                                                  QStringList{QStringLiteral("so")},
                                                  QStringList{QStringLiteral("ne")}};
    for (int d = 0; d < 7; ++d)
        if (jmena[std::size_t(d)].contains(slovo.toLower()))
            return d;
    return std::nullopt;
}

// The first and last weekday of "po" or "po-pá"; nothing when the word names no weekday.
std::optional<std::pair<int, int>> rozsahDnu(const QString& slovo) {
    const QStringList casti = slovo.split(QLatin1Char('-'));
    if (casti.size() == 1) {
        if (const auto d = den(casti[0]))
            return std::pair{*d, *d};
        return std::nullopt;
    }
    const auto prvni = den(casti[0]);
    const auto posledni = casti.size() == 2 ? den(casti[1]) : std::nullopt;
    if (!prvni || !posledni)
        return std::nullopt;
    if (*posledni < *prvni)
        chyba(QStringLiteral("rozsah %1 má jít od dřívějšího dne k pozdějšímu (např. po-pá).").arg(slovo));
    return std::pair{*prvni, *posledni};
}

// Reads the lines one by one into the calendar; the line number goes in front of every reason.
class CteniKalendare {
public:
    Kalendar precti(const QByteArray& obsah) {
        const QList<QByteArray> radky = obsah.split('\n');
        for (int i = 0; i < radky.size(); ++i) {
            try {
                QStringDecoder utf8(QStringDecoder::Utf8);
                const QString text = utf8.decode(radky[i]);
                if (utf8.hasError())
                    chyba(QStringLiteral("text není v kódování UTF-8."));
                const QStringList slovaRadku = slova(text);
                if (!slovaRadku.isEmpty() && !slovaRadku[0].startsWith(QLatin1Char('#')))
                    radek(slovaRadku, i + 1);
            } catch (const Chyba& chyba) {
                throw Chyba(QStringLiteral("Řádek %1: %2")
                                .arg(i + 1)
                                .arg(QString::fromStdString(chyba.what()))
                                .toStdString());
            }
        }
        seradDnyVolna(kalendar_.volno);
        zkontroluj(kalendar_);
        return kalendar_;
    }

private:
    void radek(const QStringList& s, int cislo) {
        const QString klic = s[0].toLower();
        if (klic == QStringLiteral("začátek") || klic == QStringLiteral("zacatek"))
            zacatek(s, cislo);
        else if (klic == QStringLiteral("volno"))
            volno(s);
        else if (const auto dny = rozsahDnu(s[0]))
            hodiny(s, *dny);
        else
            chyba(QStringLiteral("„%1“ není den v týdnu (po út st čt pá so ne), rozsah dnů (po-pá), "
                                 "„začátek“ ani „volno“.")
                      .arg(s[0]));
    }

    void zacatek(const QStringList& s, int cislo) {
        if (radekZacatku_)
            chyba(QStringLiteral("začátek plánu už je uveden na řádku %1.").arg(radekZacatku_));
        if (s.size() != 3)
            chyba(QStringLiteral("začátek se zapisuje „začátek D.M.RRRR H:MM“."));
        const QDate datum = ctiDatum(s[1]);
        const int cas = ctiCas(s[2]);
        if (cas == sekundDne)
            chyba(QStringLiteral("začátek plánu může být nejpozději ve 23:59."));
        kalendar_.zacatek = okamzik(datum, QTime(0, 0).addSecs(cas));
        radekZacatku_ = cislo;
    }

    void volno(const QStringList& s) {
        if (s.size() == 1)
            chyba(QStringLiteral("za „%1“ chybí dny volna (D.M.RRRR).").arg(s[0]));
        for (qsizetype i = 1; i < s.size(); ++i) kalendar_.volno.push_back(ctiDatum(s[i]));
    }

    void hodiny(const QStringList& s, std::pair<int, int> dny) {
        if (s.size() == 1)
            chyba(QStringLiteral("za „%1“ chybí úseky pracovní doby (H:MM-H:MM).").arg(s[0]));
        const HodinyDne useky = ctiHodiny(s.mid(1).join(QLatin1Char(' ')));
        for (int d = dny.first; d <= dny.second; ++d) kalendar_.tyden[std::size_t(d)] = useky;
    }

    Kalendar kalendar_;
    int radekZacatku_ = 0;
};

}  // namespace

HodinyDne ctiHodiny(const QString& text) {
    HodinyDne hodiny;
    for (const QString& slovo : slova(text)) hodiny.push_back(ctiUsek(slovo));
    std::sort(hodiny.begin(), hodiny.end(),
              [](const Usek& a, const Usek& b) { return a.zacatek < b.zacatek; });
    for (std::size_t i = 1; i < hodiny.size(); ++i)
        if (hodiny[i].zacatek < hodiny[i - 1].konec)
            chyba(QStringLiteral("úseky %1 a %2 se překrývají.")
                      .arg(textUseku(hodiny[i - 1]), textUseku(hodiny[i])));
    return hodiny;
}

QString textHodin(const HodinyDne& hodiny) {
    QStringList useky;
    for (const Usek& usek : hodiny) useky << textUseku(usek);
    return useky.join(QLatin1Char(' '));
}

QDate ctiDatum(const QString& text) {
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch shoda = tvar.match(text);
    if (!shoda.hasMatch())
        chyba(QStringLiteral("„%1“ není datum tvaru D.M.RRRR.").arg(text));
    const QDate datum(shoda.captured(3).toInt(), shoda.captured(2).toInt(), shoda.captured(1).toInt());
    if (!datum.isValid())
        chyba(QStringLiteral("datum %1 neexistuje.").arg(text));
    return datum;
}

QString textData(const QDate& datum) {
    return QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year());
}

Kalendar ctiKalendar(const QByteArray& obsah) {
    static const QByteArray znackaUtf8("\xEF\xBB\xBF");
    return CteniKalendare().precti(obsah.startsWith(znackaUtf8) ? obsah.mid(znackaUtf8.size()) : obsah);
}

QByteArray textKalendare(const Kalendar& kalendar) {
    QStringList radky{QStringLiteral("# Pracovní doba dílny"),
                      QStringLiteral("začátek %1 %2")
                          .arg(textData(kalendar.zacatek.date()),
                               textCasu(kalendar.zacatek.time().msecsSinceStartOfDay() / 1000))};
    for (int d = 0; d < 7;) {
        int posledni = d;
        while (posledni + 1 < 7 &&
               kalendar.tyden[std::size_t(posledni + 1)] == kalendar.tyden[std::size_t(d)])
            ++posledni;
        if (const HodinyDne& hodiny = kalendar.tyden[std::size_t(d)]; !hodiny.empty())
            radky << (posledni > d ? zkratkaDne(d) + QLatin1Char('-') + zkratkaDne(posledni)
                                   : zkratkaDne(d)) +
                         QLatin1Char(' ') + textHodin(hodiny);
        d = posledni + 1;
    }
    if (!kalendar.volno.empty()) {
        QStringList dny{QStringLiteral("volno")};
        for (const QDate& datum : kalendar.volno) dny << textData(datum);
        radky << dny.join(QLatin1Char(' '));
    }
    return (radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

}  // namespace calendar
