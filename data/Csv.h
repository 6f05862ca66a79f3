#pragma once
// Sheets of a spreadsheet program as CSV text (RFC 4180): records of fields, a field quoted
// when it holds a separator, a quote or a line break, a quote inside a quoted field doubled.
//
//   writing: UTF-8 with a byte-order mark, ";" between fields, CR LF after every record
//   reading: UTF-8 (with or without the mark) when the bytes are valid UTF-8, else
//            Windows-1250; the separator ";", "," or a tab, whichever the first record holds
//            most often, unless a first line "sep=;" (also "sep=," or "sep=" and a tab,
//            quoted or not) names it, as spreadsheet programs write and read; CR LF, LF or
//            CR ending a record
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace data {

// A first record that would read as a separator line gets the line "sep=;" above it, so
// that it reads back as a record.
QByteArray zapisCsv(const QList<QStringList>& radky);

struct ZaznamyCsv {
    QList<QStringList> radky;
    int vynechaneRadky = 0;  // lines of the file above radky[0]: 1 below a separator line
};

// Every record of the text, blank ones included, so that the position of a record in the
// list, plus the lines left out above it, is its row in the spreadsheet (0 = the first row).
// A quoted field that is never closed throws Chyba naming the row where it began.
ZaznamyCsv prectiCsv(const QByteArray& bajty);

}  // namespace data
