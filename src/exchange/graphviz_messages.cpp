/*
 * Swaps cgraph's error function for one that appends to a shared string, and puts the former one
 * back on destruction.
 */
#include "exchange/graphviz_messages.h"

#include <graphviz/cgraph.h>

namespace {
// cgraph's error function takes no context: one collection at a time.
std::string collected;
agusererrf previous = nullptr;

int collect(char* text)
{
    collected += text;
    return 0;
}
} // namespace

GraphvizMessages::GraphvizMessages()
{
    collected.clear();
    agreseterrors();
    previous = agseterrf(collect);
}

GraphvizMessages::~GraphvizMessages()
{
    agseterrf(previous);
    agreseterrors();
}

bool GraphvizMessages::anyError() const
{
    // Warnings rank below AGERR, so they alone give false.
    return agerrors() >= AGERR;
}

std::string GraphvizMessages::text() const
{
    std::string out = collected;
    for (const char* head : {"Error: ", "Warning: "}) {
        // Searches from the start after each erasure, until no head is left.
        for (std::size_t at; (at = out.find(head)) != std::string::npos;)
            out.erase(at, std::char_traits<char>::length(head));
    }
    for (char& c : out) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    // Joined lines leave doubled blanks.
    std::string joined;
    for (const char c : out) {
        // Drops leading and repeated blanks: "Error: a\nError: b.\n" has become "a b. " here and
        // ends as "a b".
        if (c != ' ' || (!joined.empty() && joined.back() != ' '))
            joined += c;
    }
    while (!joined.empty() && (joined.back() == ' ' || joined.back() == '.'))
        joined.pop_back();
    return joined;
}
