// Saves a picture of the main window with a generated graph and a selected vertex, for the
// README. Runs headless: QT_QPA_PLATFORM=offscreen rhk31_screenshot out.png
#include "app/app_icon.h"
#include "app/main_window.h"
#include "platform/random.h"
#include "qtplatform/application.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv, QStringLiteral("RHK31"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshot.png");

    TForm1 form;
    form.show();
    RandSeed(31);
    form.EditVrcholy->setText(QStringLiteral("8"));
    form.ButtonGeneruj->click();
    // Select the first vertex with outgoing edges, as a left press on it would.
    const TVrchol* first = form.Graf->Vrcholy;
    while (first->Hrany == nullptr && first->Dalsi != nullptr)
        first = Ako<TVrchol>(first->Dalsi);
    form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, ssLeft, first->X, first->Y);
    form.Image1MouseUp(form.Image1, TMouseButton::mbLeft, {}, first->X, first->Y);
    QApplication::processEvents();

    if (!form.grab().save(out)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
