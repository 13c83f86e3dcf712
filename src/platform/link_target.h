#pragma once

#include <optional>
#include <string>

// The file that opening `path` for writing would write or create: symbolic links are
// followed, also one that points to a file that does not exist yet. Empty where opening
// would refuse: the links form a loop (or a chain too long to follow; errno ELOOP), or a link
// in a shared folder belongs to neither the user nor the folder's owner (errno EACCES).
std::optional<std::string> fileBehindLinks(std::string path);
