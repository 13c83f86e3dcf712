/*
 * Runs command-line tools and turns their text into values a test can compare, and finds a drawn
 * vertex by its colour. Both PDF readers go through programOutput, which records a failed run as a
 * test failure and returns an empty string instead of throwing. Their callers therefore carry on,
 * with an empty size or no words.
 */
#include "cli/picture_tools.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

QString programOutput(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // The densest graph takes pdflatex a minute or more on a busy machine.
    if (!process.waitForFinished(900000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardOutput().right(3000).data()
                      << process.readAllStandardError().data();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageSize(const QString& pdf)
{
    static const QRegularExpression line(QStringLiteral("Page size: *([^\\n]*)"));
    // Without a match captured(1) is an empty string.
    return line.match(programOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1);
}

std::vector<std::pair<QString, QRectF>> pdfWords(const QString& pdf)
{
    const QString page =
        programOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    std::vector<std::pair<QString, QRectF>> words;
    QXmlStreamReader xml(page);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        // Taken before readElementText below moves the reader on to the word's end tag.
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(),
                              a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                  a.value(QLatin1String("yMax")).toDouble());
        words.emplace_back(xml.readElementText(), QRectF(topLeft, bottomRight));
    }
    // Empty text from a failed run is no XML document, so it adds a second failure here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

QPointF vertexCentre(const QImage& image, int x, int y)
{
    const QColor green(116, 221, 83);
    double sx = 0, sy = 0;
    int n = 0;
    for (int row = y - 15; row <= y + 15; ++row) {
        for (int col = x - 15; col <= x + 15; ++col) {
            // The 31 by 31 window may hang over the image's edge, so the bounds check comes before
            // pixelColor. The match is exact: blended rim pixels are left out of the mean.
            if (image.rect().contains(col, row) && image.pixelColor(col, row) == green) {
                sx += col;
                sy += row;
                ++n;
            }
        }
    }
    // With no match the mean would divide by zero.
    return n == 0 ? QPointF(-1000, -1000) : QPointF(sx / n, sy / n);
}
