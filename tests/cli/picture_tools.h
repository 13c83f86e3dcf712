#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The outside programs the picture tests read PDF pages with, and what they measure on them.

// What a program (poppler's, pdflatex) prints on standard output, run in `folder` when one is
// given; fails the test with its output when it does not run or ends with an error.
QString programOutput(const QString& program, const QStringList& arguments,
                      const QString& folder = QString());
// The page's size in points, as pdfinfo reads it ("706 x 493 pts").
QString pageSize(const QString& pdf);

// Every word of the first page with its box in points from the top-left corner, as
// pdftotext -bbox finds them.
std::vector<std::pair<QString, QRectF>> pdfWords(const QString& pdf);

// The centre of the pixels of a vertex's colour within 15 pixels of (x, y); far off when
// there are none.
QPointF vertexCentre(const QImage& image, int x, int y);
