#pragma once

#include "cli/command_line.h"

// "nakresli VSTUP VÝSTUP": the graph drawn as the window shows it, into a PNG (the window's
// canvas on a bitmap of the surface's size) or an SVG (the same drawing as vectors).
void drawCommand(const CommandLine& line);
