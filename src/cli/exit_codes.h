#pragma once

#include "platform/errors.h"

// How the program ends: the shell sees these codes.
enum ExitCode : int {
    exitDone = 0,    // the command did its work
    exitRefused = 1, // an input or output was refused; a message says which and why
    exitUsage = 2,   // the command line is wrong
    // 128 + the signal (130 for Ctrl+C): interrupted, no message (see interrupt_shield.h)
};

// The command line is wrong: unknown command or option, missing or surplus arguments, a value
// that is not what its option takes.
class UsageError : public ProgramError
{
public:
    using ProgramError::ProgramError;
};
