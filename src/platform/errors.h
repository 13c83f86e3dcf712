#pragma once

#include <stdexcept>
#include <string>

// Errors the program raises. They are not caught by the code that meets them; the
// application's handling of uncaught errors shows their message (UTF-8).
class ProgramError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// 32-bit integer arithmetic on coordinates left the signed range.
class IntOverflowError : public ProgramError
{
public:
    IntOverflowError() : ProgramError("Pretečenie celého čísla: súradnice sú mimo rozsahu.") {}
};

// A value does not fit where it must be stored.
class RangeError : public ProgramError
{
public:
    using ProgramError::ProgramError;
};

// A link between list items holds an object of another class.
class InvalidCastError : public ProgramError
{
public:
    InvalidCastError() : ProgramError("Neplatná typová konverzia.") {}
};

// A file could not be opened, created, read or written, or its content is not a graph.
// The kind says which of the first two it was, so that a caller may tell the user why in its
// own words; the message stays what the window shows.
class FileError : public ProgramError
{
public:
    enum class Kind {
        Other,        // the message says all there is
        CannotOpen,   // the file could not be opened for reading
        CannotCreate, // the file could not be created or replaced
    };

    explicit FileError(const std::string& what, Kind kind = Kind::Other, int systemError = 0)
        : ProgramError(what), kind_(kind), systemError_(systemError)
    {
    }

    Kind kind() const noexcept { return kind_; }
    // The errno the system gave, or 0 where the file was refused for what it is (not a
    // regular file) rather than by the system.
    int systemError() const noexcept { return systemError_; }

private:
    Kind kind_;
    int systemError_;
};
