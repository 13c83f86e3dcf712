#include "platform/safe_file_writer.h"

#include "platform/errors.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int creationAttempts = 100;

std::string unableToCreate(const std::string& target)
{
    return "Unable to create file \"" + target + "\"";
}

// The file to replace: a symbolic link is followed, so that the link survives and its
// file gets the new content.
std::string resolvedTarget(const std::string& target)
{
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path real = std::filesystem::canonical(target, error);
        if (!error)
            return real.string();
    }
    return target;
}

std::string folderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A name unlikely to be in use; creation with O_EXCL settles any clash.
std::string temporaryName(const std::string& folder, int attempt)
{
    static std::uint64_t counter = 0;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t mixed =
        (ticks * 0x9E3779B97F4A7C15ULL) ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
        (++counter * 0xBF58476D1CE4E5B9ULL) ^ static_cast<std::uint64_t>(attempt);
    static constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string tag;
    for (std::uint64_t v = mixed; tag.size() < 10; v /= digits.size())
        tag += digits[v % digits.size()];
    return folder + "/.rhk31-" + tag + ".tmp";
}
} // namespace

SafeFileWriter::SafeFileWriter(std::string target)
    : name_(std::move(target)), target_(resolvedTarget(name_))
{
    struct stat existing = {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        throw FileError(unableToCreate(name_));

    const std::string folder = folderOf(target_);
    for (int attempt = 0; attempt < creationAttempts && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(folder, attempt);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        throw FileError(unableToCreate(name_));
    // A replaced file keeps its permissions; a new one gets the usual ones (umask applied).
    if (exists)
        ::fchmod(fd_, existing.st_mode & 07777);
    buffer_ = std::make_unique<unsigned char[]>(capacity);
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

void SafeFileWriter::writeThrough(const unsigned char* data, std::size_t count)
{
    flushBuffer();
    if (count < capacity) {
        std::memcpy(buffer_.get(), data, count);
        used_ = count;
    } else {
        writeAll(data, count);
    }
}

void SafeFileWriter::flushBuffer()
{
    writeAll(buffer_.get(), used_);
    used_ = 0;
}

void SafeFileWriter::writeAll(const unsigned char* data, std::size_t count)
{
    if (fd_ < 0)
        fail("Do súboru „" + name_ + "“ sa už nedá zapisovať.");
    while (count > 0) {
        const ssize_t written = ::write(fd_, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("Do súboru „" + name_ +
                 "“ sa nepodarilo zapísať (napríklad je plný disk). Súbor zostal taký, aký bol.");
        data += written;
        count -= static_cast<std::size_t>(written);
    }
}

void SafeFileWriter::commit()
{
    flushBuffer();
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed)
        fail("Súbor „" + name_ + "“ sa nepodarilo zapísať na disk. Súbor zostal taký, aký bol.");
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail("Súbor „" + name_ +
             "“ sa nepodarilo nahradiť uloženým grafom. Súbor zostal taký, aký bol.");
    temporary_.clear();
    // The new name itself is made durable too; a failure here loses nothing written.
    const int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void SafeFileWriter::fail(const std::string& what)
{
    discard();
    throw FileError(what);
}

void SafeFileWriter::discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}
