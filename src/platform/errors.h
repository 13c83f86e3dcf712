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
class FileError : public ProgramError
{
public:
    using ProgramError::ProgramError;
};
