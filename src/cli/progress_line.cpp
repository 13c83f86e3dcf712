#include "cli/progress_line.h"

#include "cli/printable_name.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {
constexpr std::array<std::string_view, 10> spinner = {"⠋", "⠙", "⠹", "⠸", "⠼",
                                                      "⠴", "⠦", "⠧", "⠇", "⠏"};

// Where each character (code point) of `text` begins, and its end last. The text is made
// visible first, so it is well-formed UTF-8; each character takes one column of a terminal,
// wide ones aside.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    for (const unsigned char* p = begin; p < end;) {
        starts.push_back(static_cast<std::size_t>(p - begin));
        char32_t c;
        p += std::max(utf8Sequence(p, end, c), 1);
    }
    starts.push_back(text.size());
    return starts;
}

std::size_t characters(std::string_view text)
{
    return characterStarts(text).size() - 1;
}

// Bytes in decimal units with a decimal comma: "512 kB", "12,3 MB", "480 MB", "1,2 GB".
std::string amount(std::int64_t bytes)
{
    const auto withTenths = [](std::int64_t tenths, const char* unit) {
        return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " " + unit;
    };
    if (bytes < 1'000'000)
        return std::to_string(bytes / 1000) + " kB";
    if (bytes < 100'000'000)
        return withTenths(bytes / 100'000, "MB");
    if (bytes < 1'000'000'000)
        return std::to_string(bytes / 1'000'000) + " MB";
    return withTenths(bytes / 100'000'000, "GB");
}

std::string measure(const ProgressState& state, int frame)
{
    if (state.total > 0) {
        // Whole percent, never rounded up to 100 before the end.
        const std::int64_t done = std::clamp<std::int64_t>(state.done, 0, state.total);
        const std::int64_t percent =
            state.total <= INT64_MAX / 100 ? done * 100 / state.total : done / (state.total / 100);
        return std::to_string(percent) + " %";
    }
    const std::string_view turn = spinner[static_cast<std::size_t>(frame) % spinner.size()];
    if (state.step == ProgressStep::Reading || state.step == ProgressStep::Writing)
        return amount(state.done) + " " + std::string(turn);
    return std::string(turn);
}
} // namespace

std::string progressLine(const ProgressState& state, int frame, int columns)
{
    std::string before = "rhk31-graf: ";
    switch (state.step) {
    case ProgressStep::Reading:
        before += "čítam „";
        break;
    case ProgressStep::Layout:
        before += "rozmiestňujem vrcholy grafu „";
        break;
    case ProgressStep::Drawing:
        before += "kreslím";
        break;
    case ProgressStep::Writing:
        before += "zapisujem „";
        break;
    }
    const bool named = state.step != ProgressStep::Drawing;
    std::string name = named ? visibleText(state.name) : std::string();
    const std::string after = (named ? "“… " : "… ") + measure(state, frame);

    const std::size_t room = static_cast<std::size_t>(std::max(columns, 2) - 1);
    const std::size_t length = characters(before) + characters(name) + characters(after);
    if (length > room && !name.empty()) {
        const std::size_t over = length - room + 1; // one more for the ellipsis
        const std::size_t nameLength = characters(name);
        name =
            nameLength > over ? "…" + name.substr(characterStarts(name)[over]) : std::string("…");
    }
    const std::string line = before + name + after;
    const std::vector<std::size_t> starts = characterStarts(line);
    return line.substr(0, starts[std::min(room, starts.size() - 1)]);
}
