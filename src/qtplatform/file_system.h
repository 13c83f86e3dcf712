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
// A path as the standard library's file functions take it: UTF-8, and each byte that an
// argument held outside UTF-8 (fromNativeArgument) back as it was, so that a name such as an
// old archive's Latin-1 "\xE9" reaches the very file it names.
std::string toNativePath(const QString& path);
// A text that may hold such an argument, as bytes for a message (the terminal-safe output
// shows a byte outside UTF-8 as \xHH).
std::string toNativeText(const QString& text);
// A command-line argument as the program keeps it: its UTF-8 decoded, each byte outside UTF-8
// kept as the lone surrogate U+DC00 + byte, which toNativePath turns back into the byte.
QString fromNativeArgument(const char* argument);
