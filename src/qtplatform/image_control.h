#pragma once

#include "qtplatform/raster/qt_canvas.h"
#include "qtplatform/shift_state.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

// The image control of the drawing surface: shows one bitmap unscaled at its top-left
// corner and reports mouse presses, moves and releases with the position and the held
// buttons. The bitmap and its canvas are made on first request, at the control's size;
// resizing the bitmap never replaces the canvas object.
//
// The bitmap has the device pixel ratio of the window, so that the drawing is as sharp as
// the rest of it; sizes, positions and the canvas stay in logical pixels. When the window
// comes to a screen of another ratio, the bitmap is made anew at that ratio, white, and
// onDevicePixelRatioChange asks its owner to draw it again.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    using MouseButtonHandler =
        std::function<void(TMouseButton, TShiftState, std::int32_t, std::int32_t)>;
    using MouseMoveHandler = std::function<void(TShiftState, std::int32_t, std::int32_t)>;

    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    Canvas& canvas();
    const QImage& bitmap();
    void setBitmapWidth(int width);
    void setBitmapHeight(int height);
    // Makes the bitmap anew at this device pixel ratio (the window's own, unless a test or a
    // tool asks for another) and calls onDevicePixelRatioChange when it changed.
    void setBitmapDevicePixelRatio(qreal ratio);

    MouseButtonHandler onMouseDown;
    MouseMoveHandler onMouseMove;
    MouseButtonHandler onMouseUp;
    std::function<void()> onDevicePixelRatioChange;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureBitmap();
    void resizeBitmap(int width, int height);
    // A redraw changes the bitmap tens of thousands of times; one repaint shows them all.
    void scheduleRepaint();

    QImage bitmap_;
    // The size asked for: a bitmap with no width also forgets its height, and the other way
    // round, but setting one side must keep the other.
    QSize bitmapSize_;
    // The bitmap's device pixel ratio; a bitmap of no size keeps none of its own.
    qreal ratio_ = 1;
    std::unique_ptr<QtCanvas> canvas_;
    bool repaintScheduled_ = false;
};
