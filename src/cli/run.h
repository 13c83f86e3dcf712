#pragma once

// The whole companion: starts the application (off screen unless a platform is chosen), reads
// its command line, runs the command and prints its result or its refusal. Returns the exit
// code.
int runCompanion(int argc, char** argv);
