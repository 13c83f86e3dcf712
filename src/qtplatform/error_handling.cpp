#include "qtplatform/error_handling.h"

#include "qtplatform/prompts.h"

#include <QCoreApplication>
#include <QFont>
#include <QThread>

#include <cstdlib>
#include <exception>
#include <new>

namespace {
QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Nedostatok pamäte.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Neznáma chyba.");
    }
}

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

void handleUncaughtError(std::exception_ptr error)
{
    if (!error)
        return;
    QString message = messageOf(error);
    if (prompts().showError(message) == ErrorChoice::EndProgram) {
        // Outside the event loop (during start-up) there is no loop to end, and exit()
        // would be forgotten once the loop starts.
        if (QCoreApplication::instance() != nullptr && QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(1);
        else
            std::exit(1);
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setFont(programFont());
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
