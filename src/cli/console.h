#pragma once

#include <string>

// Everything the program writes to its standard output and error passes here, made visible
// (see printable_name.h): a name or path read from a file or a command line cannot steer the
// terminal, whichever message quotes it. A progress line on the terminal is erased first
// (terminal_progress.h).

// Text to standard output, its lines kept.
void printOut(const std::string& text);
// Text to standard error, its lines kept (help hints).
void printErr(const std::string& text);
// One line to standard error: "rhk31-graf: <message>".
void complain(const std::string& message);
// One line to standard error: "rhk31-graf: varovanie: <message>". The command goes on.
void warn(const std::string& message);
