#pragma once

#include <string>
#include <string_view>

// A vertex name for a line of text: in Slovak quotes, with control characters and bytes that
// are not UTF-8 written as escapes (\n, \t, \xHH), so that any name stays on one line and
// shows what it holds.
std::string printableName(std::string_view name);
