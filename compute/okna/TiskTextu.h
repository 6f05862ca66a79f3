#pragma once
// Plain-text printing: one printed line per line of text from the top-left corner of the
// printable area, in the given font, a line too wide for the page continued on the next
// printed line, and as many pages as the lines need.
#include <QFont>
#include <QStringList>

class QPagedPaintDevice;

// Throws Chyba when the printer cannot start the job or a page.
void tiskniRadky(QPagedPaintDevice& tiskarna, const QStringList& radky, QFont pismo);
