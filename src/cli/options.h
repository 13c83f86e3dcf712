#pragma once

// Every option of the command line, declared once: the parser takes them from here and --help
// lists them with their descriptions.

#include <QCommandLineOption>
#include <QString>

#include <vector>

// The largest side of a picture, in pixels: larger bitmaps take gigabytes.
constexpr int largestSide = 16384;
// The largest side of a .tex picture, in pixels (big points): TeX's dimensions end a little
// beyond 16,322 of them.
constexpr int largestTexSide = 16000;
// The device pixel ratios a picture may be drawn at: scaled screens run from a quarter to
// eight times, and a ratio near 0 (1e-300) exhausts the memory while the picture is drawn.
constexpr double smallestRatio = 0.25;
constexpr double largestRatio = 8;

enum class Option {
    Fit,
    Size,
    Vertex,
    Ratio,
    Page,
    WithoutNames,
    WithoutDocument,
    From,
    To,
    Json,
    Picture,
    Steps,
    Help,
    Version
};

struct OptionDeclaration
{
    Option option;
    // The heading of --help it stands under.
    enum class Group { ConvertAndDraw, Draw, Run, Other } group;
    QCommandLineOption parsed; // names and value name
    QString description;       // its lines in --help, without their indent
};

// In the order --help lists them.
const std::vector<OptionDeclaration>& optionDeclarations();
const QCommandLineOption& commandLineOption(Option option);

// A number as the user may write it back: the Slovak decimal comma, and every digit it needs
// to differ from its neighbours (1,0000001 is not shown as 1).
QString decimal(double value);
