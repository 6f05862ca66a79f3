#pragma once
// Sheets of a spreadsheet program as CSV text (RFC 4180): records of fields, a field quoted
// when it holds a separator, a quote or a line break, a quote inside a quoted field doubled.
//
//   writing: UTF-8 with a byte-order mark, ";" between fields, CR LF after every record
//   reading: UTF-8 (with or without the mark) when the bytes are valid UTF-8, else
//            Windows-1250; the separator ";", "," or a tab, whichever the first record holds
//            most often; CR LF, LF or CR ending a record
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace data {

QByteArray zapisCsv(const QList<QStringList>& radky);

// Every record of the text, blank ones included, so that the position of a record in the
// list is its row in the spreadsheet (0 = the first row). A quoted field that is never
// closed throws Chyba naming the row where it began.
QList<QStringList> prectiCsv(const QByteArray& bajty);

}  // namespace data
