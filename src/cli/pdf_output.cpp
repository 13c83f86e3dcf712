#include "cli/pdf_output.h"

#include "cli/file_writer_device.h"
#include "cli/graph_files.h"
#include "platform/safe_file_writer.h"
#include "qtplatform/file_system.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace {
const QString creator = QStringLiteral("Graf nakreslený programom rhk31-graf");

// Qt's PDF writer and the painter on it. When something fails inside them (memory runs out
// in the middle of a page, say), they are left in a state whose destructors would go on
// writing and fail again where nothing can be raised; the program is ending with a message
// then, so they are abandoned instead of destroyed.
struct PdfPainting
{
    explicit PdfPainting(SafeFileWriter& file) : device(file), pdf(&device) {}
    FileWriterDevice device;
    QPdfWriter pdf;
    QPainter painter;
};

PdfPainting* abandonedPainting = nullptr;
} // namespace

int surfaceDpi()
{
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
}

void writePdfFile(const QString& output, const QString& title, const QPageLayout& layout,
                  const std::function<void(QPdfWriter& pdf, QPainter& painter)>& paint)
{
    writeOutput(output, [&] {
        SafeFileWriter file(toNativePath(output));
        auto painting = std::make_unique<PdfPainting>(file);
        try {
            QPdfWriter& pdf = painting->pdf;
            // The painter's units are the surface's logical pixels, and texts take the size
            // they have on the window's bitmap.
            pdf.setResolution(surfaceDpi());
            pdf.setPageLayout(layout);
            pdf.setTitle(title);
            pdf.setCreator(creator);
            QPainter& painter = painting->painter;
            if (!painter.begin(&pdf)) {
                painting->device.rethrowFailure();
                throw std::bad_alloc();
            }
            painter.setFont(QApplication::font());
            paint(pdf, painter);
            // The last page, its fonts and the document's end are written here.
            painter.end();
            painting->device.rethrowFailure();
        } catch (const std::bad_alloc&) {
            abandonedPainting = painting.release();
            throw;
        } catch (...) {
            // An interrupt or a refused write lets the writer end, its further writes refused,
            // and take its own temporary file of a large page with it.
            try {
                if (painting->painter.isActive())
                    painting->painter.end();
            } catch (...) {
                abandonedPainting = painting.release();
            }
            throw;
        }
        painting.reset();
        file.commit();
    });
}
