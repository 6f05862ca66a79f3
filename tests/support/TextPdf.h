#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it back, laid out as printed:
// what a person would read on the pages, independent of how the program wrote them.
#include <QString>
#include <QStringList>

// The pages' text, one string per page.
QStringList strankyPdf(const QString& pdf);
