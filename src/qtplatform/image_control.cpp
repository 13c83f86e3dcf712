#include "qtplatform/image_control.h"

#include "qtplatform/error_handling.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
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
    ratio_ = devicePixelRatioF();
    bitmap_ = makeSurfaceBitmap(bitmapSize_, ratio_);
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
    QImage resized = makeSurfaceBitmap(bitmapSize_, ratio_);
    if (!bitmap_.isNull() && !resized.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, bitmap_);
    }
    bitmap_ = std::move(resized);
    scheduleRepaint();
}

void ImageControl::setBitmapDevicePixelRatio(qreal ratio)
{
    ensureBitmap();
    if (ratio == ratio_ || !(ratio > 0))
        return;
    canvas_->finishPainting();
    ratio_ = ratio;
    bitmap_ = makeSurfaceBitmap(bitmapSize_, ratio_);
    scheduleRepaint();
    if (onDevicePixelRatioChange)
        onDevicePixelRatioChange();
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

bool ImageControl::event(QEvent* event)
{
    // Qt 6.4 tells a widget that its window went to another screen; later versions also
    // that the ratio changed on the same screen. A window first shown elsewhere than on the
    // screen it was made for gets its ratio when shown.
    bool ratioMayDiffer =
        event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioMayDiffer = ratioMayDiffer || event->type() == QEvent::DevicePixelRatioChange;
#endif
    const bool handled = QWidget::event(event);
    if (ratioMayDiffer && canvas_)
        runHandler([&] { setBitmapDevicePixelRatio(devicePixelRatioF()); });
    return handled;
}

void ImageControl::paintEvent(QPaintEvent*)
{
    repaintScheduled_ = false;
    QPainter p(this);
    QRegion background(rect());
    if (canvas_) {
        canvas_->finishPainting();
        p.drawImage(0, 0, bitmap_);
        background -= QRect(QPoint(0, 0), bitmapSize_);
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
