#pragma once

// Text written to a file in large pieces, as the exchange formats and the SVG picture write it.

#include "platform/safe_file_writer.h"

#include <cstdint>
#include <string>

// Appends a decimal integer.
void appendInteger(std::string& out, std::int64_t value);
// Appends a number of halves as a decimal number: 7 as 3.5, -4 as -2.
void appendHalves(std::string& out, std::int64_t halves);

// Text going to a file through SafeFileWriter in large pieces: writers append to `text`.
class TextSink
{
public:
    explicit TextSink(const std::string& path) : file_(path) {}
    std::string text;
    void flushIfLarge()
    {
        if (text.size() >= SafeFileWriter::capacity)
            flush();
    }
    void commit()
    {
        flush();
        file_.commit();
    }

private:
    void flush()
    {
        file_.write(text.data(), text.size());
        text.clear();
    }
    SafeFileWriter file_;
};
