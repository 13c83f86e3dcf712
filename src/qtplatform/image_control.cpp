#include "qtplatform/image_control.h"

#include "qtplatform/error_handling.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// The bitmap format the canvas draws in; opaque, 32 bits a pixel.
constexpr QImage::Format bitmapFormat = QImage::Format_RGB32;

std::int32_t coordinate(qreal v)
{
    return static_cast<std::int32_t>(std::floor(v));
}
} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

ImageControl::~ImageControl() = default;

void ImageControl::ensureBitmap()
{
    if (canvas_)
        return;
    bitmapSize_ = QSize(std::max(width(), 0), std::max(height(), 0));
    bitmap_ = QImage(bitmapSize_, bitmapFormat);
    if (!bitmap_.isNull())
        bitmap_.fill(Qt::white);
    canvas_ = std::make_unique<QtCanvas>(bitmap_, [this] { scheduleRepaint(); });
}

void ImageControl::scheduleRepaint()
{
    // Until the next paint event, a further update() would only merge the same area again.
    // While hidden the request is dropped, but showing the control paints it anyway.
    if (repaintScheduled_)
        return;
    repaintScheduled_ = true;
    update();
}

Canvas& ImageControl::canvas()
{
    ensureBitmap();
    return *canvas_;
}

const QImage& ImageControl::bitmap()
{
    ensureBitmap();
    canvas_->finishPainting();
    return bitmap_;
}

void ImageControl::resizeBitmap(int newWidth, int newHeight)
{
    ensureBitmap();
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    if (newWidth == bitmapSize_.width() && newHeight == bitmapSize_.height())
        return;
    bitmapSize_ = QSize(newWidth, newHeight);
    canvas_->finishPainting();
    // The picture keeps its top-left part; new area starts white.
    QImage resized(newWidth, newHeight, bitmapFormat);
    resized.fill(Qt::white);
    if (!bitmap_.isNull() && !resized.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, bitmap_);
    }
    bitmap_ = std::move(resized);
    scheduleRepaint();
}

void ImageControl::setBitmapWidth(int newWidth)
{
    ensureBitmap();
    resizeBitmap(newWidth, bitmapSize_.height());
}

void ImageControl::setBitmapHeight(int newHeight)
{
    ensureBitmap();
    resizeBitmap(bitmapSize_.width(), newHeight);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    repaintScheduled_ = false;
    QPainter p(this);
    QRegion background(rect());
    if (canvas_) {
        canvas_->finishPainting();
        p.drawImage(0, 0, bitmap_);
        background -= QRect(QPoint(0, 0), bitmap_.size());
    }
    // Only what the bitmap leaves uncovered, so that a drag does not fill twice.
    for (const QRect& r : background)
        p.fillRect(r, palette().window());
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    const TShiftState shift = shiftStateOf(event->buttons(), event->modifiers());
    const TMouseButton button = mouseButtonOf(event->button());
    runHandler([&] {
        if (onMouseDown)
            onMouseDown(button, shift, coordinate(pos.x()), coordinate(pos.y()));
    });
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    const TShiftState shift = shiftStateOf(event->buttons(), event->modifiers());
    runHandler([&] {
        if (onMouseMove)
            onMouseMove(shift, coordinate(pos.x()), coordinate(pos.y()));
    });
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    const TShiftState shift = shiftStateOf(event->buttons(), event->modifiers());
    const TMouseButton button = mouseButtonOf(event->button());
    runHandler([&] {
        if (onMouseUp)
            onMouseUp(button, shift, coordinate(pos.x()), coordinate(pos.y()));
    });
}
