/*
 * Gives each new id the next position, starting at 0. While ids keep counting up from the first,
 * only the prefix, first number and length of the run are stored; the first id that breaks the
 * sequence closes the run for good, and later ones go to the table. Lookups try the run before the
 * table.
 */
#include "exchange/vertex_ids.h"

#include <optional>
#include <utility>

namespace {
struct Split
{
    std::string_view prefix;
    std::int64_t number;
};

// An id as a prefix and a decimal number written without leading zeros; nullopt when it does
// not end in such a number.
std::optional<Split> split(std::string_view id)
{
    std::size_t digits = 0;
    while (digits < id.size() && digits < 18 && id[id.size() - 1 - digits] >= '0' &&
           id[id.size() - 1 - digits] <= '9')
        ++digits;
    // At most 17 digits are taken, so the value fits in 64 bits; a longer number counts as none.
    if (digits == 0 || digits == 18)
        return std::nullopt;
    const std::string_view number = id.substr(id.size() - digits);
    // Otherwise "n07" would be taken for "n7". A lone "0" passes.
    if (number.size() > 1 && number[0] == '0')
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : number)
        value = value * 10 + (c - '0');
    return Split{id.substr(0, id.size() - digits), value};
}
} // namespace

std::int32_t VertexIds::inRun(std::string_view id) const
{
    if (run_ == 0)
        return -1;
    const auto parts = split(id);
    if (!parts || parts->prefix != prefix_ || parts->number < first_ ||
        parts->number - first_ >= run_)
        return -1;
    return static_cast<std::int32_t>(parts->number - first_);
}

bool VertexIds::add(std::string_view id)
{
    if (runOpen_) {
        const auto parts = split(id);
        if (parts && run_ == 0) {
            prefix_ = parts->prefix;
            first_ = parts->number;
        }
        if (parts && parts->prefix == prefix_ && parts->number == first_ + run_) {
            ++run_;
            ++count_;
            return true;
        }
        // After n5, n6, n9, n7 the run holds n5 and n6 at 0 and 1, and the table holds n9 and n7
        // at 2 and 3.
        runOpen_ = false;
    }
    // The table knows nothing of the run's ids, so a second n5 is caught only by inRun.
    if (inRun(id) >= 0 || !others_.emplace(id, count_).second)
        return false;
    ++count_;
    return true;
}

std::int32_t VertexIds::find(std::string_view id) const
{
    const std::int32_t position = inRun(id);
    if (position >= 0 || others_.empty())
        return position;
    const auto found = others_.find(id);
    return found == others_.end() ? -1 : found->second;
}
