#pragma once

#include <QTemporaryDir>

#include <memory>

// Qt looks into the session's runtime folder ($XDG_RUNTIME_DIR) while it makes the
// application, even to draw off screen; where the variable is unset it warns, makes
// /tmp/runtime-<user> and leaves it there. While this stands, an unset variable names a private
// empty folder instead, which goes again at end(): nothing is left behind by the start-up,
// and whatever needs a runtime folder later still gets Qt's own answer and warning.
class StartupRuntimeFolder
{
public:
    StartupRuntimeFolder();
    ~StartupRuntimeFolder();
    StartupRuntimeFolder(const StartupRuntimeFolder&) = delete;
    StartupRuntimeFolder& operator=(const StartupRuntimeFolder&) = delete;

    // Removes the private folder and unsets the variable again.
    void end();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};
