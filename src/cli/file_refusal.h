#pragma once

#include <QString>

// Why the system refused a file, in Slovak, as the end of a sentence about it ("Súbor „x“
// neexistuje."): from the errno it gave and from what the file is. `systemError` 0 means the
// file was refused for what it is, not by the system.

// The file could not be opened for reading.
QString whyNotOpened(const QString& path, int systemError);
// The file could not be created or replaced.
QString whyNotCreated(const QString& path, int systemError);
