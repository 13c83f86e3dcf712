#pragma once

#include "exchange/graph_exchange.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TGraf;

// The files of the commands, named as on the command line. Every failure raises FileError
// (or RangeError for a value a format cannot carry) with a Slovak message naming the file.

// True for a name that is all extension, such as ".dat": a hidden file without one.
bool onlyExtension(const QString& path);
// The exchange format a file's extension names.
GraphFormat graphFormatOf(const QString& path);
// Reads a graph in the format its name gives, drawn on `canvas`. What reading changed that
// the user must know of (rounded weights, a faster layout for a large graph) is said on
// standard error as a warning; all that reading did goes to `report` when given. `options`
// (see readGraph) may leave vertices without a position unplaced or fit the positions.
std::unique_ptr<TGraf> openGraph(const QString& path, ReadReport* report = nullptr,
                                 const ReadOptions& options = {});
// The options that fit the positions into `surface` when `fit`, from the file's own values,
// each vertex's name (in the program's font) inside it too unless `withoutNames`.
ReadOptions fittedInto(bool fit, QSize surface, bool withoutNames = false);
// Writes a graph in the format its name gives; an existing file is replaced only by a
// complete one.
// `placed` as writeGraph takes it.
void saveGraph(const TGraf& graph, const QString& path, const std::vector<bool>& placed = {});
// Runs `write`, which writes the file `path` through a SafeFileWriter it makes and commits, as
// every output is written: a signal that ends the program takes effect only once the file
// is complete or its temporary copy gone, and the refusal to create the file is said in
// Slovak.
void writeOutput(const QString& path, const std::function<void()>& write);
