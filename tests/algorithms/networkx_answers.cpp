/*
 * Runs the networkx script on a graph case and turns its printed text into typed answers. A case
 * is written to a temporary file, the script reads it, and its output is split into lines, each a
 * result's name followed by its words. The readers build on one another, from raw words to
 * optional values, to plain numbers, to a single number, so an unknown name raises the same error
 * from each of them. Answers are cached by case name for the life of the process.
 */
#include "algorithms/networkx_answers.h"

#include "support/outside_tools.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

NetworkxAnswers::NetworkxAnswers(const std::string& printed)
{
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        // The entry is made even when no words follow the name, so a result printed empty reads as
        // an empty list, while one not printed at all throws in words().
        std::vector<std::string>& words = lines_[name];
        for (std::string word; fields >> word;)
            words.push_back(word);
    }
}

const std::vector<std::string>& NetworkxAnswers::words(const std::string& result) const
{
    const auto found = lines_.find(result);
    if (found == lines_.end())
        throw std::runtime_error("networkx printed no " + result);
    return found->second;
}

bool NetworkxAnswers::none(const std::string& result) const
{
    return words(result) == std::vector<std::string>{"none"};
}

std::vector<std::optional<std::int64_t>> NetworkxAnswers::values(const std::string& result) const
{
    std::vector<std::optional<std::int64_t>> out;
    for (const std::string& word : words(result)) {
        if (word == "-")
            out.emplace_back();
        else
            out.emplace_back(std::stoll(word));
    }
    return out;
}

std::vector<std::int64_t> NetworkxAnswers::numbers(const std::string& result) const
{
    std::vector<std::int64_t> out;
    // value() throws std::bad_optional_access on a "-", so a gap can't pass for a number.
    for (const auto& value : values(result))
        out.push_back(value.value());
    return out;
}

std::int64_t NetworkxAnswers::number(const std::string& result) const
{
    const std::vector<std::int64_t> all = numbers(result);
    if (all.size() != 1)
        throw std::runtime_error("networkx printed not one number for " + result);
    return all.front();
}

std::vector<std::vector<std::int32_t>> NetworkxAnswers::groups(const std::string& result) const
{
    std::vector<std::vector<std::int32_t>> out;
    for (const std::string& word : words(result)) {
        std::vector<std::int32_t>& group = out.emplace_back();
        std::istringstream members(word);
        // Spaces separate groups and commas their members: "0,3,5 1,2" becomes {0, 3, 5} and {1,
        // 2}.
        for (std::string member; std::getline(members, member, ',');)
            group.push_back(std::stoi(member));
    }
    return out;
}

namespace {
NetworkxAnswers ask(const GraphCase& graphCase)
{
    std::string file = (std::filesystem::temp_directory_path() / "rhk31-graph-XXXXXX").string();
    // mkstemp replaces the X's in place, so from here on the string holds the real file's name.
    // The descriptor is only needed to create the file; the stream below opens it by name.
    const int fd = ::mkstemp(file.data());
    if (fd < 0)
        throw std::runtime_error("no temporary file for networkx");
    ::close(fd);
    {
        // The inner block closes the stream, which flushes it; otherwise the script could read a
        // file still partly in the buffer.
        std::ofstream out(file);
        out << graphCase.vertices << '\n';
        for (const ListedEdge& e : graphCase.edges)
            out << e.source << ' ' << e.target << ' ' << e.weight << '\n';
    }
    const ToolRun run =
        runTool({debianPython, std::string(RHK31_ALGORITHMS_TEST_DIR) + "/networkx_algorithms.py",
                 file, std::to_string(graphCase.start), std::to_string(graphCase.sink)});
    // Removed before the exit code is looked at, so a failing script doesn't leave the file
    // behind.
    std::filesystem::remove(file);
    if (run.exitCode != 0)
        throw std::runtime_error("networkx failed on " + graphCase.name + ": " + run.errors);
    return NetworkxAnswers(run.output);
}
} // namespace

const NetworkxAnswers& networkxAnswers(const GraphCase& graphCase)
{
    // The name alone is the key, so cases must have different names. References into a std::map
    // survive later insertions, so callers may keep theirs. When ask() throws, nothing is stored
    // and the next test asks again.
    static std::map<std::string, NetworkxAnswers> asked;
    const auto found = asked.find(graphCase.name);
    if (found != asked.end())
        return found->second;
    return asked.emplace(graphCase.name, ask(graphCase)).first->second;
}
