#pragma once

// The two readers of node-link JSON. The quick one reads the usual files (ours, networkx's)
// straight from the bytes and gives up at anything unusual and at any fault; the general one,
// built on Qt's JSON document, then reads the file and words the fault.

#include "exchange/exchange_support.h"

#include <optional>
#include <string>
#include <string_view>

// The graph, or nullopt when the general reader must read the file.
std::optional<CollectedGraph> readPlainJson(std::string_view content);

// Reads any JSON the format allows; FileError naming `path` and the fault.
std::unique_ptr<TGraf> readAnyJson(const std::string& content, const std::string& path,
                                   Canvas* canvas);
