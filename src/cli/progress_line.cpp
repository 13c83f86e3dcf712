#include "cli/progress_line.h"

#include "cli/printable_name.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
constexpr std::array<std::string_view, 10> spinner = {"⠋", "⠙", "⠹", "⠸", "⠼",
                                                      "⠴", "⠦", "⠧", "⠇", "⠏"};

// Code points: each takes one column of a terminal, wide characters aside.
std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The last `count` characters of `text`.
std::string_view lastCharacters(std::string_view text, std::size_t count)
{
    std::size_t start = text.size();
    for (std::size_t seen = 0; start > 0 && seen < count; ++seen) {
        do
            --start;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
    }
    return text.substr(start);
}

// The first `count` characters of `text`.
std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        do
            ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return text.substr(0, end);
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
        name = nameLength > over ? "…" + std::string(lastCharacters(name, nameLength - over))
                                 : std::string("…");
    }
    const std::string line = before + name + after;
    return std::string(firstCharacters(line, room));
}
