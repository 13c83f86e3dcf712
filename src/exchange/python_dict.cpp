/*
 * Walks a Python dict literal once from left to right and picks out the text of its "weight"
 * value. One cursor, at_, is shared by all the steps: each leaves it on the first character it did
 * not consume, and the next goes on from there. Values are skipped by bracket depth and not
 * interpreted. The weight and the rest are views into the caller's text, which must outlive the
 * result.
 */
#include "exchange/python_dict.h"

#include "exchange/exchange_support.h"

#include <string>

namespace {
class DictText
{
public:
    explicit DictText(std::string_view text) : text_(text) {}

    PythonDict read()
    {
        PythonDict out;
        ++at_; // '{'
        skipBlanks();
        if (peek() == '}') {
            out.rest = text_.substr(at_ + 1);
            return out;
        }
        for (;;) {
            skipBlanks();
            const std::optional<std::string_view> key = quoted();
            if (!key)
                return failed("kľúč nie je reťazec v úvodzovkách");
            skipBlanks();
            if (peek() != ':')
                return failed("za kľúčom chýba dvojbodka");
            ++at_;
            skipBlanks();
            const std::size_t start = at_;
            if (!skipValue())
                return failed("hodnota nie je ukončená");
            // For {'weight': 3, 'color': 'red'} the slice from start to the comma is "3". A
            // repeated key overwrites the earlier weight.
            if (*key == "weight")
                out.weight = trimmed(text_.substr(start, at_ - start));
            skipBlanks();
            // A comma directly before the brace is accepted, as Python does: {'a': 1,} ends here.
            if (peek() == ',') {
                ++at_;
                skipBlanks();
                if (peek() != '}')
                    continue;
            }
            if (peek() != '}')
                return failed("chýba čiarka alebo „}“");
            out.rest = text_.substr(at_ + 1);
            return out;
        }
    }

private:
    // The end of the text reads as '\0', which equals none of the expected characters, so cut-off
    // input ends in a fault and not in a read past the end.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    PythonDict failed(const char* why) const
    {
        // A fresh result, so a weight found before the fault is not passed on.
        PythonDict out;
        out.fault = why;
        return out;
    }

    // A string literal's text as written (escapes kept, which a key "weight" has none of).
    std::optional<std::string_view> quoted()
    {
        const char quote = peek();
        if (quote != '\'' && quote != '"')
            return std::nullopt;
        const std::size_t start = ++at_;
        for (; at_ < text_.size() && text_[at_] != quote; ++at_) {
            if (text_[at_] == '\\')
                ++at_;
        }
        // A backslash as the last character moves at_ beyond the size, hence >= and not ==.
        if (at_ >= text_.size())
            return std::nullopt;
        // The view leaves out both quotes, while the increment steps over the closing one.
        return text_.substr(start, at_++ - start);
    }

    // Up to the ',' or '}' that ends the value at this depth; false at the end of the text.
    bool skipValue()
    {
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Strings are skipped whole, so a comma or bracket inside one does not count.
            if (c == '\'' || c == '"') {
                if (!quoted())
                    return false;
                continue;
            }
            // In (1, 2), the first comma is at depth 1 and is passed over; the second is at depth
            // 0 and ends the value.
            if ((c == ',' || c == '}') && depth == 0)
                return true;
            if (c == '{' || c == '[' || c == '(')
                ++depth;
            else if (c == '}' || c == ']' || c == ')')
                --depth;
            ++at_;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};
} // namespace

PythonDict readPythonDict(std::string_view text)
{
    return DictText(text).read();
}
