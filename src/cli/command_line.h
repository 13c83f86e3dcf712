#pragma once

#include "model/graph.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// One run of the program as its command line asks for it.
struct CommandLine
{
    enum class Action { Help, Version, Info, Convert, Draw, Run };
    Action action = Action::Help;
    QStringList files; // the command's file arguments, in order

    // Options of "spusti ALGORITMUS SÚBOR".
    QString algorithm;
    // --od and --do as written: a position from 1 or a name, known once the graph is read.
    std::optional<QString> from;
    std::optional<QString> to;
    bool json = false; // --json: the result as JSON instead of text
    QString picture;   // --obrazok: the drawing with the result; empty for none
    QString steps;     // --kroky: the worksheet or player of the steps; empty for none

    // Options of "nakresli"; --prisposob and with it --rozmer also of "preved".
    QSize surfaceSize{sirkaPlochy, vyskaPlochy}; // --rozmer
    std::optional<int> selectedVertex;           // --oznac, counted from 1
    double pixelRatio = 1.0;                     // --mierka
    bool fitPositions = false;                   // --prisposob: positions moved into the surface
    bool withoutNames = false;                   // --bez-nazvov: vertex names are not drawn
    bool withoutDocument = false; // --bez-dokumentu: a .tex file of the tikzpicture alone
    // --strana: the page of a PDF; the surface itself unless a paper size is asked for.
    enum class Page { Surface, A4, A4Landscape };
    Page page = Page::Surface;
};

// Reads the arguments (the program's name first). Raises UsageError with a Slovak message for
// anything it cannot take.
CommandLine parseCommandLine(const QStringList& arguments);
