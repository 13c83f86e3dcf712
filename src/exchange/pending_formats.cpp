// Formats whose reader and writer are not written yet: they refuse with a message.
#include "exchange/exchange_formats.h"

namespace {
[[noreturn]] void notYet(const char* format)
{
    throw FileError(std::string("Formát ") + format + " zatiaľ nie je k dispozícii.");
}
} // namespace

std::unique_ptr<TGraf> readDot(const std::string&, Canvas*)
{
    notYet("DOT");
}
void writeDot(const TGraf&, const std::string&)
{
    notYet("DOT");
}
