#pragma once

#include <QString>

#include <string>

// File helpers the commands need of the platform.

// True when `path` names an existing file that is not a folder.
bool fileExists(const QString& path);
// The folder of the program's executable, ending with the path separator.
QString executableFolder();
// Where the file dialogs start: the executable's folder when the user can write there (as
// when run from the build tree), otherwise the user's documents folder, or home.
QString dialogStartFolder();
// A path as the standard library's file functions take it (the local 8-bit encoding).
std::string toNativePath(const QString& path);
