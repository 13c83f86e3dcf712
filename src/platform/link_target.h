#pragma once

#include <optional>
#include <string>

// The file that opening `path` for writing would write or create: symbolic links are
// followed, also one that points to a file that does not exist yet. Empty when the links
// form a loop (or a chain too long to follow), where opening would fail.
std::optional<std::string> fileBehindLinks(std::string path);
