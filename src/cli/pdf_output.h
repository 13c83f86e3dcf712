#pragma once

// A PDF written through Qt's PDF writer into a file that appears whole or not at all.

#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

// The resolution of the window's bitmap: vector pictures have its size and its texts' size.
// Asked once the application runs: before, Qt answers with a fallback.
int surfaceDpi();

// Writes `output` (in writeOutput, so that signals wait): the writer at the surface's
// resolution with `layout`, its title and creator set, and a painter begun on it with the
// program's font, given to `paint`, which draws every page (pdf.newPage() between them).
void writePdfFile(const QString& output, const QString& title, const QPageLayout& layout,
                  const std::function<void(QPdfWriter& pdf, QPainter& painter)>& paint);
