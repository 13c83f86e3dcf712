#include "qtplatform/error_handling.h"

#include "qtplatform/prompts.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <exception>
#include <new>

namespace {
QString messageOf(const std::exception_ptr& error)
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

void handleUncaughtError(const std::exception_ptr& error)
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
