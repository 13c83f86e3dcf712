#pragma once

#include <QString>

#include <cstdint>

class TGraf;

// The vertex that --od or --do names: its position from 1 (as --oznac takes it) or its name.
// A text of digits alone is a position. Raises UsageError naming the option for a position
// outside the graph, a name no vertex has, and a name that several vertices carry (with their
// positions). Gives the vertex's index, its position minus 1.
std::int32_t chooseVertex(const TGraf& graph, const QString& option, const QString& text);
