// GraphML read on the XML parser (xml_parser.h). A vertex's name is its data of attr.name
// "label", else "name", else the text of yEd's first y:NodeLabel, else its id; its position
// the data "x" and "y" (numbers; fractions rounded), else the centre of yEd's y:Geometry,
// else none (it is laid out). An edge's weight is its data "weight" (rounded), else 1. Keys
// are found by their attr.name (networkx calls its keys d0, d1, ...). An edge goes both ways
// when the graph's edgedefault is "undirected" and the edge does not say directed="true", or
// when it says directed="false". y is taken as written: Gephi's export points its y axis up,
// but nothing in the file tells Gephi's from networkx's, igraph's or yEd's, whose y points
// down as ours does. A node holding a graph (yEd's group node, a nested graph) is a vertex, and
// the graph's nodes and edges are read as the outer graph's; a graph inside an edge is not.

#include "exchange/exchange_formats.h"
#include "exchange/xml_graph_reader.h"

#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {
enum class Role { Other, Name, Label, X, Y, Weight };
constexpr std::size_t roleCount = 6;

Role roleOf(std::string_view name)
{
    if (name == "name")
        return Role::Name;
    if (name == "label")
        return Role::Label;
    if (name == "x")
        return Role::X;
    if (name == "y")
        return Role::Y;
    if (name == "weight")
        return Role::Weight;
    return Role::Other;
}

// The values of the roles for one node or edge.
struct Values
{
    std::array<std::string, roleCount> text;
    std::array<bool, roleCount> given{};

    void set(Role role, std::string_view value)
    {
        const auto i = static_cast<std::size_t>(role);
        text[i].assign(value);
        given[i] = true;
    }
    const std::string* find(Role role) const
    {
        const auto i = static_cast<std::size_t>(role);
        return given[i] ? &text[i] : nullptr;
    }
};

class GraphMLReader final : public XmlGraphReader
{
public:
    explicit GraphMLReader(std::string path) : XmlGraphReader(std::move(path), "GraphML") {}

private:
    struct Key
    {
        std::string id;
        Role role = Role::Other;
        bool forNodes = true, forEdges = true;
    };

    // An element being read whose end matters, at its depth (0 when none is open).
    enum Open { KeyElement, DefaultElement, NodeElement, EdgeElement, DataElement, LabelElement };

    void start(std::string_view name, const Attributes& attributes) override
    {
        ++depth_;
        if (depth_ == 1) {
            if (name != "graphml")
                throw fault("koreňový prvok nie je <graphml>.");
            return;
        }
        if (open_[NodeElement] != 0 || open_[EdgeElement] != 0) {
            startInside(name, attributes);
            return;
        }
        if (name == "hyperedge")
            ++graph_.hyperedges;
        else if (name == "node")
            startNode(attributes);
        else if (name == "edge")
            startEdge(attributes);
        else if (name == "graph")
            startGraph(attributes);
        else if (name == "key")
            startKey(attributes);
        else if (name == "default" && open_[KeyElement] != 0 && open_[DefaultElement] == 0)
            openAt(DefaultElement);
    }

    void end(std::string_view) override
    {
        if (depth_ == open_[DataElement])
            endData();
        else if (depth_ == open_[LabelElement])
            endLabel();
        else if (depth_ == open_[NodeElement])
            endNode();
        else if (depth_ == open_[EdgeElement])
            endEdge();
        else if (depth_ == open_[DefaultElement])
            endDefault();
        else if (depth_ == open_[KeyElement])
            endKey();
        else if (!graphs_.empty() && depth_ == graphs_.back().depth) {
            undirected_ = graphs_.back().outerUndirected;
            graphs_.pop_back();
        }
        --depth_;
    }

    void text(std::string_view piece) override
    {
        if (depth_ == open_[DataElement] || depth_ == open_[LabelElement] ||
            depth_ == open_[DefaultElement])
            text_.append(piece);
    }

    void openAt(Open element)
    {
        open_[element] = depth_;
        text_.clear();
    }

    void startGraph(const Attributes& attributes)
    {
        graphs_.push_back({depth_, undirected_});
        const char* edgedefault = attributes.find("edgedefault");
        undirected_ = edgedefault != nullptr && std::strcmp(edgedefault, "undirected") == 0;
        if (!graphSeen_)
            graph_.undirected = undirected_;
        graphSeen_ = true;
    }

    void startKey(const Attributes& attributes)
    {
        const char* id = attributes.find("id");
        const char* name = attributes.find("attr.name");
        const char* kind = attributes.find("for");
        const std::string_view domain = kind != nullptr ? kind : "all";
        key_.id = id != nullptr ? id : "";
        key_.role = roleOf(name != nullptr ? std::string_view(name) : key_.id);
        key_.forNodes = domain == "node" || domain == "all";
        key_.forEdges = domain == "edge" || domain == "all";
        openAt(KeyElement);
    }

    void endDefault()
    {
        open_[DefaultElement] = 0;
        if (key_.role == Role::Other)
            return;
        if (key_.forNodes)
            nodeDefaults_.set(key_.role, text_);
        if (key_.forEdges)
            edgeDefaults_.set(key_.role, text_);
    }

    void endKey()
    {
        open_[KeyElement] = 0;
        // The first key of an id counts, as a search through them in order finds it.
        if (key_.forNodes)
            nodeKeys_.emplace(key_.id, key_.role);
        if (key_.forEdges)
            edgeKeys_.emplace(key_.id, key_.role);
    }

    void startNode(const Attributes& attributes)
    {
        if (graphs_.size() > 1)
            ++graph_.nestedVertices;
        line_ = line();
        const char* id = attributes.find("id");
        addId(id, line_);
        id_ = id;
        values_ = nodeDefaults_;
        geometry_ = false;
        yedLabel_ = false;
        openAt(NodeElement);
    }

    void startEdge(const Attributes& attributes)
    {
        line_ = line();
        const char* source = attributes.find("source");
        const char* target = attributes.find("target");
        hasSource_ = source != nullptr;
        hasTarget_ = target != nullptr;
        source_ = hasSource_ ? source : "";
        target_ = hasTarget_ ? target : "";
        const char* directed = attributes.find("directed");
        edgeBothWays_ = undirected_;
        if (directed != nullptr)
            edgeBothWays_ = std::strcmp(directed, "false") == 0 || std::strcmp(directed, "0") == 0;
        values_ = edgeDefaults_;
        openAt(EdgeElement);
    }

    // An element inside a node or an edge: its data, and yEd's drawing of a node, or a graph
    // nested in the node.
    void startInside(std::string_view name, const Attributes& attributes)
    {
        // A node holding a graph (yEd's group node, a nested graph) is a vertex as drawn, with
        // what it said before its graph; the graph's nodes and edges are read as any.
        if (name == "graph" && open_[NodeElement] != 0 && open_[DataElement] == 0 &&
            depth_ == open_[NodeElement] + 1) {
            endNode();
            startGraph(attributes);
            return;
        }
        if (depth_ == std::max(open_[NodeElement], open_[EdgeElement]) + 1 && name == "data") {
            const char* key = attributes.find("key");
            dataRole_ = Role::Other;
            const auto& keys = open_[NodeElement] != 0 ? nodeKeys_ : edgeKeys_;
            if (const auto found = key != nullptr ? keys.find(key) : keys.end();
                found != keys.end())
                dataRole_ = found->second;
            openAt(DataElement);
            return;
        }
        if (open_[NodeElement] == 0 || open_[DataElement] == 0)
            return;
        if (name == "Geometry" && !geometry_)
            readGeometry(attributes);
        else if (name == "NodeLabel" && !yedLabel_ && open_[LabelElement] == 0)
            openLabel();
    }

    // yEd's box of the node: the vertex stands at its centre.
    void readGeometry(const Attributes& attributes)
    {
        geometry_ = true;
        double box[4] = {0, 0, 0, 0};
        const char* names[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            if (const char* value = attributes.find(names[i]))
                box[i] = decimal(value, vertexName(line_) + " má v y:Geometry hodnotu " + names[i] +
                                            ", ktorá");
        }
        for (int axis = 0; axis < 2; ++axis)
            centre_[axis] = checked(box[axis] + box[axis + 2] / 2,
                                    vertexName(line_) + " má súradnicu " + names[axis] + ", ktorá");
    }

    // The label's text goes apart from the data's (which yEd leaves blank around it).
    void openLabel()
    {
        dataText_ = std::move(text_);
        open_[LabelElement] = depth_;
        text_.clear();
    }

    void endLabel()
    {
        open_[LabelElement] = 0;
        yedLabel_ = true;
        yedName_.assign(trimmed(text_));
        text_ = std::move(dataText_);
    }

    void endData()
    {
        open_[DataElement] = 0;
        if (dataRole_ != Role::Other)
            values_.set(dataRole_, text_);
    }

    void endNode()
    {
        open_[NodeElement] = 0;
        std::string name;
        if (const std::string* label = values_.find(Role::Label))
            name = *label;
        else if (const std::string* given = values_.find(Role::Name))
            name = *given;
        else if (yedLabel_)
            name = yedName_;
        else
            name = id_;
        const std::string* x = values_.find(Role::X);
        const std::string* y = values_.find(Role::Y);
        std::optional<std::pair<double, double>> at;
        if (x != nullptr || y != nullptr) {
            if (x == nullptr || y == nullptr)
                throw fault(vertexName(line_) + " nemá súradnicu „" + (x == nullptr ? "x" : "y") +
                            "“.");
            at = {coordinate(*x, [&] { return vertexName(line_) + " má súradnicu x, ktorá"; }),
                  coordinate(*y, [&] { return vertexName(line_) + " má súradnicu y, ktorá"; })};
        } else if (geometry_) {
            at = {centre_[0], centre_[1]};
        }
        addVertex(std::move(name), at);
    }

    void endEdge()
    {
        open_[EdgeElement] = 0;
        const std::string* given = values_.find(Role::Weight);
        const std::int32_t w =
            given != nullptr ? weight(*given, [&] { return edgeName(line_) + " má váhu, ktorá"; })
                             : 1;
        addEdge(hasSource_ ? source_.c_str() : nullptr, hasTarget_ ? target_.c_str() : nullptr, w,
                edgeBothWays_, line_);
    }

    int depth_ = 0;
    std::array<int, 6> open_{};
    std::string text_;     // of the element whose text is being gathered
    std::string dataText_; // of the data, while a label inside it is read

    // Each <data> finds its key by id at once: a file of many keys and many values is read in
    // time linear in its size.
    std::unordered_map<std::string, Role> nodeKeys_, edgeKeys_;
    Key key_;
    Values nodeDefaults_, edgeDefaults_;
    bool graphSeen_ = false;
    bool undirected_ = false; // the edge default of the graph being read
    // The graphs open, the outermost first: where each is, and the edge default around it.
    struct OpenGraph
    {
        int depth;
        bool outerUndirected;
    };
    std::vector<OpenGraph> graphs_;

    std::int64_t line_ = 0; // of the node or edge being read
    Values values_;
    Role dataRole_ = Role::Other;
    std::string id_;
    bool geometry_ = false;
    std::array<double, 2> centre_{};
    bool yedLabel_ = false;
    std::string yedName_;
    std::string source_, target_;
    bool hasSource_ = false, hasTarget_ = false, edgeBothWays_ = false;
};
} // namespace

CollectedGraph readGraphML(const std::string& path)
{
    return GraphMLReader(path).read();
}
