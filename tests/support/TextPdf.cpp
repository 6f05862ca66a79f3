#include "tests/support/TextPdf.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

QStringList strankyPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << pdf.toStdString();
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    // Every page ends with a form feed.
    QStringList stranky = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!stranky.isEmpty() && stranky.back().trimmed().isEmpty())
        stranky.removeLast();
    return stranky;
}
