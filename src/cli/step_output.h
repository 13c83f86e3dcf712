#pragma once

// An algorithm's steps written for a lesson: a PDF worksheet (a page a step) or a web page that
// plays them (step_worksheet.cpp, step_player.cpp).

#include "algorithms/algorithm_steps.h"
#include "cli/command_line.h"
#include "model/graph.h"

#include <QString>

#include <string>

// What a worksheet and a player show: the graph (fitted as the command line asks, drawn as
// the window draws it), the run's heading and its steps.
struct StepDocument
{
    TGraf& graph;
    const CommandLine& line;
    std::string heading; // "Dijkstrov algoritmus z vrchola 1 „A“ v grafe zo súboru „g.dat“"
    const AlgorithmSteps& steps;
    std::int32_t edgeCount;
};

// Refuses, before anything is read, a name that is neither .pdf nor .html (.htm).
void checkStepsName(const QString& output);

// Writes line.steps: a worksheet for .pdf, a player for .html.
void writeSteps(const StepDocument& document);

void writeWorksheet(const StepDocument& document);
void writePlayer(const StepDocument& document);
