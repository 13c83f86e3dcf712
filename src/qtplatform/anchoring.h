#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// Anchors of a control to the edges of its window's client area.
enum Anchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// Keeps controls at their designed distances from the anchored edges as the client area
// changes size; a control anchored to two opposite edges stretches.
class Anchoring
{
public:
    explicit Anchoring(QSize designedClientSize) : designed_(designedClientSize) {}

    // Places `control` at `designed` (in the designed client area) and anchors it.
    void add(QWidget* control, QRect designed, int anchors);
    void apply(QSize clientSize) const;
    // The smallest client area at which no control anchored to an end edge meets one that
    // keeps its place above or to the left of it, and no control is pushed past the start
    // edge or stretched below nothing.
    QSize minimumClientSize() const;

private:
    struct Entry
    {
        QWidget* control;
        QRect designed;
        int anchors;
    };
    QSize designed_;
    std::vector<Entry> entries_;
};
