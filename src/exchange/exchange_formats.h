#pragma once

// The readers and writers of each exchange format; graph_exchange.h chooses among them. A reader
// collects the file's graph; readGraph makes it (buildCollectedGraph). A writer writes no
// position for a vertex that `placed` (empty when all are) says has none.

#include "exchange/exchange_support.h"
#include "model/graph.h"

#include <memory>
#include <string>
#include <vector>

CollectedGraph readDot(const std::string& path);
void writeDot(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readGraphML(const std::string& path);
void writeGraphML(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readGexf(const std::string& path);
void writeGexf(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readJson(const std::string& path);
void writeJson(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readCsv(const std::string& path);
void writeCsv(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readTsv(const std::string& path);
void writeTsv(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readEdgeList(const std::string& path);
void writeEdgeList(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readTgf(const std::string& path);
void writeTgf(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readPajek(const std::string& path);
void writePajek(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

CollectedGraph readGml(const std::string& path);
void writeGml(const TGraf& graph, const std::string& path, const std::vector<bool>& placed);

struct WriteReport;
// `format` names the file's format by its extension, for a file with no graph.
CollectedGraph readGraph6(const std::string& path, const char* format);
void writeGraph6(const TGraf& graph, const std::string& path, WriteReport* report);
void writeSparse6(const TGraf& graph, const std::string& path, WriteReport* report);
void writeDigraph6(const TGraf& graph, const std::string& path, WriteReport* report);
