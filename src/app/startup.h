#pragma once

// The program: sets the application's title, creates the main window and the hidden help
// window, and runs the event loop until the main window closes. Returns the exit code.
int runProgram(int argc, char** argv);
