// The main of the window tests: a headless QApplication unless a platform was chosen, in a
// home of its own.
#include "qtplatform/application.h"
#include "support/private_home.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    usePrivateHome();
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv, QStringLiteral("RHK31"));
    return RUN_ALL_TESTS();
}
