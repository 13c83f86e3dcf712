#include "cli/draw_command.h"

#include "cli/console.h"
#include "cli/exit_codes.h"
#include "cli/file_writer_device.h"
#include "cli/graph_files.h"
#include "cli/painter_canvas.h"
#include "cli/pdf_output.h"
#include "cli/svg_canvas.h"
#include "cli/tikz_canvas.h"
#include "model/graph.h"
#include "platform/safe_file_writer.h"
#include "platform/text_sink.h"
#include "qtplatform/file_system.h"
#include "qtplatform/raster/label_cache.h"
#include "qtplatform/raster/qt_canvas.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
enum class Picture { Png, Svg, Pdf, Tex };

const QString description = QStringLiteral("Graf nakreslený programom rhk31-graf");

// Vertices whose circle the picture does not wholly show, of all.
struct Outside
{
    std::int64_t count = 0;
    std::int64_t of = 0;
};

Picture pictureFormatOf(const QString& path)
{
    if (onlyExtension(path))
        throw FileError(
            toNativeText(QStringLiteral("Súbor „%1“ nemá meno, len príponu: obrázok viem uložiť "
                                        "len ako .png, .svg, .pdf alebo .tex, napríklad graf.png.")
                             .arg(path)));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Picture::Png;
    if (suffix == QLatin1String("svg"))
        return Picture::Svg;
    if (suffix == QLatin1String("pdf"))
        return Picture::Pdf;
    if (suffix == QLatin1String("tex"))
        return Picture::Tex;
    throw FileError(toNativeText(
        QStringLiteral("Súbor „%1“: obrázok viem uložiť len ako .png, .svg, .pdf alebo .tex.")
            .arg(path)));
}

// Qt lays out texts with allocations it does not check: one that fails there ends the
// program. The large allocations (the graph, the bitmap, a PDF's page) fail cleanly, so a
// drawing starts only while the memory it may still take is there: what it keeps (labels of
// the bitmap, the page of a PDF) and room for the texts. Only the address space is asked for,
// which costs nothing unless a limit is set.
void requireHeadroom(std::size_t kept)
{
    constexpr std::size_t texts = std::size_t{32} << 20;
    void* probe = std::malloc(kept + texts);
    if (probe == nullptr)
        throw std::bad_alloc();
    std::free(probe);
}

// What a drawing keeps, beyond the graph and the bitmap.
constexpr std::size_t svgKeeps = 0;
constexpr std::size_t texKeeps = 0;
// The labels the bitmap's canvas renders once (4 bytes a pixel).
constexpr std::size_t pngKeeps = LabelCache::defaultMaxPixelCount * 4;
// Qt keeps up to 100 MB of a PDF's page in memory before it moves it to a file, grown by
// doubling.
constexpr std::size_t pdfKeeps = std::size_t{256} << 20;

// The graph as the window would show it (its positions fitted as it was read): the names hidden as
// the window draws a square grid, the selection as it draws a click on the vertex.
void prepare(TGraf& graph, const CommandLine& line)
{
    if (line.withoutNames)
        graph.ZobrazNazvy = false;
    if (!line.selectedVertex)
        return;
    const int n = *line.selectedVertex;
    if (n > graph.PocetVrcholov)
        throw UsageError(toNativeText(
            (graph.PocetVrcholov == 0
                 ? QStringLiteral("--oznac %1: graf zo súboru „%2“ nemá žiadne vrcholy.")
                 : QStringLiteral("--oznac %1: vrcholy grafu zo súboru „%2“ majú poradie "
                                  "od 1 do %3."))
                .arg(n)
                .arg(line.files[0])
                .arg(graph.PocetVrcholov)));
    graph.Oznaceny = graph.DajVrchol(n);
}

// What a picture is made of: the graph as the window shows it, what is drawn over it, the
// file it goes to, and the file it was read from (its title).
struct PictureJob
{
    TGraf& graph;
    const TZvyraznenie& highlight;
    const CommandLine& line;
    const QString& output;
};

// The picture: the graph drawn once on its target, as the window shows it.
void drawOn(const PictureJob& job, Canvas& canvas, std::size_t kept)
{
    requireHeadroom(kept);
    job.graph.KresliNa(canvas, job.highlight);
}

void writePng(const PictureJob& job)
{
    const CommandLine& line = job.line;
    // The bitmap as the window's surface makes it: 32-bit opaque pixels, white at first, the
    // surface's size in logical pixels at the device pixel ratio.
    QImage bitmap = makeSurfaceBitmap(line.surfaceSize, line.pixelRatio);
    if (bitmap.isNull())
        throw std::bad_alloc();
    {
        QtCanvas canvas(bitmap);
        drawOn(job, canvas, pngKeeps);
        canvas.finishPainting();
    }
    // The file says how dense its pixels are, so that viewers that heed it show the picture
    // at the surface's size.
    bitmap.setDotsPerMeterX(qRound(bitmap.dotsPerMeterX() * line.pixelRatio));
    bitmap.setDotsPerMeterY(qRound(bitmap.dotsPerMeterY() * line.pixelRatio));

    writeOutput(job.output, [&] {
        SafeFileWriter file(toNativePath(job.output));
        FileWriterDevice device(file);
        if (!bitmap.save(&device, "PNG")) {
            device.rethrowFailure();
            throw std::bad_alloc(); // the encoder's own allocations failed
        }
        device.rethrowFailure();
        file.commit();
    });
}

void writeSvg(const PictureJob& job)
{
    const CommandLine& line = job.line;
    writeOutput(job.output, [&] {
        TextSink file(toNativePath(job.output));
        SvgCanvas svg(file, line.surfaceSize, QFileInfo(line.files[0]).fileName(), description);
        drawOn(job, svg, svgKeeps);
        svg.finish();
        file.commit();
    });
}

void writeTex(const PictureJob& job)
{
    const CommandLine& line = job.line;
    writeOutput(job.output, [&] {
        TextSink file(toNativePath(job.output));
        TikzCanvas tikz(file, line.surfaceSize, QFileInfo(line.files[0]).fileName(),
                        line.withoutDocument ? TikzCanvas::Output::Picture
                                             : TikzCanvas::Output::Document);
        drawOn(job, tikz, texKeeps);
        tikz.finish();
        file.commit();
    });
}

// The page of a PDF: the surface itself, or a paper page with margins.
QPageLayout pageLayout(const CommandLine& line)
{
    if (line.page == CommandLine::Page::Surface) {
        // A CSS pixel is three quarters of a point. A PDF page is whole points, so the page
        // is rounded up and the drawing keeps its size from the top-left corner.
        const auto points = [](int pixels) { return (pixels * 3 + 3) / 4; };
        return QPageLayout(
            QPageSize(QSize(points(line.surfaceSize.width()), points(line.surfaceSize.height())),
                      QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF());
    }
    constexpr double margin = 15; // millimetres
    return QPageLayout(QPageSize(QPageSize::A4),
                       line.page == CommandLine::Page::A4 ? QPageLayout::Portrait
                                                          : QPageLayout::Landscape,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

// Scales the surface to fit the paper's printable area and centres it there.
void fitOnPaper(QPainter& painter, const QPageLayout& layout, QSize surface)
{
    const QRectF area = layout.paintRectPixels(surfaceDpi());
    const double scale = std::min(area.width() / surface.width(), area.height() / surface.height());
    painter.translate((area.width() - surface.width() * scale) / 2,
                      (area.height() - surface.height() * scale) / 2);
    painter.scale(scale, scale);
}

void writePdf(const PictureJob& job)
{
    const CommandLine& line = job.line;
    const QPageLayout layout = pageLayout(line);
    writePdfFile(job.output, QFileInfo(line.files[0]).fileName(), layout,
                 [&](QPdfWriter&, QPainter& painter) {
                     if (line.page != CommandLine::Page::Surface)
                         fitOnPaper(painter, layout, line.surfaceSize);
                     // Nothing outside the surface shows, as on the window.
                     painter.setClipRect(QRect(QPoint(0, 0), line.surfaceSize));
                     PainterCanvas canvas(painter, line.surfaceSize);
                     drawOn(job, canvas, pdfKeeps);
                 });
}

} // namespace

void checkPictureName(const QString& output)
{
    pictureFormatOf(output);
}

void drawPicture(TGraf& graph, const CommandLine& line, const QString& output,
                 const TZvyraznenie& highlight)
{
    const Picture picture = pictureFormatOf(output);
    Outside outside;
    try {
        prepare(graph, line);
        outside = {
            PocetVrcholovMimoPlochy(graph, line.surfaceSize.width(), line.surfaceSize.height()),
            graph.PocetVrcholov};
        const PictureJob job{graph, highlight, line, output};
        switch (picture) {
        case Picture::Png:
            writePng(job);
            break;
        case Picture::Svg:
            writeSvg(job);
            break;
        case Picture::Pdf:
            writePdf(job);
            break;
        case Picture::Tex:
            writeTex(job);
            break;
        }
    } catch (const IntOverflowError& e) {
        throw FileError(toNativeText(QStringLiteral("Graf zo súboru „%1“ sa nedá nakresliť: %2")
                                         .arg(line.files[0], QString::fromUtf8(e.what()))));
    }
    if (outside.count > 0 && !line.fitPositions)
        warn(toNativeText(
            QStringLiteral("vrcholy, ktorých kruh nie je celý v obrázku %1x%2: %3 z %4 (voľba "
                           "--prisposob presunie graf do obrázka).")
                .arg(line.surfaceSize.width())
                .arg(line.surfaceSize.height())
                .arg(outside.count)
                .arg(outside.of)));
}

void drawCommand(const CommandLine& line)
{
    // The picture's format is known before the graph is read.
    checkPictureName(line.files[1]);
    const std::unique_ptr<TGraf> graph = openGraph(
        line.files[0], nullptr, fittedInto(line.fitPositions, line.surfaceSize, line.withoutNames));
    drawPicture(*graph, line, line.files[1], TZvyraznenie{});
}
