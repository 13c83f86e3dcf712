#include "qtplatform/error_handling.h"

#include "qtplatform/prompts.h"

#include <QCoreApplication>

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
} // namespace

void handleUncaughtError(std::exception_ptr error)
{
    if (!error)
        return;
    QString message = messageOf(error);
    if (prompts().showError(message) == ErrorChoice::EndProgram) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::exit(1);
        else
            std::exit(1);
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleUncaughtError(std::current_exception());
        return true;
    }
}
