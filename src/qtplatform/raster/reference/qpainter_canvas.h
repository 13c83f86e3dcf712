#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

#include <functional>

// A canvas of a bitmap that draws every operation with a plain QPainter, without clip: the
// reference for the pixels of the fast canvas, and the baseline of its benchmark.
class QPainterCanvas final : public StatefulCanvas
{
public:
    // `bitmap` stays owned by the caller and must outlive the canvas; `changed` is called
    // after every drawing operation.
    explicit QPainterCanvas(QImage& bitmap, std::function<void()> changed = {});
    ~QPainterCanvas() override;
    QPainterCanvas(const QPainterCanvas&) = delete;
    QPainterCanvas& operator=(const QPainterCanvas&) = delete;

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
    void notifyChanged();

    QImage& bitmap_;
    std::function<void()> changed_;
    QPainter painter_;
    QPoint current_;
};
