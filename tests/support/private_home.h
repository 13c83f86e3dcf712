#pragma once

#include <QString>

// Points HOME and the XDG folders at a fresh folder inside the build folder, removed when
// the process ends, so that what a test run leaves behind (Qt's settings with the file
// dialogs' history, font caches) never reaches the tester's home; the runtime folder too
// when the session has none. Call before Qt starts; child processes inherit it.
void usePrivateHome();

// The Qt settings file of the tester's own home, where Qt would write without
// usePrivateHome().
QString testersQtSettingsFile();
