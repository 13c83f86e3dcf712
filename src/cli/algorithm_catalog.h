#pragma once

// The algorithms of "spusti", declared once: the command line takes their names and needs from
// here, --help and the refusal of an unknown name list them.

#include <QString>

#include <vector>

enum class Algorithm {
    BreadthFirst,
    DepthFirst,
    Dijkstra,
    BellmanFord,
    FloydWarshall,
    Components,
    Topological,
    SpanningForest,
    MaximumFlow
};

struct AlgorithmDeclaration
{
    Algorithm algorithm;
    QString name; // as typed after "spusti"
    // Whether --od and --do are taken, and whether they must be given.
    enum class Need { No, May, Must };
    Need from;
    Need to;
    QString title;       // the heading of its report, Slovak
    QString description; // its lines in --help, without their indent
};

// In the order --help lists them.
const std::vector<AlgorithmDeclaration>& algorithmDeclarations();
// The declaration of a name, or nullptr.
const AlgorithmDeclaration* findAlgorithm(const QString& name);
const AlgorithmDeclaration& declarationOf(Algorithm algorithm);
// Every name, "do-sirky, do-hlbky, …, tok".
QString algorithmNames();
