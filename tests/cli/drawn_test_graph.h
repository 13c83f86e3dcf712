#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <iterator>

// The graph the drawing tests draw, next to what they compare its pictures with.

struct Place
{
    const char* name;
    std::int32_t x;
    std::int32_t y;
};

// Vertices apart from each other, so that a click at one hits only it; some near or beyond
// the edges of the smaller surfaces; names with Slovak letters, markup characters, a blank
// one and a long one.
inline constexpr Place places[] = {
    {"Žilina", 60, 50},     {"<a&b>", 250, 80},   {"", 400, 300},
    {"ďateľ 12", 640, 460}, {"Košice", 150, 380}, {"veľmi dlhý názov vrchola", 520, 150},
    {"mimo", 900, 650},     {"Ô", 30, 470},
};
// Source, target (counted from 1) and weight.
inline constexpr int edges[][3] = {{1, 2, 5},  {2, 1, 7},   {1, 3, 12}, {3, 4, -3}, {4, 5, 0},
                                   {5, 1, 99}, {6, 2, 1},   {6, 6, 4},  {2, 6, 8},  {3, 6, 2},
                                   {7, 1, 3},  {8, 3, 650}, {3, 7, 6},  {1, 2, 9}};

// The graph as a .dat file.
void saveTestGraph(const QString& file);

// How many pixels differ; -1 when the sizes do.
std::int64_t differingPixels(const QImage& a, const QImage& b);
