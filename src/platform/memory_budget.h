#pragma once

// Room for a library that cannot survive running out of memory (Graphviz writes through the
// null pointer a failed allocation gives it): the work is refused with std::bad_alloc
// ("Nedostatok pamäte.") before it starts when the limits set on the process leave less than
// it needs. Without a limit nothing is refused: Linux gives memory on credit and ends a
// process that takes too much whatever the program does.

#include <cstdint>

// Raises std::bad_alloc when the address-space or data limit leaves fewer than `bytes`.
void requireMemory(std::uint64_t bytes);
