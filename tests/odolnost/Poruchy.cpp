#include "tests/odolnost/Poruchy.h"

#include "data/Tabulka.h"
#include "saved/SpravaZaloh.h"
#include "tests/support/Zaznamy.h"

#include "base/Chyba.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Layout of the good file: 32 header bytes, 32 per field, the terminator, then 63-byte
// records (deletion flag, IDM 11, JMENO 40, SER_CAS 11).
constexpr int delkaHlavicky = 32 + 3 * 32 + 1;
constexpr int delkaZaznamu = 1 + 11 + 40 + 11;
constexpr int popisPole(int k) { return 32 + 32 * k; }

void zapisSoubor(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) || soubor.write(obsah) != obsah.size())
        throw std::runtime_error("cannot write " + cesta.toStdString());
}

// The good file with a change of its bytes.
std::function<void(const QString&)> zmena(std::function<void(QByteArray&)> uprav) {
    return [uprav](const QString& cesta) {
        QByteArray obsah = dobreStroje();
        uprav(obsah);
        zapisSoubor(cesta, obsah);
    };
}

// An empty table of other fields.
std::function<void(const QString&)> jinaPole(std::vector<data::DefinicePole> pole) {
    return [pole](const QString& cesta) {
        data::vytvorPrazdnou({QStringLiteral("mashiny.dbf"), pole}, cesta);
    };
}

const data::DefinicePole idm{QStringLiteral("IDM"), true, 11};
const data::DefinicePole jmeno{QStringLiteral("JMENO"), false, 40};
const data::DefinicePole serCas{QStringLiteral("SER_CAS"), true, 11};

}  // namespace

QByteArray dobreStroje() {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("mashiny.dbf"));
    data::vytvorPrazdnou(data::tabulkaStroju(), cesta);
    {
        data::Tabulka stroje(data::tabulkaStroju());
        stroje.otevri(cesta, data::Rezim::Exkluzivni);
        pridejZaznam(stroje, {1, QStringLiteral("Fréza"), 30});
        pridejZaznam(stroje, {2, QStringLiteral("Soustruh"), 15});
    }
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the good machines table");
    return soubor.readAll();
}

const std::vector<Poskozeni>& poskozeniStroju() {
    static const std::vector<Poskozeni> pripady{
        {"cut short", zmena([](QByteArray& b) { b.chop(20); }),
         QStringLiteral("je kratší, než uvádí jeho hlavička")},
        {"header cut", zmena([](QByteArray& b) { b.truncate(40); }),
         QStringLiteral("má poškozenou hlavičku")},
        {"not a table", [](const QString& c) { zapisSoubor(c, "Seznam strojů:\r\nFréza\r\n"); },
         QStringLiteral("není tabulka dBASE")},
        {"missing field", jinaPole({idm, jmeno}),
         QStringLiteral("očekávají se pole IDM, JMENO, SER_CAS (celkem 3), soubor jich má 2")},
        {"misnamed field", jinaPole({idm, {QStringLiteral("NAZEV"), false, 40}, serCas}),
         QStringLiteral("2. pole se má jmenovat JMENO, jmenuje se však NAZEV")},
        {"text for a number", jinaPole({idm, jmeno, {QStringLiteral("SER_CAS"), false, 11}}),
         QStringLiteral("pole SER_CAS má být celé číslo")},
        {"decimal places", zmena([](QByteArray& b) { b[popisPole(2) + 17] = 2; }),
         QStringLiteral("pole SER_CAS má být celé číslo (typ N bez desetinných míst)")},
        {"width against record length", zmena([](QByteArray& b) { b[popisPole(1) + 16] = 30; }),
         QStringLiteral("má poškozenou hlavičku")},
        {"count above the records", zmena([](QByteArray& b) { b[4] = 3; }),
         QStringLiteral("je kratší, než uvádí jeho hlavička")},
        {"count below the records", zmena([](QByteArray& b) { b[4] = 0; }),
         QStringLiteral("počet záznamů v hlavičce je 0, v souboru jich je však 2")},
        {"unknown deletion flag", zmena([](QByteArray& b) { b[delkaHlavicky + delkaZaznamu] = '?'; }),
         QStringLiteral("záznam 2 je poškozený (neznámý příznak smazání)")},
        {"byte outside the code page",
         zmena([](QByteArray& b) { b[delkaHlavicky + 1 + 11 + 2] = char(0x81); }),
         QStringLiteral("v záznamu 1 obsahuje pole JMENO znak, který není textem ve znakové sadě "
                        "Windows-1250 (bajt 0x81)")},
        {"another code page", zmena([](QByteArray& b) { b[29] = 0x64; }),
         QStringLiteral("je zapsána v jiné znakové sadě než ve středoevropské Windows-1250")},
        {"number beyond 32 bits", zmena([](QByteArray& b) {
             b.replace(delkaHlavicky + delkaZaznamu + 1 + 11 + 40, 11, "99999999999");
         }),
         QStringLiteral("v záznamu 2 není v poli SER_CAS celé číslo (99999999999)")},
    };
    return pripady;
}

VstupniTabulky maleZadani() {
    VstupniTabulky zadani;
    zadani.stroje = {{1, "Fréza", 30}, {2, "Soustruh", 15}};
    zadani.vyrobky = {{1, "Hřídel", 2}};
    zadani.operace = {{1, 1, 1, 20, "Řezání", 1}, {2, 2, 1, 35, "Soustružení", 2}};
    return zadani;
}

void zadej(data::Uloziste& uloziste, const VstupniTabulky& zadani) {
    for (const RadekStroje& s : zadani.stroje)
        pridejZaznam(uloziste.Table1, {s.IDM, QString::fromStdString(s.JMENO), s.SER_CAS});
    for (const RadekVyrobku& v : zadani.vyrobky)
        pridejZaznam(uloziste.Table2, {v.IDV, QString::fromStdString(v.JMENO), v.POC_VYR});
    for (const RadekOperace& o : zadani.operace)
        pridejZaznam(uloziste.Table3,
                     {o.IDO, o.IDM, o.IDV, o.CAS, QString::fromStdString(o.JMENO), o.IDO_Z_IDV});
}

void predchoziBeh(const QString& pracovniAdresar) {
    data::Uloziste uloziste;
    uloziste.spust(pracovniAdresar, [](const QString&) { return false; });
    zadej(uloziste, maleZadani());
    saved::SpravaZaloh(uloziste, QLatin1Char('\\')).uloz(QStringLiteral("Vzor"));
}

QStringList obsahZadani(data::Uloziste& uloziste) {
    QStringList radky;
    for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3}) {
        const bool filtrovano = tabulka->filtrZapnut();
        tabulka->zapniFiltr(false);
        for (int r = 0; r < tabulka->pocetZaznamu(); ++r) {
            QStringList pole;
            for (int k = 1; k <= static_cast<int>(tabulka->definice().pole.size()); ++k)
                pole << tabulka->textNaRadku(r, k);
            radky << pole.join(QLatin1Char(';'));
        }
        tabulka->zapniFiltr(filtrovano);
    }
    return radky;
}

QMap<QString, QByteArray> obsahSlozky(const QString& slozka) {
    QMap<QString, QByteArray> obsah;
    QDirIterator soubory(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (soubory.hasNext()) {
        QFile soubor(soubory.next());
        if (!soubor.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + soubor.fileName().toStdString());
        obsah.insert(QDir(slozka).relativeFilePath(soubor.fileName()), soubor.readAll());
    }
    return obsah;
}

QString textChyby(const std::function<void()>& prikaz) {
    try {
        prikaz();
    } catch (const Chyba& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return QString();
}
