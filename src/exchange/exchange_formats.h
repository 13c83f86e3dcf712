#pragma once

// The readers and writers of each exchange format; graph_exchange.h chooses among them.

#include "model/graph.h"

#include <memory>
#include <string>

struct ReadReport;

std::unique_ptr<TGraf> readDot(const std::string& path, ReadReport* report);
void writeDot(const TGraf& graph, const std::string& path);

std::unique_ptr<TGraf> readGraphML(const std::string& path, ReadReport* report);
void writeGraphML(const TGraf& graph, const std::string& path);

std::unique_ptr<TGraf> readGexf(const std::string& path, ReadReport* report);
void writeGexf(const TGraf& graph, const std::string& path);

std::unique_ptr<TGraf> readJson(const std::string& path, ReadReport* report);
void writeJson(const TGraf& graph, const std::string& path);
