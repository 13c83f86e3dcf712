#pragma once

#include <QString>

#include <string>

// Texts written into a LaTeX file for pdflatex with the T1 font encoding and UTF-8 input.

// The macro latexText wraps a character in that LaTeX may not know (see latexText), and its
// definition: the character when the engine reads Unicode itself or a declaration of the
// UTF-8 input gives it a glyph, otherwise a question mark, so that no text stops the file
// from compiling.
extern const char latexUnknownCharacterMacro[];
extern const char latexUnknownCharacterDefinition[];

// `text` set exactly as it reads: LaTeX's special characters escaped, every blank kept,
// no ligature joining neighbours (-- stays two hyphens), quotes straight, control characters as
// U+FFFD, and a character beyond Latin-1 and Latin Extended-A inside latexUnknownCharacterMacro.
std::string latexText(const QString& text);

// `text` for a comment line: its line ends and other control characters as U+FFFD.
std::string latexComment(const QString& text);
