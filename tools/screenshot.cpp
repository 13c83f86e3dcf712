// Saves a picture of the main window with a generated graph and a selected vertex, for the
// README, and serves as the smoke test of a real display: it fails when the window does not
// open or the graph is not drawn.
// Usage: rhk31_screenshot out.png   (headless by default: QT_QPA_PLATFORM=offscreen)
#include "app/main_window.h"
#include "platform/random.h"
#include "qtplatform/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWindow>

#include <cstdio>

namespace {
// How long a compositor may take to show the window.
constexpr int exposeTimeoutMs = 10000;

bool waitUntilExposed(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < exposeTimeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

// Pixels of the unselected vertices' green on the surface.
int vertexPixels(const QImage& surface)
{
    const QColor green(116, 221, 83);
    int found = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixelColor(x, y) == green)
                ++found;
        }
    }
    return found;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv, QStringLiteral("RHK31"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshot.png");

    TForm1 form;
    form.show();
    if (!waitUntilExposed(form)) {
        std::fprintf(stderr, "The window did not open on the %s display within %d ms\n",
                     qPrintable(QGuiApplication::platformName()), exposeTimeoutMs);
        return 1;
    }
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

    const QPixmap picture = form.grab();
    const int green = vertexPixels(form.Image1->grab().toImage());
    if (green == 0) {
        std::fprintf(stderr, "The graph was not drawn on the surface\n");
        return 1;
    }
    if (!picture.save(out)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %dx%d pixels at ratio %g on %s, %d vertex pixels\n", qPrintable(out),
                picture.width(), picture.height(), picture.devicePixelRatio(),
                qPrintable(QGuiApplication::platformName()), green);
    return 0;
}
