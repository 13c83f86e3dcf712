#include "platform/safe_file_writer.h"

#include "platform/errors.h"
#include "platform/link_target.h"
#include "platform/progress.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int creationAttempts = 100;

FileError unableToCreate(const std::string& target, int systemError)
{
    return FileError("Unable to create file \"" + target + "\"", FileError::Kind::CannotCreate,
                     systemError);
}

std::string folderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A temporary file's name: the prefix, a tag of these digits, the suffix.
constexpr std::string_view temporaryPrefix = ".rhk31-";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::string_view tagDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t tagLength = 10;

// A name unlikely to be in use; creation with O_EXCL (or linking) settles any clash.
std::string temporaryName(const std::string& folder, int attempt)
{
    static std::uint64_t counter = 0;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t mixed =
        (ticks * 0x9E3779B97F4A7C15ULL) ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
        (++counter * 0xBF58476D1CE4E5B9ULL) ^ static_cast<std::uint64_t>(attempt);
    std::string tag;
    for (std::uint64_t v = mixed; tag.size() < tagLength; v /= tagDigits.size())
        tag += tagDigits[v % tagDigits.size()];
    return folder + "/" + std::string(temporaryPrefix) + tag + std::string(temporarySuffix);
}

// A temporary file's name of ours, as temporaryName makes them.
bool isTemporaryName(std::string_view name)
{
    if (name.size() != temporaryPrefix.size() + tagLength + temporarySuffix.size() ||
        !name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix))
        return false;
    const std::string_view tag = name.substr(temporaryPrefix.size(), tagLength);
    return tag.find_first_not_of(tagDigits) == std::string_view::npos;
}

// Every save holds a lock on its temporary file until the file has taken the target's
// place, so a temporary file of ours that nobody holds was left by a save killed between
// naming it and renaming it. It is the user's own, complete, and no longer needed.
void removeAbandonedTemporaries(const std::string& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name))
            continue;
        const std::string path = it->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

// In a shared folder (sticky bit) only the owner of a file, the folder's owner or root may
// replace the file's name; anyone else who may write the file writes it in place.
bool nameProtected(const std::string& folder, const struct stat& file)
{
    struct stat info = {};
    const uid_t self = ::geteuid();
    return ::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISVTX) != 0 && self != 0 &&
           self != file.st_uid && self != info.st_uid;
}

// The replacement keeps the old file's owner where the user may give files away (root),
// its group where the user belongs to it, and its mode. The mode comes last, since a
// change of owner clears the set-id bits.
void keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The file stays the saving user's own, as any new file of theirs.
    }
    ::fchmod(fd, old.st_mode & 07777);
}
} // namespace

SafeFileWriter::SafeFileWriter(std::string target)
    : name_(std::move(target)), buffer_(std::make_unique<unsigned char[]>(capacity))
{
    const std::optional<std::string> behindLinks = fileBehindLinks(name_);
    if (!behindLinks)
        throw unableToCreate(name_, errno);
    target_ = *behindLinks;

    // An existing file is opened for writing, not cut, to learn whether the user may write
    // it: a read-only file is refused as opening it for writing would refuse it.
    int existing = -1;
    struct stat old = {};
    if (::stat(target_.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            throw unableToCreate(name_, 0);
        existing = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (existing < 0)
            throw unableToCreate(name_, errno);
        const int error = ::fstat(existing, &old) != 0 ? errno : 0;
        if (error != 0 || !S_ISREG(old.st_mode)) {
            ::close(existing);
            throw unableToCreate(name_, error);
        }
        existed_ = true;
    }

    const std::string folder = folderOf(target_);
    fd_ = existed_ && nameProtected(folder, old) ? -1 : createTemporary(folder);
    const int creationError = errno;
    if (fd_ >= 0) {
        if (existing >= 0) {
            keepOwnerAndMode(fd_, old);
            ::close(existing);
        }
    } else if (existing >= 0) {
        // The folder takes no new file (or the file's name may not be replaced), but the file
        // itself may be written: it is written in place at the commit (see commitInPlace).
        ::fcntl(existing, F_SETFL, ::fcntl(existing, F_GETFL) & ~O_NONBLOCK);
        fd_ = existing;
        inPlace_ = true;
        stage_ = createStage();
    } else {
        throw unableToCreate(name_, creationError);
    }
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

// A file without a name in the folder, so that a save killed half way leaves nothing
// behind; a named one only where the file system has no nameless files. Returns -1 when
// the folder takes no new file.
int SafeFileWriter::createTemporary(const std::string& folder)
{
    // The lock tells the next save that this file is in use (see removeAbandonedTemporaries).
    const int nameless = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (nameless >= 0) {
        ::flock(nameless, LOCK_EX);
        return nameless;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return -1;
    for (int attempt = 0; attempt < creationAttempts; ++attempt) {
        temporary_ = temporaryName(folder, attempt);
        const int named = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (named >= 0) {
            ::flock(named, LOCK_EX);
            return named;
        }
        if (errno != EEXIST)
            break;
    }
    temporary_.clear();
    return -1;
}

// The bytes of a save in place wait in a file without a name among the temporary files
// ($TMPDIR, else /tmp), so that a large picture does not wait in memory; -1 where none can be
// made, and they wait in memory.
int SafeFileWriter::createStage()
{
    const char* folder = std::getenv("TMPDIR");
    if (folder == nullptr || *folder == '\0')
        folder = "/tmp";
    return ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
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
    written_ += static_cast<std::int64_t>(count);
    if (inPlace_ && stage_ < 0) {
        content_.insert(content_.end(), data, data + count);
        reportProgress(ProgressStep::Writing, written_);
        return;
    }
    const int fd = inPlace_ ? stage_ : fd_;
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(notWritten(errno) + outcome());
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    reportProgress(ProgressStep::Writing, written_);
}

void SafeFileWriter::commit()
{
    if (inPlace_) {
        commitInPlace();
        return;
    }
    flushBuffer();
    if (::fsync(fd_) != 0)
        fail("Súbor „" + name_ + "“ sa nepodarilo zapísať na disk." + outcome());
    // The last moment at which the work can still be stopped with nothing changed: an
    // interrupt during the flush to disk leaves no file.
    reportProgress(ProgressStep::Writing, written_);
    // A save killed between naming and renaming leaves the named file, so nothing stands
    // between the two, not even the close; the file keeps its lock until it is in place. The
    // content is on disk already: a close that fails after the rename loses nothing.
    if (temporary_.empty())
        nameTemporary();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail((existed_ ? "Súbor „" + name_ + "“ sa nepodarilo nahradiť uloženým grafom."
                       : "Súbor „" + name_ + "“ sa nepodarilo vytvoriť.") +
             outcome());
    temporary_.clear();
    ::close(fd_);
    fd_ = -1;
    const std::string folderName = folderOf(target_);
    removeAbandonedTemporaries(folderName);
    // The new name itself is made durable too; a failure here loses nothing written.
    const int folder = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// The complete nameless file gets a temporary name, to be renamed over the target: a
// name cannot replace another one by linking. Only a save killed between the two steps
// leaves the temporary file, and the next save into the folder removes it.
void SafeFileWriter::nameTemporary()
{
    const std::string folder = folderOf(target_);
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < creationAttempts; ++attempt) {
        const std::string name = temporaryName(folder, attempt);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        // Without /proc the descriptor is linked directly, which only root may do.
        if (linked != 0 && errno == ENOENT)
            linked = ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            temporary_ = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    fail((existed_ ? "Súbor „" + name_ + "“ sa nepodarilo nahradiť uloženým grafom."
                   : "Súbor „" + name_ + "“ sa nepodarilo vytvoriť.") +
         outcome());
}

// Without a temporary file the target is written over, but only now: the whole content has
// been collected, so every check has passed and every name was stored before the first byte
// of the old file changes. The write itself is the only moment in which the old file can be
// lost. Room for a longer content is claimed first, so that a full disk mostly refuses
// before anything changes.
void SafeFileWriter::commitInPlace()
{
    // Its report is the last moment at which the work can be stopped with nothing changed.
    flushBuffer();
    // Another save of the same file in place waits for this one's end: two writing at once
    // would leave one's bytes in the other's length, or zeros where a longer one was cut.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    const std::string damaged = " Súbor je poškodený: jeho priečinok neprijme nový súbor, a "
                                "tak sa prepisoval priamo.";
    const auto size = static_cast<off_t>(written_);
    if (size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        fail(notWritten(errno) + outcome());
    std::vector<unsigned char> piece(stage_ >= 0 ? capacity : 0);
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(size)) {
        const unsigned char* from = content_.data() + (stage_ >= 0 ? 0 : done);
        std::size_t count = static_cast<std::size_t>(size) - done;
        if (stage_ >= 0) {
            const ssize_t got =
                ::pread(stage_, piece.data(), std::min(count, capacity), static_cast<off_t>(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                fail("Súbor „" + name_ + "“ sa nepodarilo prečítať spomedzi dočasných súborov." +
                     (done == 0 ? outcome() : damaged));
            from = piece.data();
            count = static_cast<std::size_t>(got);
        }
        const ssize_t written = ::pwrite(fd_, from, count, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(notWritten(errno) + (done == 0 ? outcome() : damaged));
        done += static_cast<std::size_t>(written);
    }
    if (::ftruncate(fd_, size) != 0)
        fail("Súbor „" + name_ + "“ sa nepodarilo skrátiť na dĺžku nového obsahu." + damaged);
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed)
        fail("Súbor „" + name_ + "“ sa nepodarilo zapísať na disk; jeho obsah môže byť poškodený.");
}

// Why a write failed: a file larger than the user's limit (ulimit -f) is told apart from a
// full disk.
std::string SafeFileWriter::notWritten(int error) const
{
    return "Do súboru „" + name_ + "“ sa nepodarilo zapísať (" +
           (error == EFBIG ? "bol by väčší, ako systém dovoľuje" : "napríklad je plný disk") + ").";
}

// What a failure left of the target. Until the rename nothing has touched it.
std::string SafeFileWriter::outcome() const
{
    return existed_ ? " Súbor zostal taký, aký bol." : " Súbor sa nevytvoril.";
}

void SafeFileWriter::fail(const std::string& what)
{
    discard();
    throw FileError(what);
}

void SafeFileWriter::discard() noexcept
{
    if (stage_ >= 0) {
        ::close(stage_);
        stage_ = -1;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}
