#pragma once

#include <csignal>

// How the program ends on an interrupt (SIGINT, Ctrl+C), termination (SIGTERM) or hang-up
// (SIGHUP): with the exit code 128 + the signal (130 for Ctrl+C), no message, and no file
// of its own left behind.
//
// Outside a shield nothing of the program's is half written, and the signal ends it at
// once. While a shield stands an output is being written and a temporary file may exist:
// the signal is only recorded, and the next progress report raises Interrupted (see
// terminal_progress.h), which unwinds through the writer (the temporary file goes) to the
// command's end. A signal recorded that no report raised before the last shield goes (the
// output was written to its end) ends the program right then: an existing output is either
// wholly the old one or wholly the new one, never part of either.

// Installs the handlers; a signal the program was started ignoring stays ignored.
void installInterruptHandlers();

// The work stopped by a signal that came while a shield stood.
class Interrupted
{
public:
    explicit Interrupted(int signal) : exitCode_(128 + signal) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Raises Interrupted for a signal recorded under a shield, once.
void raiseIfInterrupted();

// The command's output is in place (renamed over the old one): from here on an ending
// signal, recorded or new, no longer stops anything, and the run ends with 0 as it would
// have without it. What is left (messages, the result on standard output, Qt's teardown)
// takes a moment.
void outputInPlace();

// Stands while an output is written. Quit (SIGQUIT), which would leave a core dump instead
// of the temporary file's removal, is held back meanwhile and takes effect when the shield
// goes.
class InterruptShield
{
public:
    InterruptShield();
    ~InterruptShield();
    InterruptShield(const InterruptShield&) = delete;
    InterruptShield& operator=(const InterruptShield&) = delete;

private:
    sigset_t previous_;
};
