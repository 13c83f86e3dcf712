#pragma once

#include "app/main_window.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>

#include <initializer_list>
#include <memory>
#include <string>

// The real main window, shown off screen, with scripted message boxes and a seeded random
// generator. Mouse and key input goes through QTest as real Qt events.
class WindowTest : public ::testing::Test
{
protected:
    struct Vertex
    {
        const char* name;
        std::int32_t x;
        std::int32_t y;
    };

    WindowTest();
    ~WindowTest() override;

    // A graph of the given vertices (without edges) on the window's canvas, drawn.
    void useGraph(std::initializer_list<Vertex> vertices);
    TVrchol* vertex(std::int32_t position) const; // counted from 1

    // Mouse on Image1 and keys in a control, as real events. The fixture releases any
    // button a test leaves held.
    void press(Qt::MouseButton button, QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    void moveTo(QPoint at);
    void click(Qt::MouseButton button, QPoint at);
    // Replaces the text of the count box by typing `text`.
    void typeCount(const QString& text);

    QImage picture() const;
    QColor pixel(int x, int y) const;
    // Paints a mark in the top-left corner of the surface, so that a redraw shows as its
    // disappearance. Leaves the canvas's brush as it was.
    void markSurface();
    bool surfaceMarked() const;

    bool renameControlsShown() const;
    bool renameControlsHidden() const;

    // The graph as text: every vertex with its place and edges, the selection and the drag
    // flag; "nil" while there is no graph.
    std::string describeGraph() const;

    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;

private:
    Qt::MouseButtons held_;
};

// True when every pixel of `image` is white.
bool allWhite(const QImage& image);
