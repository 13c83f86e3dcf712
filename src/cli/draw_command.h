#pragma once

#include "cli/command_line.h"

// "nakresli VSTUP VÝSTUP": the graph drawn as the window shows it, into a PNG (the window's
// canvas on a bitmap of the surface's size), or an SVG, a PDF or a TikZ picture in LaTeX (the
// same drawing as vectors).
void drawCommand(const CommandLine& line);

// Refuses, before anything is read, a picture's name whose extension is none of .png, .svg,
// .pdf, .tex.
void checkPictureName(const QString& output);

// The picture `output` of a graph read from line.files[0] (fitted while read when the line
// asks: fittedInto), prepared as nakresli prepares it (without names, a vertex selected, as
// the line asks), with `highlight` drawn over it.
void drawPicture(TGraf& graph, const CommandLine& line, const QString& output,
                 const TZvyraznenie& highlight);
