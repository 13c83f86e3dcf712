#include "cli/info_command.h"

#include "cli/graph_files.h"
#include "cli/graph_summary.h"
#include "cli/printable_name.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

namespace {
// Lists stop after this many entries; the count above them stays exact.
constexpr std::size_t listed = 20;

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
    for (std::size_t i = 0; i < items.size() && i < listed; ++i)
        out += "      " + describe(items[i]) + "\n";
    if (items.size() > listed)
        out += "      … a ďalšie (" + std::to_string(items.size() - listed) + ")\n";
}
} // namespace

std::string infoReport(const QString& path)
{
    ReadReport read;
    const std::unique_ptr<TGraf> graph = openGraph(path, &read);
    const GraphSummary s = summarize(*graph);

    std::string out = "Graf zo súboru „" + visibleText(toNativeText(path)) + "“\n";
    out += label("Vrcholy:") + std::to_string(s.vertices) + "\n";
    out += label("Hrany:") + std::to_string(s.edges) + "\n";
    out += label("Ohodnotenia hrán:") + (s.weights ? range(*s.weights) : "žiadne") + "\n";
    out += label("Polohy vrcholov:") +
           (s.x ? "x " + range(*s.x) + ", y " + range(*s.y) : std::string("žiadne")) + "\n";
    if (read.computedPositions > 0)
        out += label("Vypočítané polohy:") + std::to_string(read.computedPositions) +
               (read.layoutEngine.empty()
                    ? std::string()
                    : " (rozmiestnil ich Graphviz, algoritmus " + read.layoutEngine + ")") +
               "\n";
    if (read.undirected)
        out += label("Orientácia:") +
               "neorientovaný súbor: každá hrana medzi dvoma rôznymi vrcholmi je tu dvakrát, "
               "v oboch smeroch\n";
    appendList(out, "Opakované názvy:", s.repeatedNames, [](const GraphSummary::RepeatedName& r) {
        std::string text = printableName(r.name) + " má vrcholy";
        for (std::size_t i = 0; i < r.positions.size(); ++i)
            text += (i == 0 ? " " : ", ") + std::to_string(r.positions[i]);
        return text;
    });
    appendList(out, "Slučky:", s.selfLoops, [&](const GraphSummary::SelfLoop& l) {
        return "vrchol " + vertex(*graph, l.position) + ", ohodnotenie " + std::to_string(l.weight);
    });
    appendList(out, "Rovnobežné hrany:", s.parallelEdges,
               [&](const GraphSummary::ParallelEdges& p) {
                   return std::to_string(p.count) + "× z vrchola " + vertex(*graph, p.from) +
                          " do vrchola " + vertex(*graph, p.to);
               });
    return out;
}
