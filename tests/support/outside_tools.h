#pragma once

// Runs the programs we did not write (Graphviz, python3 with networkx) on our files.

#include <string>
#include <vector>

struct ToolRun
{
    int exitCode = -1;  // -1 when the program could not be started or was killed
    std::string output; // standard output
    std::string errors; // standard error
};

// Runs `arguments` (each one quoted for the shell) with standard error captured apart.
ToolRun runTool(const std::vector<std::string>& arguments);

// Debian's Python, whose networkx, igraph and numpy scripts/install-deps.sh installs: another
// python3 found first on the PATH (a user's own build) may lack them.
inline const std::string debianPython = "/usr/bin/python3";
