#include "model/graph.h"

// Placeholder until the graph file is written.
void TGraf::Uloz(const std::string&) const
{
    throw FileError("Ukladanie ešte nie je hotové.");
}

void TGraf::Nacitaj(const std::string&)
{
    throw FileError("Načítanie ešte nie je hotové.");
}
