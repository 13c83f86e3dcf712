#pragma once

#include <QString>

#include <exception>
#include <utility>

// The application's handling of uncaught errors: an error box captioned with the
// application's title shows the message and lets the user go on or end the program.
void handleUncaughtError(const std::exception_ptr& error);

// Runs an event handler so that no exception crosses the Qt event loop: whatever it throws
// goes to handleUncaughtError.
template <class Handler>
void runHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        handleUncaughtError(std::current_exception());
    }
}
