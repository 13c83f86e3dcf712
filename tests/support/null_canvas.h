#pragma once

#include "platform/canvas.h"

// A canvas of a fixed size that draws nothing: the fuzzer and the file tests and benchmarks
// need the drawing to run, not its picture.
class NullCanvas final : public StatefulCanvas
{
public:
    std::int32_t width() const override { return 640; }
    std::int32_t height() const override { return 480; }
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void textOut(std::int32_t, std::int32_t, std::string_view) override {}
};
