#pragma once

// Graphviz's complaints (cgraph's and the layouts'), caught instead of printed to stderr.

#include <string>

// While alive, everything Graphviz reports is collected here, errors and warnings alike.
class GraphvizMessages
{
public:
    GraphvizMessages();
    ~GraphvizMessages();
    GraphvizMessages(const GraphvizMessages&) = delete;
    GraphvizMessages& operator=(const GraphvizMessages&) = delete;

    // Whether Graphviz reported an error (not only warnings) since this began.
    bool anyError() const;

    // The errors' text on one line: without the "Error: " and "Warning: " heads, lines joined
    // by a blank, no final full stop; empty when nothing was reported.
    std::string text() const;
};
