#include "cli/file_writer_device.h"

#include "platform/safe_file_writer.h"

FileWriterDevice::FileWriterDevice(SafeFileWriter& file) : file_(file)
{
    open(QIODevice::WriteOnly);
}

void FileWriterDevice::rethrowFailure() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

qint64 FileWriterDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FileWriterDevice::writeData(const char* data, qint64 size)
{
    if (failure_)
        return -1;
    try {
        file_.write(data, static_cast<std::size_t>(size));
        return size;
    } catch (...) {
        failure_ = std::current_exception();
        return -1;
    }
}
