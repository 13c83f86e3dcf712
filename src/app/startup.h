#pragma once

// The program: without a display says what is missing and returns 1; otherwise sets the
// application's title, creates the main window and the hidden help window, and runs the
// event loop until the main window closes. Returns the exit code.
int runProgram(int argc, char** argv);
