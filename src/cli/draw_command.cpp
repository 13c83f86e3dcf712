#include "cli/draw_command.h"

#include "cli/console.h"
#include "cli/exit_codes.h"
#include "cli/fit_positions.h"
#include "cli/graph_files.h"
#include "cli/svg_canvas.h"
#include "model/graph.h"
#include "qtplatform/raster/qt_canvas.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QSvgGenerator>

#include <cmath>

namespace {
enum class Picture { Png, Svg };

// Vertices whose circle the picture does not wholly show, of all.
struct Outside
{
    std::int64_t count = 0;
    std::int64_t of = 0;
};

Picture pictureFormatOf(const QString& path)
{
    if (onlyExtension(path))
        throw FileError(QStringLiteral("Súbor „%1“ nemá meno, len príponu: obrázok viem uložiť "
                                       "len ako .png alebo .svg, napríklad graf.png.")
                            .arg(path)
                            .toStdString());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Picture::Png;
    if (suffix == QLatin1String("svg"))
        return Picture::Svg;
    throw FileError(QStringLiteral("Súbor „%1“: obrázok viem uložiť len ako .png alebo .svg.")
                        .arg(path)
                        .toStdString());
}

// Loading has drawn the graph as the window does when it loads a file; fitted positions and
// a selection are then drawn, the selection as the window draws a click on the vertex.
void prepare(TGraf& graph, const CommandLine& line)
{
    if (line.fitPositions)
        fitPositions(graph, line.surfaceSize.width(), line.surfaceSize.height());
    if (!line.selectedVertex) {
        if (line.fitPositions)
            graph.Kresli();
        return;
    }
    const int n = *line.selectedVertex;
    if (n > graph.PocetVrcholov)
        throw UsageError(
            (graph.PocetVrcholov == 0
                 ? QStringLiteral("--oznac %1: graf zo súboru „%2“ nemá žiadne vrcholy.")
                 : QStringLiteral("--oznac %1: vrcholy grafu zo súboru „%2“ majú poradie "
                                  "od 1 do %3."))
                .arg(n)
                .arg(line.files[0])
                .arg(graph.PocetVrcholov)
                .toStdString());
    graph.Oznaceny = graph.DajVrchol(n);
    graph.Kresli();
}

// The surface's size in device pixels, rounded up as the window's bitmap is.
QSize deviceSize(const CommandLine& line)
{
    const auto device = [&](int logical) {
        return static_cast<int>(std::ceil(logical * line.pixelRatio - 1e-6));
    };
    return QSize(device(line.surfaceSize.width()), device(line.surfaceSize.height()));
}

QByteArray pngOf(const CommandLine& line, Outside& outside)
{
    // The bitmap as the window's surface makes it: 32-bit opaque pixels, white at first, the
    // surface's size in logical pixels at the device pixel ratio.
    QImage bitmap = makeSurfaceBitmap(line.surfaceSize, line.pixelRatio);
    if (bitmap.isNull())
        throw std::bad_alloc();
    QtCanvas canvas(bitmap);
    const std::unique_ptr<TGraf> graph = openGraph(line.files[0], &canvas);
    prepare(*graph, line);
    outside = {verticesOutside(*graph, line.surfaceSize.width(), line.surfaceSize.height()),
               graph->PocetVrcholov};
    canvas.finishPainting();
    // The file says how dense its pixels are, so that viewers that heed it show the picture
    // at the surface's size.
    bitmap.setDotsPerMeterX(qRound(bitmap.dotsPerMeterX() * line.pixelRatio));
    bitmap.setDotsPerMeterY(qRound(bitmap.dotsPerMeterY() * line.pixelRatio));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "PNG"))
        throw std::bad_alloc();
    return bytes;
}

QByteArray svgOf(const CommandLine& line, Outside& outside)
{
    // The drawings of loading and selecting go to a canvas without a bitmap, which keeps the
    // pen, brush and font they leave; only the last drawing, the picture the window ends up
    // showing, is written as vectors.
    QImage none;
    QtCanvas states(none);
    const std::unique_ptr<TGraf> graph = openGraph(line.files[0], &states);
    prepare(*graph, line);
    outside = {verticesOutside(*graph, line.surfaceSize.width(), line.surfaceSize.height()),
               graph->PocetVrcholov};

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The drawing's coordinates are the surface's logical pixels; the picture's size is that
    // many device pixels, as the bitmap's is.
    generator.setViewBox(QRect(QPoint(0, 0), line.surfaceSize));
    generator.setSize(deviceSize(line));
    // Texts take the size they have on a bitmap of the window.
    generator.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiY());
    generator.setTitle(QFileInfo(line.files[0]).fileName());
    generator.setDescription(QStringLiteral("Graf nakreslený programom rhk31-graf"));
    {
        SvgCanvas svg(generator);
        svg.takeStateOf(states);
        graph->Platno = &svg;
        graph->Kresli();
        graph->Platno = &states;
    }
    return bytes;
}
} // namespace

void drawCommand(const CommandLine& line)
{
    const QString& output = line.files[1];
    const Picture picture = pictureFormatOf(output);
    QByteArray bytes;
    Outside outside;
    try {
        bytes = picture == Picture::Png ? pngOf(line, outside) : svgOf(line, outside);
    } catch (const IntOverflowError& e) {
        throw FileError(QStringLiteral("Graf zo súboru „%1“ sa nedá nakresliť: %2")
                            .arg(line.files[0], QString::fromUtf8(e.what()))
                            .toStdString());
    }
    saveBytes(bytes, output);
    if (outside.count > 0 && !line.fitPositions)
        warn(QStringLiteral("vrcholy, ktorých kruh nie je celý v obrázku %1x%2: %3 z %4 (voľba "
                            "--prisposob presunie graf do obrázka).")
                 .arg(line.surfaceSize.width())
                 .arg(line.surfaceSize.height())
                 .arg(outside.count)
                 .arg(outside.of)
                 .toStdString());
}
