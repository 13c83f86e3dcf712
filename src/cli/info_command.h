#pragma once

#include <QString>

#include <string>

// "info SÚBOR": the report on the graph in the file, as printed (UTF-8).
std::string infoReport(const QString& path);
