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
    // After a failure the bytes are taken and dropped: a failed write would make the PNG
    // library print its own English "Write Error" beside our message.
    if (failure_)
        return size;
    try {
        file_.write(data, static_cast<std::size_t>(size));
    } catch (...) {
        failure_ = std::current_exception();
    }
    return size;
}
