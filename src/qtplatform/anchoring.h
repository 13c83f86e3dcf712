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
