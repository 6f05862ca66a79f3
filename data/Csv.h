#pragma once
// Sheets of a spreadsheet program as CSV text (RFC 4180): records of fields, a field quoted
// when it holds a separator, a quote or a line break, a quote inside a quoted field doubled.
//
//   writing: UTF-8 with a byte-order mark, ";" between fields, CR LF after every record; a
//            field that a spreadsheet would run as a formula (it begins with = + - @, a tab
//            or a CR) gets an apostrophe in front, which shows it as text
//   reading: UTF-16 with its byte-order mark; UTF-8 (with or without the mark); Windows-1250
//            for a file whose first line that is not plain ASCII is no UTF-8. Characters that
//            are not valid in the file's encoding are a fault of the row they stand in. The
//            separator ";", "," or a tab, whichever the first record holds most often, unless
//            a first line "sep=;" (also "sep=," or "sep=" and a tab, quoted or not) names it,
//            as spreadsheet programs write and read; CR LF, LF or CR ending a record; the
//            apostrophe of a field written as text taken off again
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace data {

// A CSV text written record by record, so that a sheet of any length is written without
// holding its fields twice. A first record that would read as a separator line gets the
// line "sep=;" above it, so that it reads back as a record.
class ZapisCsv {
public:
    void radek(const QStringList& pole);
    QByteArray hotovo() &&;  // the bytes, the byte-order mark first

private:
    QByteArray bajty_;
    bool prazdny_ = true;
};

QByteArray zapisCsv(const QList<QStringList>& radky);

// The column as a spreadsheet names it: A, B, ..., Z, AA, ... (0 = A).
QString pismenoSloupce(int sloupec);

// The records of a CSV text one after another, each with its row in the spreadsheet, so
// that a sheet of any length is read without holding all its fields at once.
class CteniCsv {
public:
    explicit CteniCsv(const QByteArray& bajty);

    // The next record into `pole` (blank records too, as empty lists); false after the last.
    // A quoted field that is never closed, or a row with characters not valid in the file's
    // encoding, throws Chyba naming the row (and the column of the quote).
    bool dalsi(QStringList& pole);

    // The row of the record read last, as the spreadsheet numbers it (1 = the first line of
    // the file, a separator line counted).
    int radek() const { return pocet_ + vynechane_; }
    // Lines of the file above the first record: 1 below a separator line.
    int vynechaneRadky() const { return vynechane_; }

private:
    void overKodovani(qsizetype konec, int radek) const;
    void ctiVUvozovkach(QString& hodnota, qsizetype sloupec);

    QString text_;
    QChar oddelovac_;
    qsizetype i_ = 0;
    int pocet_ = 0;  // records read
    int vynechane_ = 0;
    qsizetype chybaNa_ = -1;  // where the first character not valid in the encoding stands
    const char* kodovani_ = "";
};

struct ZaznamyCsv {
    QList<QStringList> radky;
    int vynechaneRadky = 0;  // lines of the file above radky[0]: 1 below a separator line
};

// Every record of the text, blank ones included, so that the position of a record in the
// list, plus the lines left out above it, is its row in the spreadsheet (0 = the first row).
ZaznamyCsv prectiCsv(const QByteArray& bajty);

}  // namespace data
