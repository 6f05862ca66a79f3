#pragma once
// Shared pieces of the store tests: a working folder with the build's templates, filling
// tables, walking the visible records, and reading a file with an independent dBASE reader.
#include "base/Chyba.h"
#include "data/Tabulka.h"
#include "tests/support/Zaznamy.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>
#include <vector>

// A temporary working folder with the templates the build wrote, in "zaloha".
class SlozkaSeSablonami {
public:
    SlozkaSeSablonami();
    QString cesta() const { return slozka_.path(); }
    QString soubor(const QString& jmeno) const { return slozka_.filePath(jmeno); }

private:
    QTemporaryDir slozka_;
};

// Writes a table file holding the records, in this order.
void zapisTabulku(const data::DefiniceTabulky& definice, const QString& cesta,
                  const std::vector<QVariantList>& zaznamy);

// Field k of every visible record, walking from the first with dalsi() until jeKonec().
std::vector<int> projdi(data::Tabulka& tabulka, int k = 1);

// What Python's dbf module reads from the file:
// {"kodovaStranka": "cp1250", "pole": [[name, type, width, decimals], ...],
//  "zaznamy": [{"smazany": bool, "hodnoty": [...]}, ...]}
QJsonObject prectiJinymCtenarem(const QString& cesta);

QByteArray obsahSouboru(const QString& cesta);
void zapisSoubor(const QString& cesta, const QByteArray& obsah);

// The text of the Chyba the call throws; a failure of the test when it throws none.
template <typename Volani>
QString textChyby(Volani&& volani) {
    try {
        volani();
    } catch (const Chyba& chyba) {
        return QString::fromStdString(chyba.what());
    }
    ADD_FAILURE() << "no Chyba was thrown";
    return {};
}
