// The main of the window tests: a headless QApplication unless a platform was chosen.
#include "qtplatform/error_handling.h"
#include "qtplatform/translations.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RHK31"));
    installSlovakQtTranslation(app);
    return RUN_ALL_TESTS();
}
