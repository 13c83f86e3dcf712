#pragma once

#include <cstdint>

// The one pseudo-random generator of the program.

// Seeds the generator; tests call it to repeat a run.
void RandSeed(std::uint32_t seed);
// Seeds the generator from the clock (milliseconds).
void Randomize();
// For n >= 1 uniform in 0 .. n-1; for n == 0 it is 0; for n < 0 uniform in n+1 .. 0.
std::int32_t Random(std::int32_t n);
