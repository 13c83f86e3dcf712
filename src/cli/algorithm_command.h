#pragma once

#include "cli/command_line.h"

// "spusti ALGORITMUS SÚBOR": runs an algorithm on the graph and prints its result as text or
// JSON; with --obrazok also draws the graph with the result over it.
void algorithmCommand(const CommandLine& line);
