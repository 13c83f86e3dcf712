#include "qtplatform/startup_runtime_folder.h"

#include <QDir>
#include <QFile>

StartupRuntimeFolder::StartupRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // A temporary folder is made for its owner alone (0700), as a runtime folder must be.
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rhk31-XXXXXX"));
    if (!folder->isValid())
        return; // Qt then falls back as usual
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    folder_ = std::move(folder);
}

StartupRuntimeFolder::~StartupRuntimeFolder()
{
    end();
}

void StartupRuntimeFolder::end()
{
    if (!folder_)
        return;
    qunsetenv("XDG_RUNTIME_DIR");
    folder_.reset();
}
