#pragma once

// The two readers of DOT. The quick one reads exactly the layout of our own writer straight
// from the bytes and gives up at anything else; the general one, built on Graphviz's cgraph,
// then reads the file (any valid DOT) and words the fault.

#include "exchange/exchange_support.h"

#include <optional>
#include <string>
#include <string_view>

// The graph, or nullopt when the general reader must read the file.
std::optional<CollectedGraph> readPlainDot(std::string_view content);

// Reads any DOT that cgraph reads; FileError naming `path` and the fault.
std::unique_ptr<TGraf> readAnyDot(const std::string& content, const std::string& path,
                                  Canvas* canvas);
