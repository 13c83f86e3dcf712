#pragma once

#include <QString>

// The text of --help, in Slovak.
QString helpText();
// The line of --version: the program's name and the project's version.
QString versionLine();
// The line that follows a usage error.
QString helpHint();
