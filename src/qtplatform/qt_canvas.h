#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

#include <functional>

// The canvas of the drawing surface's bitmap, drawn with QPainter. It outlives any change
// of the bitmap's size: the image control tells it before the bitmap is replaced.
class QtCanvas final : public StatefulCanvas
{
public:
    // `bitmap` is owned by the image control and stays the same object; `changed` is called
    // after every drawing operation so that the control can show the new picture.
    QtCanvas(QImage& bitmap, std::function<void()> changed);
    ~QtCanvas() override;

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

    // Ends painting, before the bitmap is replaced or read.
    void finishPainting();

private:
    QPainter& painter();
    QPen pen() const;

    QImage& bitmap_;
    std::function<void()> changed_;
    QPainter painter_;
    QPoint current_;
};
