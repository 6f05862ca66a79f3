#include "data/HlavickaTabulky.h"

#include "base/Chyba.h"

#include <QStringList>

namespace data {

namespace {

constexpr int delkaZacatku = 32;  // the part of the header before the field descriptors
constexpr int delkaPopisuPole = 32;
constexpr char konecPopisu = '\r';  // ends the field descriptors, inside the header

QString poskozenaHlavicka(const QString& soubor) {
    return QStringLiteral("Soubor tabulky %1 má poškozenou hlavičku.").arg(soubor);
}

bool jeVerzeDbase(unsigned char verze) {
    // dBASE III and IV tables, with or without a memo file.
    return verze == 0x03 || verze == 0x04 || verze == 0x83 || verze == 0x8B;
}

// The code page a table is marked with in the header's byte 29: none, the Windows default
// (on a Central European system Windows-1250 itself) or Windows-1250.
bool jeZnackaWindows1250(unsigned char znacka) { return znacka == 0x00 || znacka == 0x57 || znacka == 0xC8; }

// One field descriptor as shapelib reads it.
struct PopisPole {
    QString jmeno;
    char typ;
    int sirka;
    int desetinna;  // kept for number fields only
};

PopisPole prectiPopis(QByteArrayView popis) {
    // The name takes up to 11 bytes and ends at a NUL; a name that fills all 11 loses the
    // blanks that end it (all but a first character), one that ends at a NUL keeps them.
    QByteArrayView jmeno = popis.first(11);
    if (const qsizetype nul = jmeno.indexOf('\0'); nul >= 0)
        jmeno = jmeno.first(nul);
    else
        while (jmeno.size() > 1 && jmeno.back() == ' ') jmeno.chop(1);
    const char typ = popis[11];
    const int sirka = static_cast<unsigned char>(popis[16]);
    const bool cislo = typ == 'N' || typ == 'F';
    return {QString::fromLatin1(jmeno), typ, sirka, cislo ? static_cast<unsigned char>(popis[17]) : 0};
}

// The descriptors that the header length leaves room for, up to the first terminator.
std::vector<PopisPole> prectiPopisy(QByteArrayView hlavicka, int delkaHlavicky) {
    std::vector<PopisPole> popisy;
    const int mist = (delkaHlavicky - delkaZacatku) / delkaPopisuPole;
    for (int k = 0; k < mist; ++k) {
        const QByteArrayView popis = hlavicka.sliced(delkaZacatku + k * delkaPopisuPole, delkaPopisuPole);
        if (popis[0] == konecPopisu)
            break;
        popisy.push_back(prectiPopis(popis));
    }
    return popisy;
}

}  // namespace

Hlavicka prectiHlavicku(QByteArrayView bajty) {
    auto b = [bajty](int i) { return static_cast<unsigned char>(bajty[i]); };
    auto slovo = [b](int i) { return b(i) | b(i + 1) << 8; };
    return {b(0), qint64(slovo(4)) | qint64(slovo(6)) << 16, slovo(8), slovo(10), b(29)};
}

Hlavicka zkontrolujHlavicku(QByteArrayView bajty, qint64 delkaSouboru, const QString& soubor,
                            const ZaznamyZaPoctem& zaPoctemCele) {
    if (delkaSouboru < delkaZacatku || bajty.size() < delkaZacatku ||
        !jeVerzeDbase(static_cast<unsigned char>(bajty[0])))
        chyba(QStringLiteral("Soubor %1 není tabulka dBASE.").arg(soubor));
    const Hlavicka hlavicka = prectiHlavicku(bajty);
    if (hlavicka.delkaHlavicky < delkaZacatku + delkaPopisuPole + 1 ||
        hlavicka.delkaHlavicky > delkaSouboru || hlavicka.delkaZaznamu < 2)
        chyba(poskozenaHlavicka(soubor));
    if (delkaSouboru < hlavicka.delkaHlavicky + hlavicka.pocetZaznamu * hlavicka.delkaZaznamu)
        chyba(QStringLiteral("Soubor tabulky %1 je poškozený: je kratší, než uvádí jeho hlavička.")
                  .arg(soubor));
    // Whole records past the count would be lost without a word at the next write; less than
    // a record (the end-of-file mark) is no record.
    const qint64 zaznamuVSouboru = (delkaSouboru - hlavicka.delkaHlavicky) / hlavicka.delkaZaznamu;
    if (zaznamuVSouboru > hlavicka.pocetZaznamu && !(zaPoctemCele && zaPoctemCele(hlavicka, zaznamuVSouboru)))
        chyba(QStringLiteral("Soubor tabulky %1 je poškozený: počet záznamů v hlavičce je %2, "
                             "v souboru jich je však %3.")
                  .arg(soubor)
                  .arg(hlavicka.pocetZaznamu)
                  .arg(zaznamuVSouboru));
    if (!jeZnackaWindows1250(hlavicka.znackaZnakoveSady))
        chyba(QStringLiteral("Tabulka %1 je zapsána v jiné znakové sadě než ve středoevropské "
                             "Windows-1250 (značka znakové sady v hlavičce: %2).")
                  .arg(soubor, hexadecimalne(hlavicka.znackaZnakoveSady)));
    return hlavicka;
}

DefiniceTabulky zkontrolujPole(QByteArrayView hlavicka, const DefiniceTabulky& definice,
                               const QString& soubor) {
    if (hlavicka.size() < delkaZacatku)
        chyba(poskozenaHlavicka(soubor));
    const Hlavicka zacatek = prectiHlavicku(hlavicka);
    if (hlavicka.size() < zacatek.delkaHlavicky)
        chyba(poskozenaHlavicka(soubor));
    const std::vector<PopisPole> popisy = prectiPopisy(hlavicka, zacatek.delkaHlavicky);

    const int pocetPoli = static_cast<int>(definice.pole.size());
    if (static_cast<int>(popisy.size()) != pocetPoli) {
        QStringList jmena;
        for (const DefinicePole& pole : definice.pole) jmena << pole.jmeno;
        chyba(QStringLiteral("Tabulka %1 nemá správná pole: očekávají se pole %2 (celkem %3), "
                             "soubor jich má %4.")
                  .arg(soubor, jmena.join(QStringLiteral(", ")))
                  .arg(pocetPoli)
                  .arg(popisy.size()));
    }
    DefiniceTabulky vSouboru = definice;
    int delkaZaznamu = 1;  // the deletion flag
    for (int k = 0; k < pocetPoli; ++k) {
        const DefinicePole& pole = definice.pole[k];
        const PopisPole& popis = popisy[k];
        if (popis.jmeno.compare(pole.jmeno, Qt::CaseInsensitive) != 0)
            chyba(QStringLiteral("Tabulka %1: %2. pole se má jmenovat %3, jmenuje se však %4.")
                      .arg(soubor)
                      .arg(k + 1)
                      .arg(pole.jmeno, popis.jmeno));
        if (pole.cislo && (popis.typ != 'N' || popis.desetinna != 0))
            chyba(QStringLiteral("Tabulka %1: pole %2 má být celé číslo (typ N bez desetinných "
                                 "míst).")
                      .arg(soubor, pole.jmeno));
        if (!pole.cislo && popis.typ != 'C')
            chyba(QStringLiteral("Tabulka %1: pole %2 má být text (typ C).").arg(soubor, pole.jmeno));
        vSouboru.pole[k].sirka = popis.sirka;
        delkaZaznamu += popis.sirka;
    }
    const int konecPoli = delkaZacatku + delkaPopisuPole * pocetPoli;
    if (delkaZaznamu != zacatek.delkaZaznamu || zacatek.delkaHlavicky < konecPoli + 1 ||
        hlavicka[konecPoli] != konecPopisu)
        chyba(poskozenaHlavicka(soubor));
    return vSouboru;
}

QString hexadecimalne(unsigned char bajt) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(bajt, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace data
