#pragma once

// How a step's drawing shows each role, in the worksheet and in the player alike: colours that
// differ in lightness as well as hue, and edge widths that differ, so that a greyscale print
// still tells them apart.

#include "algorithms/algorithm_steps.h"
#include "model/graph.h"

#include <string>
#include <vector>

struct VertexStyle
{
    VertexRole role;
    const char* name;   // the class of the player's elements
    const char* legend; // Slovak, for the legend
    TColor fill;
};

struct EdgeStyle
{
    EdgeRole role;
    const char* name;
    const char* legend;
    TColor color;
    int width;
};

// Every role but the plain one, in the order of the legend.
const std::vector<VertexStyle>& vertexStyles();
const std::vector<EdgeStyle>& edgeStyles();

// The drawing of a step as a picture of spusti draws a result: the more important edges over
// the others.
TZvyraznenie stepHighlight(const StepState& state);
