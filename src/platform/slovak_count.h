#pragma once

#include <cstdint>
#include <string>

// A Slovak noun after a number takes one form for 1, another for 2 to 4 and a third for the
// rest ("1 hranu", "3 hrany", "5 hrán"); the case is the sentence's, so the caller gives
// the three forms it needs.
struct SlovakNoun
{
    const char* one;
    const char* twoToFour;
    const char* many;
};

// "n noun" with the form n takes.
std::string slovakCount(std::int64_t n, const SlovakNoun& noun);
