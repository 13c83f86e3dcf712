#include "app/startup.h"

#include "app/app_icon.h"
#include "app/display_check.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "qtplatform/application.h"

#include <memory>

int runProgram(int argc, char** argv)
{
    if (!displayAvailable(argc, argv))
        return 1;
    Application app(argc, argv, QStringLiteral("RHK31"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("sk.rhk31.grafy"));
    QApplication::setWindowIcon(appIcon());

    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    // The main window owns the help window, as the parent of a dialog does in Qt.
    Form2 = new TForm2(form1.get());

    form1->show();
    const int result = QApplication::exec();
    Form2 = nullptr;
    Form1 = nullptr;
    form1.reset();
    return result;
}
