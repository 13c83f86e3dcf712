#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// Reads a regular file through a buffer of its own, so that reading a few bytes at a time
// costs no system call each. Each buffer read is reported as progress of the step Reading
// (bytes of the file so far; see progress.h), so reading may raise the progress listener's
// exception.
class BinaryFileReader
{
public:
    // Opens `path` for reading. Raises FileError "Unable to open file "<path>"" of the kind
    // CannotOpen when it cannot be opened (with the system's errno) or is not a regular file
    // (a folder, a pipe, a device; errno 0).
    explicit BinaryFileReader(std::string path);
    ~BinaryFileReader();
    BinaryFileReader(const BinaryFileReader&) = delete;
    BinaryFileReader& operator=(const BinaryFileReader&) = delete;

    // Copies up to `count` bytes to `out` and returns how many there were: fewer than
    // asked only at the end of the file. Raises FileError when the system fails to read.
    std::size_t read(void* out, std::size_t count)
    {
        if (count <= end_ - next_) {
            std::memcpy(out, buffer_.get() + next_, count);
            next_ += count;
            return count;
        }
        return readAcrossRefill(static_cast<unsigned char*>(out), count);
    }

private:
    std::size_t readAcrossRefill(unsigned char* out, std::size_t count);
    // Refills the buffer; false at the end of the file.
    bool refill();

    std::string path_;
    int fd_ = -1;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    std::int64_t fetched_ = 0; // bytes read from the file so far
};
