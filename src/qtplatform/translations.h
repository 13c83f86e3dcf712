#pragma once

class QCoreApplication;

// Loads Qt's own Slovak texts (buttons of message boxes, the file dialog) into `app`.
// Returns false when the translation is not installed; the program then runs with Qt's
// English texts.
bool installSlovakQtTranslation(QCoreApplication& app);
