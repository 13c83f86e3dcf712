#pragma once

// The data networkx's write_edgelist puts after an edge's ends: a Python dict literal as
// str() writes it, {'weight': 3, 'color': 'red'} or {}.

#include <optional>
#include <string>
#include <string_view>

struct PythonDict
{
    std::optional<std::string_view> weight; // the text of the "weight" value, when given
    std::string_view rest;                  // what follows the closing brace
    std::optional<std::string> fault;       // why the text is no dict literal
};

// Reads the dict literal at the start of `text` (which begins with '{'): keys are strings
// (quoted with ' or ", backslash escapes), values any literal, nested brackets and strings
// skipped whole.
PythonDict readPythonDict(std::string_view text);
