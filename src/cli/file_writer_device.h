#pragma once

#include <QIODevice>

#include <exception>

class SafeFileWriter;

// A write-only device that hands what Qt writes (a PDF, a PNG) to a SafeFileWriter as it
// comes. Qt's code cannot be unwound through, so a failure of the writer (a full disk, no
// memory, an interruption) is kept, every later write is dropped as if done, and
// `rethrowFailure` raises it once Qt has returned.
class FileWriterDevice final : public QIODevice
{
public:
    // Opened for writing; the writer must outlive the device.
    explicit FileWriterDevice(SafeFileWriter& file);

    bool isSequential() const override { return true; }
    void rethrowFailure() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    SafeFileWriter& file_;
    std::exception_ptr failure_;
};
