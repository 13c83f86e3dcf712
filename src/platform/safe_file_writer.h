#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Writes a file so that it is replaced only by a complete copy: the bytes go to a temporary
// file in the target's folder, which has no name while it is written (where the file system
// allows) and takes the target's place only when `commit` has written and flushed it to
// disk. Until then, and whenever anything fails, the target stays as it was and no
// temporary file remains; only a save killed in the instant between naming the finished
// file and renaming it leaves it, under a hidden name, and the next save into the folder
// removes it. A replaced file keeps its mode, and its owner and group where the
// saving user may set them.
//
// The target is decided as opening it for writing would decide: a symbolic link is followed
// (a dangling one to the file it names), a file the user may not write is refused. When the
// folder takes no temporary file (or, shared, lets only the owners replace the target's
// name) but the target exists and may be written, the bytes wait in a nameless file among the
// temporary files (in memory where none can be made) and are written over the target at the
// commit.
//
// The bytes written so far are reported as progress of the step Writing (see progress.h)
// once a buffer, and once more at the commit just before the target is replaced: `write`
// and `commit` may raise the progress listener's exception, which discards the file as any
// failure does.
class SafeFileWriter
{
public:
    // Raises FileError "Unable to create file "<target>"" of the kind CannotCreate when the
    // target is not a regular file (errno 0), may not be written, lies behind a loop of links
    // (ELOOP) or a link another user planted in a shared folder (EACCES), or is new and its
    // folder takes no new file (the system's errno).
    explicit SafeFileWriter(std::string target);
    // Without a commit, discards everything written.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Raises FileError when the system refuses the bytes (a full disk, say).
    void write(const void* data, std::size_t count)
    {
        if (count <= capacity - used_) {
            std::memcpy(buffer_.get() + used_, data, count);
            used_ += count;
            return;
        }
        writeThrough(static_cast<const unsigned char*>(data), count);
    }

    // Flushes to disk and puts the file in the target's place. Raises FileError on failure;
    // its message says what became of the target.
    void commit();

    static constexpr std::size_t capacity = std::size_t{64} * 1024;

private:
    int createTemporary(const std::string& folder);
    static int createStage();
    void writeThrough(const unsigned char* data, std::size_t count);
    void flushBuffer();
    void writeAll(const unsigned char* data, std::size_t count);
    void nameTemporary();
    void commitInPlace();
    std::string outcome() const;
    std::string notWritten(int error) const;
    [[noreturn]] void fail(const std::string& what);
    void discard() noexcept;

    std::string name_;      // as given, for messages
    std::string target_;    // the file replaced or created, links followed
    std::string temporary_; // the temporary file's name; empty while it has none
    bool existed_ = false;  // the target was there before
    bool inPlace_ = false;  // no temporary file: `fd_` is the target, `stage_` its bytes
    int fd_ = -1;
    int stage_ = -1; // in place: the bytes until the commit; -1: they are in `content_`
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t used_ = 0;
    std::int64_t written_ = 0; // bytes passed on from the buffer so far
    std::vector<unsigned char> content_;
};
