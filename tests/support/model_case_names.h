#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// Names of parameterised cases, so that each is listed (by gtest and ctest) under a short
// name that is the same in every run.

// A text as a name: letters and digits as they are, blanks and signs spelled out ("blank7",
// "minusdollar10"), other bytes in hexadecimal ("x0A"); "empty" for no text.
inline std::string spelledName(std::string_view text)
{
    struct Word
    {
        char c;
        const char* word;
    };
    static constexpr Word words[] = {{' ', "blank"},     {'\t', "tab"},    {'\n', "newline"},
                                     {'+', "plus"},      {'-', "minus"},   {'$', "dollar"},
                                     {'&', "ampersand"}, {'%', "percent"}, {'.', "dot"}};
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
            continue;
        }
        std::string part;
        for (const Word& w : words) {
            if (w.c == c)
                part = w.word;
        }
        if (part.empty()) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
            part = hex;
        }
        name += part;
    }
    return name.empty() ? "empty" : name;
}

// The name from how the parameter prints (its PrintTo or <<): letters and digits stay, a
// minus before a digit becomes "m", every other run of characters one underscore, e.g.
// "(-3, 4) to (0, 0) is 5" gives "m3_4_to_0_0_is_5".
struct PrintedName
{
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        const std::string printed = ::testing::PrintToString(info.param);
        std::string name;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const auto c = static_cast<unsigned char>(printed[i]);
            const bool digitFollows =
                i + 1 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i + 1]));
            if (std::isalnum(c))
                name += static_cast<char>(c);
            else if (c == '-' && digitFollows)
                name += (name.empty() || name.back() == '_') ? "m" : "_m";
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name.empty() ? "empty" : name;
    }
};
