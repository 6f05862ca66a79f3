#include "tests/data/TabulkyNaDisku.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

SlozkaSeSablonami::SlozkaSeSablonami() {
    const QDir zdroj(QStringLiteral(KOLDRAVA_ZALOHA));
    QDir(slozka_.path()).mkdir(QStringLiteral("zaloha"));
    for (const QString& soubor : zdroj.entryList(QDir::Files))
        QFile::copy(zdroj.filePath(soubor), slozka_.filePath(QStringLiteral("zaloha/") + soubor));
}

void zapisTabulku(const data::DefiniceTabulky& definice, const QString& cesta,
                  const std::vector<QVariantList>& zaznamy) {
    data::vytvorPrazdnou(definice, cesta);
    data::Tabulka tabulka(definice);
    tabulka.otevri(cesta, data::Rezim::Exkluzivni);
    for (const QVariantList& zaznam : zaznamy) pridejZaznam(tabulka, zaznam);
}

std::vector<int> projdi(data::Tabulka& tabulka, int k) {
    std::vector<int> hodnoty;
    for (tabulka.prvni(); !tabulka.jeKonec(); tabulka.dalsi()) hodnoty.push_back(tabulka.cislo(k));
    return hodnoty;
}

QJsonObject prectiJinymCtenarem(const QString& cesta) {
    static const char* skript = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
pole = [[f.upper(), chr(t.field_info(f)[0]), t.field_info(f)[1], t.field_info(f)[2]]
        for f in t.field_names]
zaznamy = [{"smazany": dbf.is_deleted(r),
            "hodnoty": [v.rstrip() if isinstance(v, str) else v for v in r]} for r in t]
print(json.dumps({"kodovaStranka": t.codepage.name, "pole": pole, "zaznamy": zaznamy}))
t.close()
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(skript), cesta});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 dbf failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QByteArray obsahSouboru(const QString& cesta) {
    QFile soubor(cesta);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return soubor.readAll();
}

void zapisSoubor(const QString& cesta, const QByteArray& obsah) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    ASSERT_EQ(soubor.write(obsah), obsah.size());
}
