// GEXF (Gephi's own format, 1.1 to 1.3) read on the XML parser (xml_parser.h). A vertex's name
// is its label, else its id; its position viz:position's x and y, the y turned (GEXF's axis
// points up, ours down; fractions rounded), else none (it is laid out). An edge's weight is
// its weight (rounded), else 1; an edge of type "undirected" or "mutual", or of such a graph's
// defaultedgetype (undirected when not given, as GEXF has it), goes both ways. Nodes within a
// node (a hierarchy) are vertices, the outer node too.

#include "exchange/exchange_formats.h"
#include "exchange/xml_graph_reader.h"

#include <array>

namespace {
bool bothWays(const char* type, bool otherwise)
{
    if (type == nullptr)
        return otherwise;
    const std::string_view kind(type);
    return kind == "undirected" || kind == "mutual";
}

class GexfReader final : public XmlGraphReader
{
public:
    explicit GexfReader(std::string path) : XmlGraphReader(std::move(path), "GEXF") {}

private:
    void start(std::string_view name, const Attributes& attributes) override
    {
        ++depth_;
        if (depth_ == 1) {
            if (name != "gexf")
                throw fault("koreňový prvok nie je <gexf>.");
            return;
        }
        if (nodeDepth_ != 0) {
            if (name == "node") {
                startNode(attributes);
                return;
            }
            // Only the node's own position.
            if (name == "position" && depth_ == nodeDepth_ + 1 && !at_)
                readPosition(attributes);
            return;
        }
        if (name == "node")
            startNode(attributes);
        else if (name == "edge")
            readEdge(attributes);
        else if (name == "graph") {
            undirected_ = bothWays(attributes.find("defaultedgetype"), true);
            if (!graphSeen_)
                graph_.undirected = undirected_;
            graphSeen_ = true;
        }
    }

    void end(std::string_view) override
    {
        if (depth_ == nodeDepth_) {
            nodeDepth_ = 0;
            addVertex(std::move(name_), at_);
        } else if (!outerNodes_.empty() && depth_ == outerNodes_.back()) {
            outerNodes_.pop_back(); // made a vertex when its first inner node began
        }
        --depth_;
    }

    void text(std::string_view) override {}

    void startNode(const Attributes& attributes)
    {
        // A node inside another (a hierarchy, as Gephi groups them) makes the outer one a
        // vertex with what it said before it; both are read.
        if (nodeDepth_ != 0) {
            addVertex(std::move(name_), at_);
            outerNodes_.push_back(nodeDepth_);
        }
        if (!outerNodes_.empty())
            ++graph_.nestedVertices;
        line_ = line();
        const char* id = attributes.find("id");
        addId(id, line_);
        const char* label = attributes.find("label");
        name_ = label != nullptr ? label : id;
        at_.reset();
        nodeDepth_ = depth_;
    }

    void readPosition(const Attributes& attributes)
    {
        const char* x = attributes.find("x");
        const char* y = attributes.find("y");
        if (x == nullptr || y == nullptr)
            throw fault(vertexName(line_) + " nemá v polohe viz:position súradnicu „" +
                        (x == nullptr ? "x" : "y") + "“.");
        at_ = {coordinate(x, [&] { return vertexName(line_) + " má súradnicu x, ktorá"; }),
               coordinate(
                   y, [&] { return vertexName(line_) + " má súradnicu y, ktorá"; }, true)};
    }

    void readEdge(const Attributes& attributes)
    {
        const std::int64_t line = this->line();
        const char* given = attributes.find("weight");
        const std::int32_t w =
            given != nullptr ? weight(given, [&] { return edgeName(line) + " má váhu, ktorá"; })
                             : 1;
        addEdge(attributes.find("source"), attributes.find("target"), w,
                bothWays(attributes.find("type"), undirected_), line);
    }

    int depth_ = 0;
    int nodeDepth_ = 0;           // of the node being read, 0 outside one
    std::vector<int> outerNodes_; // depths of the nodes whose inner nodes are being read
    bool graphSeen_ = false;
    bool undirected_ = true; // the edge default of the graph being read
    std::int64_t line_ = 0;  // of the node being read
    std::string name_;
    std::optional<std::pair<double, double>> at_;
};
} // namespace

CollectedGraph readGexf(const std::string& path)
{
    return GexfReader(path).read();
}
