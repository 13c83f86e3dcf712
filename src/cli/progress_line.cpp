#include "cli/progress_line.h"

#include "cli/printable_name.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <locale.h>
#include <vector>

namespace {
constexpr std::array<std::string_view, 10> spinner = {"⠋", "⠙", "⠹", "⠸", "⠼",
                                                      "⠴", "⠦", "⠧", "⠇", "⠏"};

// The columns a character takes on a terminal: two for the wide ones of East Asian scripts,
// none for a combining mark. Asked of the C library in its UTF-8 locale, whatever locale
// the program runs in; the text is made visible first, so no control character is asked of.
int columnsOf(char32_t c)
{
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr)
        return 1;
    const locale_t previous = ::uselocale(utf8);
    const int width = ::wcwidth(static_cast<wchar_t>(c));
    ::uselocale(previous);
    return width < 0 ? 1 : width;
}

// Each character (code point) of `text`: where it begins and how many columns it takes.
struct Character
{
    std::size_t start;
    int columns;
};

std::vector<Character> charactersOf(std::string_view text)
{
    std::vector<Character> out;
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    for (const unsigned char* p = begin; p < end;) {
        char32_t c = U'?';
        const int length = utf8Sequence(p, end, c);
        out.push_back({static_cast<std::size_t>(p - begin), length > 0 ? columnsOf(c) : 1});
        p += std::max(length, 1);
    }
    return out;
}

std::size_t columns(std::string_view text)
{
    std::size_t sum = 0;
    for (const Character& c : charactersOf(text))
        sum += static_cast<std::size_t>(c.columns);
    return sum;
}

// The longest start of `text` that takes at most `room` columns.
std::string_view first(std::string_view text, std::size_t room)
{
    std::size_t used = 0;
    for (const Character& c : charactersOf(text)) {
        used += static_cast<std::size_t>(c.columns);
        if (used > room)
            return text.substr(0, c.start);
    }
    return text;
}

// The longest end of `text` that takes at most `room` columns.
std::string_view last(std::string_view text, std::size_t room)
{
    const std::vector<Character> all = charactersOf(text);
    std::size_t used = 0;
    for (auto c = all.rbegin(); c != all.rend(); ++c) {
        used += static_cast<std::size_t>(c->columns);
        if (used > room)
            return text.substr(c == all.rbegin() ? text.size() : (c - 1)->start);
    }
    return text;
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

std::string progressLine(const ProgressState& state, int frame, int width)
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

    const std::size_t room = static_cast<std::size_t>(std::max(width, 2) - 1);
    const std::size_t length = columns(before) + columns(name) + columns(after);
    if (length > room && !name.empty()) {
        // The name loses its beginning, an ellipsis in its place.
        const std::size_t others = columns(before) + columns(after) + 1;
        name = "…" + std::string(last(name, room > others ? room - others : 0));
    }
    return std::string(first(before + name + after, room));
}
