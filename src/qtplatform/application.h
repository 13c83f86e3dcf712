#pragma once

#include "qtplatform/startup_runtime_folder.h"

#include <QApplication>
#include <QString>

// The application object of the program, its tests and its tools: it carries the
// application's title, the program's font and Qt's Slovak texts, and stops any exception
// that still reaches event dispatch. Qt starts inside a StartupRuntimeFolder, made first as
// the first base.
class Application : private StartupRuntimeFolder, public QApplication
{
public:
    Application(int& argc, char** argv, const QString& title);
    bool notify(QObject* receiver, QEvent* event) override;
};
