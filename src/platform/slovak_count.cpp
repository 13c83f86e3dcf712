/*
 * Picks the noun's form by comparing the count itself.
 */
#include "platform/slovak_count.h"

std::string slovakCount(std::int64_t n, const SlovakNoun& noun)
{
    // Zero and negatives take `many`: -1 gives "-1 hrán".
    const char* form = n == 1 ? noun.one : n >= 2 && n <= 4 ? noun.twoToFour : noun.many;
    return std::to_string(n) + " " + form;
}
