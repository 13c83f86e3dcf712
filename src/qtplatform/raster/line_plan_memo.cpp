/*
 * A cursor walks the kept plans in step with the calls: startRedraw rewinds it, and each plan call
 * compares the line's ends with the entry there, replaces it on a mismatch, and steps on.
 */
#include "qtplatform/raster/line_plan_memo.h"

void LinePlanMemo::startRedraw(int bufferWidth, int bufferHeight, int scale)
{
    if (bufferWidth != width_ || bufferHeight != height_ || scale != scale_) {
        entries_.clear();
        width_ = bufferWidth;
        height_ = bufferHeight;
        scale_ = scale;
    }
    next_ = 0;
}

ThickLinePlan LinePlanMemo::planned(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                    std::int32_t y2) const
{
    return planScaledLine1px(width_, height_, x1, y1, x2, y2, scale_);
}

const ThickLinePlan& LinePlanMemo::plan(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                        std::int32_t y2)
{
    if (next_ < entries_.size()) {
        Entry& entry = entries_[next_++];
        // A line inserted early shifts those after it, so they are replanned once and found again
        // if the next redraw repeats them.
        if (entry.x1 != x1 || entry.y1 != y1 || entry.x2 != x2 || entry.y2 != y2)
            entry = Entry{x1, y1, x2, y2, planned(x1, y1, x2, y2)};
        return entry.plan;
    }
    if (entries_.size() < maxLines_) {
        entries_.push_back(Entry{x1, y1, x2, y2, planned(x1, y1, x2, y2)});
        ++next_;
        return entries_.back().plan;
    }
    beyondTheLimit_ = planned(x1, y1, x2, y2);
    return beyondTheLimit_;
}
