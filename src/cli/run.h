#pragma once

// The whole program after start-up: reads the command line of the running application,
// runs the command and prints its result or its refusal. Returns the exit code.
int runCommandLine();
