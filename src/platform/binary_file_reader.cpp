/*
 * Opens a regular file and serves reads from a 64 KiB buffer, going to the system only when the
 * buffer is used up. Unread bytes lie between next_ and end_; a refill overwrites the buffer, so
 * it may run only when the two are equal.
 */
#include "platform/binary_file_reader.h"

#include "platform/errors.h"
#include "platform/progress.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t bufferSize = std::size_t{64} * 1024;

std::string unableToOpen(const std::string& path)
{
    return "Unable to open file \"" + path + "\"";
}
} // namespace

BinaryFileReader::BinaryFileReader(std::string path) : path_(std::move(path))
{
    // Non-blocking only for the open itself, so that a named pipe cannot make it wait.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw FileError(unableToOpen(path_), FileError::Kind::CannotOpen, errno);
    struct stat info = {};
    // The error is saved before close, which may change errno. The descriptor is closed by hand
    // because a throwing constructor does not run the destructor.
    const int error = ::fstat(fd_, &info) != 0 ? errno : 0;
    if (error != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw FileError(unableToOpen(path_), FileError::Kind::CannotOpen, error);
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    buffer_ = std::make_unique<unsigned char[]>(bufferSize);
}

BinaryFileReader::~BinaryFileReader()
{
    ::close(fd_);
}

std::size_t BinaryFileReader::readAcrossRefill(unsigned char* out, std::size_t count)
{
    std::size_t copied = 0;
    // With 10 bytes left and 12 asked for, this copies 10, refills and copies 2. At the end of the
    // file it returns what it has so far.
    while (copied < count) {
        if (next_ == end_ && !refill())
            break;
        const std::size_t part = std::min(count - copied, end_ - next_);
        std::memcpy(out + copied, buffer_.get() + next_, part);
        next_ += part;
        copied += part;
    }
    return copied;
}

bool BinaryFileReader::refill()
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.get(), bufferSize);
        // A signal can interrupt the read before any data arrives; that is no failure, so it is
        // tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError("Súbor „" + path_ + "“ sa nepodarilo prečítať.");
        next_ = 0;
        end_ = static_cast<std::size_t>(got);
        // Once a buffer: a large read (a whole file at once) is a loop of refills.
        fetched_ += got;
        reportProgress(ProgressStep::Reading, fetched_);
        return got > 0;
    }
}
