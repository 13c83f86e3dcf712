#include "qtplatform/anchoring.h"

namespace {
// The start and length of a control along one axis.
std::pair<int, int> span(int start, int length, int designedExtent, int extent, bool toStart,
                         bool toEnd)
{
    const int gapToEnd = designedExtent - (start + length);
    if (toStart && toEnd)
        return {start, std::max(0, extent - gapToEnd - start)};
    if (toEnd)
        return {extent - gapToEnd - length, length};
    return {start, length};
}
} // namespace

void Anchoring::add(QWidget* control, QRect designed, int anchors)
{
    control->setGeometry(designed);
    entries_.push_back({control, designed, anchors});
}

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
