#pragma once

struct CommandLine;

// Runs one command as its line asks: prints the help, the version or the report, converts or
// draws. Raises the refusals that runCompanion turns into messages and exit codes.
void runCommand(const CommandLine& line);

// The whole companion: starts the application (off screen unless a platform is chosen), reads
// its command line, runs the command and prints its result or its refusal. Returns the exit
// code.
int runCompanion(int argc, char** argv);
