/*
 * Lays out controls by treating each axis alone: a control's designed start, length and gap to the
 * end edge, with its two anchors, give its place at any client size. Controls are first added with
 * their designed rectangles; applying a size then moves them all, and the minimum size is worked
 * out from the same rectangles. No result depends on an earlier resize.
 */
#include "qtplatform/anchoring.h"

namespace {
// The start and length of a control along one axis.
std::pair<int, int> span(int start, int length, int designedExtent, int extent, bool toStart,
                         bool toEnd)
{
    // Designed at 70 with length 20 in an extent of 100, the gap is 10. At an extent of 150, an
    // end anchor alone moves the start to 120, while both anchors keep 70 and stretch the length
    // to 70.
    const int gapToEnd = designedExtent - (start + length);
    if (toStart && toEnd)
        return {start, std::max(0, extent - gapToEnd - start)};
    if (toEnd)
        return {extent - gapToEnd - length, length};
    // With no anchor on this axis the control stays put, as if anchored to the start.
    return {start, length};
}

// True when two spans share at least one pixel.
bool overlaps(int aStart, int aLength, int bStart, int bLength)
{
    // Spans are half-open, so two that merely touch do not overlap.
    return aStart < bStart + bLength && bStart < aStart + aLength;
}
} // namespace

// Keeps the bare pointer for every later apply, so the control must live as long as this object is
// applied.
void Anchoring::add(QWidget* control, QRect designed, int anchors)
{
    control->setGeometry(designed);
    entries_.push_back({control, designed, anchors});
}

// Works from the designed rectangles, not the current geometry, so repeated resizing does not
// build up drift, and a length cut to 0 comes back when the window grows.
void Anchoring::apply(QSize clientSize) const
{
    for (const Entry& e : entries_) {
        const auto [x, w] = span(e.designed.x(), e.designed.width(), designed_.width(),
                                 clientSize.width(), e.anchors & akLeft, e.anchors & akRight);
        const auto [y, h] = span(e.designed.y(), e.designed.height(), designed_.height(),
                                 clientSize.height(), e.anchors & akTop, e.anchors & akBottom);
        e.control->setGeometry(x, y, w, h);
    }
}

QSize Anchoring::minimumClientSize() const
{
    // One axis at a time: `start`/`length` along it, `across`/`acrossLength` on the other.
    auto axis = [&](auto start, auto length, auto across, auto acrossLength, int designedExtent,
                    int toStart, int toEnd) {
        int extent = 0;
        for (const Entry& e : entries_) {
            const bool atStart = e.anchors & toStart;
            const bool atEnd = e.anchors & toEnd;
            const int gapToEnd = designedExtent - (start(e.designed) + length(e.designed));
            // A stretched control reaches length 0 when the extent is its start plus its gap; one
            // that only follows the end reaches position 0 at designedExtent - start, 30 for a
            // start of 70 in 100.
            if (atStart && atEnd)
                extent = std::max(extent, start(e.designed) + gapToEnd);
            else if (atEnd)
                extent = std::max(extent, designedExtent - start(e.designed));
            // Only controls that move along this axis can run into a fixed one; a stretched
            // control keeps its start.
            if (!atEnd || atStart)
                continue;
            // A control that follows the end edge must not reach one in line with it that
            // stays where it was designed.
            for (const Entry& fixed : entries_) {
                const bool fixedAtEnd = fixed.anchors & toEnd;
                if (fixedAtEnd || start(fixed.designed) >= start(e.designed) ||
                    !overlaps(across(e.designed), acrossLength(e.designed), across(fixed.designed),
                              acrossLength(fixed.designed)))
                    continue;
                // The moving start is extent - designedExtent + its designed start, and must not
                // fall below the fixed control's end. With a fixed control over 0 to 40 and a
                // moving one at 70 in 100, the extent must be at least 40 + 100 - 70 = 70.
                extent = std::max(extent, start(fixed.designed) + length(fixed.designed) +
                                              designedExtent - start(e.designed));
            }
        }
        return extent;
    };
    const auto x = [](QRect r) { return r.x(); };
    const auto y = [](QRect r) { return r.y(); };
    const auto w = [](QRect r) { return r.width(); };
    const auto h = [](QRect r) { return r.height(); };
    return {axis(x, w, y, h, designed_.width(), akLeft, akRight),
            axis(y, h, x, w, designed_.height(), akTop, akBottom)};
}
