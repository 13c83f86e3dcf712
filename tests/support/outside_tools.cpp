/*
 * Runs a command through the shell, reading its standard output from a pipe and its standard error
 * from a temporary file, which is deleted once read.
 */
#include "support/outside_tools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
std::string shellQuoted(const std::string& argument)
{
    std::string out = "'";
    // Inside single quotes only the quote itself is special: it closes the string, adds an escaped
    // quote and opens a new one, so it's becomes 'it'\''s'.
    for (const char c : argument)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
} // namespace

ToolRun runTool(const std::vector<std::string>& arguments)
{
    std::string errorsFile =
        (std::filesystem::temp_directory_path() / "rhk31-tool-XXXXXX").string();
    // Creates the file and fills in its name; only the name is needed, as the shell opens the file
    // again.
    const int fd = ::mkstemp(errorsFile.data());
    if (fd < 0)
        return {};
    ::close(fd);
    std::string command;
    for (const std::string& a : arguments)
        command += shellQuoted(a) + " ";
    command += "2>" + shellQuoted(errorsFile);

    ToolRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.output.append(buffer.data(), n);
        // The output is read to its end first, so the program cannot stall on a full pipe. After
        // pclose it has ended and its error file can be read.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errors(errorsFile);
    run.errors.assign(std::istreambuf_iterator<char>(errors), {});
    std::filesystem::remove(errorsFile);
    return run;
}
