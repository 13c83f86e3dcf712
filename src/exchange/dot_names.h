#pragma once

// A DOT node's name as the text Graphviz shows for it, on one line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DotNode
{
    std::string_view label; // the label attribute as cgraph gives it
    bool html = false;      // the label was written <...>
    bool record = false;    // shape=record or Mrecord: the label lists fields
    std::string_view id;    // the node's id, for \N
    std::string_view graph; // the graph's name, for \G
};

// What \N and \G may add to one name: a label of them repeated, given as every node's default,
// would otherwise make each name the file's size times over (a 112 KB file asked for 50 GB).
constexpr std::size_t longestExpandedName = 16384;

// The label as shown: \N is the node's id, \G the graph's name, \n, \l and \r a blank, \\ a
// backslash; a record's fields joined by " | " without ports and braces; an HTML label's text
// without its tags, entities decoded by expat (the node's id when expat cannot read it).
// Nothing when \N and \G would add more than longestExpandedName bytes.
std::optional<std::string> dotNodeName(const DotNode& node);

// Whether a graph's charset attribute names Latin-1 (as Graphviz spells it, in any case).
bool isLatin1Charset(std::string_view charset);

// Latin-1 text as UTF-8.
std::string latin1ToUtf8(std::string_view text);
