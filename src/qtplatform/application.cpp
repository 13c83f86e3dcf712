#include "qtplatform/application.h"

#include "qtplatform/error_handling.h"
#include "qtplatform/focus_frame_style.h"
#include "qtplatform/translations.h"

#include <QFont>

namespace {
// The column of controls is 80 pixels wide, too narrow for "Počet vrcholov:" in the
// desktop's usual 9-point face. DejaVu Sans semi-condensed at 8 points fits every caption in
// its designed size and stays readable; where the condensed face is not installed, Qt
// narrows the regular one.
QFont programFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setStretch(QFont::SemiCondensed);
    return font;
}
} // namespace

Application::Application(int& argc, char** argv, const QString& title)
    : StartupRuntimeFolder(), QApplication(argc, argv)
{
    // Qt has started: the private runtime folder has served.
    StartupRuntimeFolder::end();
    // The title names the application wherever it is shown, message boxes included.
    setApplicationName(title);
    setFont(programFont());
    setStyle(new FocusFrameStyle);
    installSlovakQtTranslation(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleUncaughtError(std::current_exception());
        return true;
    }
}
