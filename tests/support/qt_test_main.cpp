// The main of the window tests: a headless QApplication unless a platform was chosen.
#include "qtplatform/application.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv, QStringLiteral("RHK31"));
    return RUN_ALL_TESTS();
}
