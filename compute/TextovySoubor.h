#pragma once
// Text files of the program: single-byte Windows-1250 text with CR LF line ends. A
// character the code page cannot hold is written as the substitute byte 0x1A. Every file is
// written whole beside the old one and renamed over it (data/soubory/CelySoubor.h), never through a
// link; every failure throws Chyba naming the file and the reason.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace compute {

QByteArray doWindows1250(const QString& text);
QString zWindows1250(const QByteArray& bajty);

// Replaces the file's content by the lines, each followed by CR LF.
void zapisRadky(const QString& cesta, const QStringList& radky);

// The lines of a file written by zapisRadky: a CR LF (or a lone LF) ends each line, and a
// last line without a line end counts as a line too.
QStringList nactiRadky(const QString& cesta);

// Creates the file with no content, emptying an existing one.
void vytvorPrazdny(const QString& cesta);

// Appends bytes at the end of an existing file: the old content and the new bytes are
// written as a new whole file, so a failure leaves the file as it was.
void pripoj(const QString& cesta, const QByteArray& bajty);

}  // namespace compute
