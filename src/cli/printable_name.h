#pragma once

#include <string>
#include <string_view>

// Text from files and command lines, made safe to show on a terminal: control characters
// (C0, DEL, C1) and the bidirectional controls, which could recolour, move or reorder what
// the user sees, are written as escapes (\u{1b}, \u{202e}; \n and \t as such), and bytes
// that are not UTF-8 as \xHH. Everything else, Slovak letters included, passes unchanged.

enum class LineBreaks { Escaped, Kept };

std::string visibleText(std::string_view text, LineBreaks lineBreaks = LineBreaks::Escaped);

// A vertex name for a line of text: visible as above, backslashes doubled so that every
// escape reads back to one name, in Slovak quotes.
std::string printableName(std::string_view name);
