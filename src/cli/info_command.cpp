/*
 * Turns a graph file into the text printed by "info". The file is read without computing a layout,
 * summarize gathers the figures, and the report is then put together line by line from the summary
 * and from what the reader noted. The summary holds only vertex positions, so the graph stays
 * alive until the end to supply the names.
 */
#include "cli/info_command.h"

#include "cli/graph_files.h"
#include "cli/graph_summary.h"
#include "cli/printable_name.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

namespace {
// Lists stop after this many entries; the count above them stays exact.
constexpr std::size_t listed = 20;

// Two blanks and a field of 20 characters put the values in one column: "Ohodnotenia hrán:" has 17
// characters and gets 3 blanks. A label of 20 or more still gets one.
std::string label(const char* text)
{
    // Labels padded to one column; counted in characters, not bytes.
    std::string line = "  ";
    line += text;
    const qsizetype width = QString::fromUtf8(text).size();
    line.append(static_cast<std::size_t>(std::max<qsizetype>(20 - width, 1)), ' ');
    return line;
}

std::string range(const GraphSummary::Range& r)
{
    return "od " + std::to_string(r.low) + " do " + std::to_string(r.high);
}

// The position must be one that summarize took from this graph, as the result of DajVrchol is used
// unchecked.
std::string vertex(const TGraf& graph, std::int32_t position)
{
    return std::to_string(position) + " " + printableName(graph.DajVrchol(position)->Nazov);
}

// The heading with the number of entries, then at most `listed` entries, one a line.
template <class Item, class Describe>
void appendList(std::string& out, const char* heading, const std::vector<Item>& items,
                Describe describe)
{
    out += label(heading);
    if (items.empty()) {
        out += "žiadne\n";
        return;
    }
    out += std::to_string(items.size()) + "\n";
    // With 25 items the heading says 25, 20 lines follow and the last line tells of 5 more.
    // Exactly 20 items need no such line.
    for (std::size_t i = 0; i < items.size() && i < listed; ++i)
        out += "      " + describe(items[i]) + "\n";
    if (items.size() > listed)
        out += "      … a ďalšie (" + std::to_string(items.size() - listed) + ")\n";
}
} // namespace

std::string infoReport(const QString& path)
{
    ReadReport read;
    // A summary needs no picture: a layout would only be waited for (minutes for a large graph).
    ReadOptions unplacedLeft;
    unplacedLeft.layOut = false;
    const std::unique_ptr<TGraf> graph = openGraph(path, &read, unplacedLeft);
    // The reader's record of placed vertices keeps those without a position out of the coordinate
    // ranges.
    const GraphSummary s = summarize(*graph, read.placed);

    std::string out = "Graf zo súboru „" + visibleText(toNativeText(path)) + "“\n";
    out += label("Vrcholy:") + std::to_string(s.vertices) + "\n";
    out += label("Hrany:") + std::to_string(s.edges) + "\n";
    out += label("Ohodnotenia hrán:") + (s.weights ? range(*s.weights) : "žiadne") + "\n";
    out += label("Polohy vrcholov:");
    // An empty graph has no x range either, so it must be tested first, or the file would be said
    // to lack positions. The two ranges are always widened together, so a present x means y may be
    // read too.
    if (s.vertices == 0)
        out += "žiadne\n";
    else if (!s.x)
        out += "súbor ich nemá (vypočítajú sa až pri kreslení)\n";
    else
        out += "x " + range(*s.x) + ", y " + range(*s.y) + "\n";
    // With no vertex placed, the line above has already said so; this one is for files where only
    // some have a position.
    if (s.x && s.unplaced > 0)
        out += label("Bez polohy:") + std::to_string(s.unplaced) +
               " (vypočítajú sa až pri kreslení)\n";
    if (read.nestedVertices > 0)
        out += label("Vnorené vrcholy:") + std::to_string(read.nestedVertices) +
               " (zo skupín a vnorených grafov; každá skupina je tiež vrchol)\n";
    // A file whose edges all have a direction is read as it is and needs no line.
    if (read.undirectedEdges > 0 && read.directedEdges == 0)
        out += label("Orientácia:") +
               "neorientovaný súbor: každá hrana medzi dvoma rôznymi vrcholmi je tu dvakrát, "
               "v oboch smeroch\n";
    else if (read.undirectedEdges > 0)
        out += label("Orientácia:") + "zmiešaný súbor: hrany bez smeru " +
               std::to_string(read.undirectedEdges) +
               " (každá medzi dvoma rôznymi vrcholmi je tu dvakrát, v oboch smeroch), hrany so "
               "smerom " +
               std::to_string(read.directedEdges) + " (každá je tu raz)\n";
    // The limit on entries counts names, not vertices: a single name lists all its positions,
    // however many there are.
    appendList(out, "Opakované názvy:", s.repeatedNames, [](const GraphSummary::RepeatedName& r) {
        std::string text = printableName(r.name) + " má vrcholy";
        for (std::size_t i = 0; i < r.positions.size(); ++i)
            text += (i == 0 ? " " : ", ") + std::to_string(r.positions[i]);
        return text;
    });
    appendList(out, "Slučky:", s.selfLoops, [&](const GraphSummary::SelfLoop& l) {
        return "vrchol " + vertex(*graph, l.position) + ", ohodnotenie " + std::to_string(l.weight);
    });
    // One entry stands for a source and target pair, so three edges from 1 to 2 make one line
    // beginning with 3×, and the heading counts pairs, not edges. Opposite edges are separate
    // pairs.
    appendList(out, "Rovnobežné hrany:", s.parallelEdges,
               [&](const GraphSummary::ParallelEdges& p) {
                   return std::to_string(p.count) + "× z vrchola " + vertex(*graph, p.from) +
                          " do vrchola " + vertex(*graph, p.to);
               });
    return out;
}
