#include "cli/console.h"

#include "cli/printable_name.h"
#include "cli/terminal_progress.h"

#include <cstdio>

namespace {
void print(std::FILE* stream, const std::string& text)
{
    const TerminalProgress::Pause progressLineAway;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
} // namespace

void printOut(const std::string& text)
{
    print(stdout, visibleText(text, LineBreaks::Kept));
}

void printErr(const std::string& text)
{
    print(stderr, visibleText(text, LineBreaks::Kept));
}

void complain(const std::string& message)
{
    // A message is one line, whatever line breaks a quoted name or path holds.
    print(stderr, "rhk31-graf: " + visibleText(message) + "\n");
}

void warn(const std::string& message)
{
    complain("varovanie: " + message);
}
