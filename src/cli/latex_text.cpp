#include "cli/latex_text.h"

#include <QList>

const char latexUnknownCharacterMacro[] = "\\rhkznak";
const char latexUnknownCharacterDefinition[] =
    "\\def\\rhkznak#1{\\ifdefined\\Umathcode#1\\else"
    "\\ifcsname u8:\\detokenize{#1}\\endcsname#1\\else?\\fi\\fi}";

namespace {
constexpr char32_t replacement = 0xFFFD;

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// A pair of one of these makes a ligature in T1 fonts (–, «, », „).
bool doubledJoins(char32_t c)
{
    return c == '-' || c == '<' || c == '>' || c == ',';
}

// What the T1 and TS1 encodings set with pdflatex's UTF-8 input: Latin-1 and Latin
// Extended-A, Slovak and the other central European letters among them.
bool knownToLatex(char32_t c)
{
    return c < 0x180;
}

const char* escaped(char32_t c)
{
    switch (c) {
    case '\\':
        return "\\textbackslash{}";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '$':
        return "\\$";
    case '&':
        return "\\&";
    case '#':
        return "\\#";
    case '%':
        return "\\%";
    case '_':
        return "\\_";
    case '~':
        return "\\textasciitilde{}";
    case '^':
        return "\\textasciicircum{}";
    // T1 fonts draw these two as curly quotes.
    case '\'':
        return "\\textquotesingle{}";
    case '`':
        return "\\textasciigrave{}";
    default:
        return nullptr;
    }
}

void appendUtf8(std::string& out, char32_t c)
{
    out += QString::fromUcs4(&c, 1).toStdString();
}
} // namespace

std::string latexText(const QString& text)
{
    const QList<uint> chars = text.toUcs4();
    std::string out;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (isControl(c))
            c = replacement;
        const bool last = i + 1 == chars.size();
        if (c == ' ') {
            // TeX drops a blank at either end of a box and joins neighbouring ones.
            out += i == 0 || last || chars[i - 1] == ' ' ? "\\ " : " ";
        } else if (const char* e = escaped(c)) {
            out += e;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            if (!last && doubledJoins(c) && chars[i + 1] == c)
                out += "{}";
        } else if (knownToLatex(c)) {
            appendUtf8(out, c);
        } else {
            out += latexUnknownCharacterMacro;
            out += '{';
            appendUtf8(out, c);
            out += '}';
        }
    }
    return out;
}

std::string latexComment(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe) {
        if (isControl(c.unicode()))
            c = QChar(static_cast<char16_t>(replacement));
    }
    return safe.toStdString();
}
