/*
 * Drives the real window for the tests: it opens the form, feeds it mouse and key events, and
 * reads back the picture, the controls and the graph. The prompts member is declared before the
 * form, so scripted answers are in place while the window is built and until it is gone.
 */
#include "support/window_fixture.h"

#include "platform/random.h"

#include <QTest>

#include <sstream>

namespace {
constexpr TColor markColor{1, 2, 3};
constexpr int markSize = 4;
} // namespace

WindowTest::WindowTest() : form(std::make_unique<TForm1>())
{
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The window seeds from the clock when it is created; the tests repeat their runs.
    RandSeed(12345);
}

WindowTest::~WindowTest()
{
    // QTest remembers held buttons across tests; leave none behind.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // The form still exists here, as members are destroyed after this body. The point lies
        // just outside Image1.
        if (held_.testFlag(b))
            QTest::mouseRelease(form->Image1, b, {}, QPoint(-1, -1));
    }
}

void WindowTest::useGraph(std::initializer_list<Vertex> vertices)
{
    form->Graf = std::make_unique<TGraf>(&form->Image1->canvas());
    for (const Vertex& v : vertices)
        form->Graf->PridajVrchol(v.name, v.x, v.y);
    // Drawn once, after all vertices are in.
    form->Graf->Kresli();
}

TVrchol* WindowTest::vertex(std::int32_t position) const
{
    return form->Graf ? form->Graf->DajVrchol(position) : nullptr;
}

void WindowTest::press(Qt::MouseButton button, QPoint at)
{
    // Noted so that the destructor can release the button if the test does not. QTest takes a null
    // point, which 0, 0 is, as the centre of the widget.
    held_ |= button;
    QTest::mousePress(form->Image1, button, {}, at);
}

void WindowTest::release(Qt::MouseButton button, QPoint at)
{
    held_ &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(form->Image1, button, {}, at);
}

void WindowTest::moveTo(QPoint at)
{
    QTest::mouseMove(form->Image1, at);
}

void WindowTest::click(Qt::MouseButton button, QPoint at)
{
    press(button, at);
    release(button, at);
}

void WindowTest::typeCount(const QString& text)
{
    form->EditVrcholy->clear();
    QTest::keyClicks(form->EditVrcholy, text);
}

QImage WindowTest::picture() const
{
    // A deep copy, which later drawing on the surface does not change.
    return form->Image1->bitmap().copy();
}

QColor WindowTest::pixel(int x, int y) const
{
    return form->Image1->bitmap().pixelColor(x, y);
}

void WindowTest::markSurface()
{
    Canvas& canvas = form->Image1->canvas();
    const TColor brush = canvas.brushColor();
    canvas.setBrushColor(markColor);
    canvas.fillRect(0, 0, markSize, markSize);
    canvas.setBrushColor(brush);
}

bool WindowTest::surfaceMarked() const
{
    // The point lies inside the marked square, which runs from 0, 0 to 4, 4. The test works only
    // while a redraw paints another colour there.
    return pixel(1, 1) == QColor(markColor.r, markColor.g, markColor.b);
}

bool WindowTest::renameControlsShown() const
{
    return form->EditNazov->isVisible() && form->ButtonNazov->isVisible() &&
           form->LabelNazov->isVisible();
}

bool WindowTest::renameControlsHidden() const
{
    // Not the opposite of renameControlsShown(): with only some of the controls hidden, both
    // return false.
    return form->EditNazov->isHidden() && form->ButtonNazov->isHidden() &&
           form->LabelNazov->isHidden();
}

std::string WindowTest::describeGraph() const
{
    if (!form->Graf)
        return "nil";
    const TGraf& g = *form->Graf;
    std::ostringstream out;
    // Follows the vertex list and, within it, each vertex's edge list. A lone vertex A at 10, 20
    // gives A(10,20)[ ] and then the totals; an edge of weight 5 to the vertex with index 2 adds
    // 2:5 inside the brackets.
    for (TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out << v->Nazov << '(' << v->X << ',' << v->Y << ")[";
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            out << ' ' << g.IndexVrchola(Ako<TVrchol>(e->Ciel)) << ':' << e->Ohodnotenie;
        out << " ] ";
    }
    out << "count=" << g.PocetVrcholov << " selected=" << g.IndexVrchola(g.Oznaceny)
        << " dragging=" << g.Tahanie << " names=" << g.ZobrazNazvy;
    return out.str();
}

bool allWhite(const QImage& image)
{
    // Same size and format, so that only the pixels can differ. A null image counts as white.
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    return image == white;
}
