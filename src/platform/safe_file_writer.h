#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

// Writes a file so that it is replaced only by a complete copy: the bytes go to a temporary
// file in the target's folder, which takes the target's place only when `commit` has
// written and flushed it to disk. Until then, and whenever anything fails, the target stays
// as it was and the temporary file is removed.
class SafeFileWriter
{
public:
    // Creates the temporary file. Raises FileError "Unable to create file "<target>"" when
    // the target is a folder or its folder takes no new file.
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

    // Flushes to disk and puts the file in the target's place. Raises FileError on failure,
    // leaving the target untouched.
    void commit();

    static constexpr std::size_t capacity = 64 * 1024;

private:
    void writeThrough(const unsigned char* data, std::size_t count);
    void flushBuffer();
    void writeAll(const unsigned char* data, std::size_t count);
    [[noreturn]] void fail(const std::string& what);
    void discard() noexcept;

    std::string name_;   // as given, for messages
    std::string target_; // the file replaced
    std::string temporary_;
    int fd_ = -1;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t used_ = 0;
};
