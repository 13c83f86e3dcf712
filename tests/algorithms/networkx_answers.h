#pragma once

// What networkx (networkx_algorithms.py) finds in a case's graph: asked once per case, kept
// for every test of it.

#include "algorithms/graph_cases.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class NetworkxAnswers
{
public:
    explicit NetworkxAnswers(const std::string& printed);

    // networkx says the result does not exist (a negative cycle, a negative capacity).
    bool none(const std::string& result) const;
    // The result's numbers; none for an unreachable vertex.
    std::vector<std::optional<std::int64_t>> values(const std::string& result) const;
    // The same, every one of them a number.
    std::vector<std::int64_t> numbers(const std::string& result) const;
    std::int64_t number(const std::string& result) const;
    // Groups of vertices written "0,3,5 1,2".
    std::vector<std::vector<std::int32_t>> groups(const std::string& result) const;

private:
    const std::vector<std::string>& words(const std::string& result) const;

    std::map<std::string, std::vector<std::string>> lines_;
};

// Raises std::runtime_error with networkx's messages when the script fails.
const NetworkxAnswers& networkxAnswers(const GraphCase& graphCase);
