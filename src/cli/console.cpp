#include "cli/console.h"

#include "cli/printable_name.h"
#include "cli/terminal_progress.h"

#include "platform/errors.h"

#include <cerrno>
#include <cstdio>

namespace {
bool print(std::FILE* stream, const std::string& text)
{
    const TerminalProgress::Pause progressLineAway;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}
} // namespace

void printOut(const std::string& text)
{
    // A reader that stopped early (| head) ends the program by SIGPIPE, quietly; any other
    // failure (a full disk) is the command's failure. Standard error has nowhere to say so.
    if (!print(stdout, visibleText(text, LineBreaks::Kept))) {
        const int error = errno;
        throw FileError(std::string("Výsledok sa nepodarilo vypísať na štandardný výstup") +
                        (error == ENOSPC || error == EDQUOT ? " (na disku nie je miesto)." : "."));
    }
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
