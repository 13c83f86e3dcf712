// Pajek's .net as Pajek, networkx and igraph write it. "*Vertices n" makes vertices 1 to n, each
// named by its number until a vertex line "k label x y z shape ..." names it (a label in double
// quotes may hold blanks, and \" and \\ in it stand for " and \, as igraph writes them and
// networkx reads them) and places it. Pajek's frame of x and y from 0 to 1 is the box the
// vertex centres take on the default surface, y turned upwards; a file whose vertices all stand
// on one point (networkx writes "0.0 0.0" for each) has no layout, and is laid out. Edge lines
// "from to weight ..." follow "*Arcs" (directed) and "*Edges" (each both ways), both as often
// as they come; "*Arcslist"/"*Edgeslist" lines join a vertex to each vertex after it;
// "*Matrix" rows give the weights of the arcs from a vertex (0: none; with "*Vertices n m" the
// rows are the first m vertices and the columns the others). Keywords in any case; lines of
// "%" are comments; a second "*Network" starts a graph left out; other sections are skipped.
// Written: every vertex quoted, its position when it has one, and every edge under "*Arcs".

#include "exchange/edge_list_core.h"
#include "exchange/exchange_formats.h"
#include "exchange/line_text.h"
#include "platform/slovak_count.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {
constexpr const char* formatName = "Pajek";

enum class Section { Start, Vertices, Arcs, Edges, Arcslist, Edgeslist, Matrix, Skipped };

// Where Pajek's 0..1 frame lies on the default surface.
const TPlochaStredov& frame()
{
    static const TPlochaStredov box = PlochaStredov(sirkaPlochy, vyskaPlochy);
    return box;
}

class PajekReader
{
public:
    PajekReader(const std::string& path, const std::string& text)
        : path_(path), collector_(path, formatName), lines_(text), fileBytes_(text.size())
    {
    }

    CollectedGraph read()
    {
        for (std::string_view line; lines_.next(line);) {
            splitBlanks(line, tokens_);
            if (tokens_.empty() || tokens_[0].starts_with('%'))
                continue;
            if (tokens_[0].starts_with('*')) {
                if (!keyword(asciiLowered(tokens_[0])))
                    break;
                continue;
            }
            content(line);
        }
        if (section_ == Section::Matrix)
            endMatrix();
        // Even an empty network has "*Vertices 0": a file without it is not one.
        if (!verticesSeen_)
            throw malformedFile(path_, formatName,
                                "neobsahuje zoznam vrcholov „*Vertices n“ (ani prázdny "
                                "„*Vertices 0“).");
        CollectedGraph graph = collector_.finish();
        if (vertexCount_ > 0) {
            for (std::int64_t i = 0; i < vertexCount_; ++i) {
                const auto v = static_cast<std::size_t>(i);
                graph.names[v] = std::move(names_[v]);
                if (coordinates_[2 * v]) {
                    graph.placed[v] = true;
                    graph.coordinates[2 * v] = *coordinates_[2 * v];
                    graph.coordinates[2 * v + 1] = *coordinates_[2 * v + 1];
                }
            }
            forgetOnePointLayout(graph);
        }
        graph.leftGraphs = leftGraphs_;
        return graph;
    }

private:
    // A keyword line; false when it starts a graph after the first, where reading ends.
    bool keyword(const std::string& word)
    {
        if (section_ == Section::Matrix)
            endMatrix();
        if (word == "*network") {
            if (!verticesSeen_)
                return true;
            // This and every later network is left out.
            ++leftGraphs_;
            for (std::string_view line; lines_.next(line);) {
                splitBlanks(line, tokens_);
                if (!tokens_.empty() && asciiLowered(tokens_[0]) == "*network")
                    ++leftGraphs_;
            }
            return false;
        }
        if (word == "*vertices") {
            startVertices();
            return true;
        }
        static const std::pair<const char*, Section> edgeSections[] = {
            {"*arcs", Section::Arcs},
            {"*edges", Section::Edges},
            {"*arcslist", Section::Arcslist},
            {"*edgeslist", Section::Edgeslist},
            {"*matrix", Section::Matrix}};
        for (const auto& [name, section] : edgeSections) {
            if (word == name) {
                if (!verticesSeen_)
                    throw fault("časť „" + std::string(tokens_[0]) +
                                "“ je pred zoznamom vrcholov „*Vertices“.");
                section_ = section;
                matrixRow_ = 0;
                matrixLine_ = lines_.number();
                return true;
            }
        }
        // Partitions, vectors and the like say nothing of the graph.
        section_ = Section::Skipped;
        return true;
    }

    void startVertices()
    {
        if (verticesSeen_)
            throw fault("zoznam vrcholov „*Vertices“ je v súbore druhýkrát.");
        if (tokens_.size() < 2)
            throw fault("za „*Vertices“ chýba počet vrcholov.");
        vertexCount_ = count(tokens_[1], "počet vrcholov");
        if (tokens_.size() > 2) {
            firstMode_ = count(tokens_[2], "počet vrcholov prvej skupiny");
            if (firstMode_ > vertexCount_)
                throw fault("prvá skupina má " +
                            slovakCount(firstMode_, {"vrchol", "vrcholy", "vrcholov"}) +
                            ", viac ako je všetkých vrcholov (" + std::to_string(vertexCount_) +
                            ").");
        }
        // Each vertex the file mentions takes at least a byte of it; beyond those only as
        // many as our users' largest graphs have, or a few bytes could ask for billions.
        const auto mentionable = static_cast<std::int64_t>(fileBytes_);
        if (vertexCount_ > mentionable + freeVerticesLimit)
            throw fault("„*Vertices“ udáva " + std::to_string(vertexCount_) +
                        " vrcholov, ale súbor ich môže spomenúť najviac " +
                        std::to_string(mentionable) + "; viac ako " +
                        std::to_string(freeVerticesLimit) +
                        " vrcholov, ktoré súbor nespomína, sa nenačíta (zabrali by neúmerne "
                        "veľa pamäte).");
        verticesSeen_ = true;
        section_ = Section::Vertices;
        const auto n = static_cast<std::size_t>(vertexCount_);
        names_.reserve(n);
        for (std::size_t i = 1; i <= n; ++i) {
            names_.push_back(std::to_string(i));
            collector_.newVertex({});
        }
        coordinates_.resize(2 * n);
        described_.resize(n, false);
    }

    void content(std::string_view line)
    {
        switch (section_) {
        case Section::Start:
            throw fault("riadok nepatrí do žiadnej časti súboru (čaká sa „*Vertices“).");
        case Section::Skipped:
            return;
        case Section::Vertices:
            return vertexLine(line);
        case Section::Arcs:
        case Section::Edges:
            return edgeLine(section_ == Section::Edges);
        case Section::Arcslist:
        case Section::Edgeslist:
            return listLine(section_ == Section::Edgeslist);
        case Section::Matrix:
            return matrixLine();
        }
    }

    void vertexLine(std::string_view line)
    {
        const std::int32_t v = vertex(tokens_[0]);
        if (described_[static_cast<std::size_t>(v)])
            throw fault("vrchol " + std::string(tokens_[0]) + " je v zozname vrcholov druhýkrát.");
        described_[static_cast<std::size_t>(v)] = true;
        std::string_view rest = afterTokens(line, 1);
        if (rest.empty())
            return;
        std::string& name = names_[static_cast<std::size_t>(v)];
        name.clear();
        if (rest.starts_with('"')) {
            std::size_t i = 1;
            for (; i < rest.size() && rest[i] != '"'; ++i) {
                if (rest[i] == '\\' && i + 1 < rest.size() &&
                    (rest[i + 1] == '"' || rest[i + 1] == '\\'))
                    ++i;
                name += rest[i];
            }
            if (i == rest.size())
                throw fault("názov vrcholu " + std::string(tokens_[0]) +
                            " sa nekončí úvodzovkou „\"“.");
            rest.remove_prefix(i + 1);
        } else {
            const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
            name = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        splitBlanks(rest, tokens_);
        // x y z, then a shape and attributes; a line without numbers there has no position.
        if (tokens_.empty() || !parseNumber(tokens_[0]))
            return;
        if (tokens_.size() < 2 || !parseNumber(tokens_[1]))
            throw fault("vrchol " + std::to_string(v + 1) +
                        " má len súradnicu x, poloha potrebuje aj y.");
        const TPlochaStredov& box = frame();
        const double x = box.Vlavo + parseNumber(tokens_[0])->value * box.Sirka;
        const double y = box.Hore + box.Vyska - parseNumber(tokens_[1])->value * box.Vyska;
        const auto onSurface = [&](const char* axis, std::string_view written) {
            return "riadok " + std::to_string(lines_.number()) + ": súradnica " + axis +
                   " vrcholu " + std::to_string(v + 1) + " (" + std::string(written) +
                   ") na ploche";
        };
        coordinates_[2 * static_cast<std::size_t>(v)] =
            checkedCoordinate(path_, formatName, x, onSurface("x", tokens_[0]));
        coordinates_[2 * static_cast<std::size_t>(v) + 1] =
            checkedCoordinate(path_, formatName, y, onSurface("y", tokens_[1]));
    }

    void edgeLine(bool bothWays)
    {
        if (tokens_.size() < 2)
            throw fault("hrana „" + std::string(tokens_[0]) + "“ nemá druhý vrchol.");
        const std::int32_t source = vertex(tokens_[0]);
        const std::int32_t target = vertex(tokens_[1]);
        std::int32_t weight = 1;
        // A letter starts the attributes Pajek writes after the weight (c Blue, w 2, l "x").
        if (tokens_.size() > 2 && !std::isalpha(static_cast<unsigned char>(tokens_[2][0])))
            weight = collector_.weight(tokens_[2], lines_.number());
        collector_.addEdge(source, target, weight, bothWays);
    }

    void listLine(bool bothWays)
    {
        const std::int32_t source = vertex(tokens_[0]);
        for (std::size_t i = 1; i < tokens_.size(); ++i)
            collector_.addEdge(source, vertex(tokens_[i]), 1, bothWays);
    }

    // A row of the matrix: the first mode's vertices to the second's, else every vertex to
    // every vertex.
    void matrixLine()
    {
        const std::int64_t rows = firstMode_ > 0 ? firstMode_ : vertexCount_;
        const std::int64_t columns = firstMode_ > 0 ? vertexCount_ - firstMode_ : vertexCount_;
        if (matrixRow_ == rows)
            throw fault("matica má viac riadkov ako " + std::to_string(rows) + ".");
        if (static_cast<std::int64_t>(tokens_.size()) != columns)
            throw fault("riadok matice má " +
                        slovakCount(static_cast<std::int64_t>(tokens_.size()),
                                    {"číslo", "čísla", "čísel"}) +
                        ", čaká sa " + std::to_string(columns) + ".");
        const auto source = static_cast<std::int32_t>(matrixRow_);
        const auto firstColumn = static_cast<std::int32_t>(firstMode_);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const std::int32_t weight = collector_.weight(tokens_[i], lines_.number());
            const auto number = parseNumber(tokens_[i]);
            if (number->value != 0)
                collector_.addEdge(source, firstColumn + static_cast<std::int32_t>(i), weight);
        }
        ++matrixRow_;
    }

    void endMatrix()
    {
        const std::int64_t rows = firstMode_ > 0 ? firstMode_ : vertexCount_;
        if (matrixRow_ < rows)
            throw collector_.fault(matrixLine_,
                                   "matica má len " +
                                       slovakCount(matrixRow_, {"riadok", "riadky", "riadkov"}) +
                                       " z " + std::to_string(rows) + ".");
        section_ = Section::Skipped;
    }

    // A vertex's number (1 to n) as a position from 0.
    std::int32_t vertex(std::string_view token) const
    {
        const auto number = parseNumber(token);
        if (!number || !number->integer)
            throw fault("„" + std::string(token) + "“ nie je číslo vrcholu.");
        if (*number->integer < 1 || *number->integer > vertexCount_)
            throw fault("vrchol " + std::string(token) + " nie je medzi vrcholmi 1 až " +
                        std::to_string(vertexCount_) + ".");
        return static_cast<std::int32_t>(*number->integer - 1);
    }

    std::int64_t count(std::string_view token, const char* what) const
    {
        const auto number = parseNumber(token);
        if (!number || !number->integer || *number->integer < 0)
            throw fault(std::string(what) + " „" + std::string(token) +
                        "“ nie je celé nezáporné číslo.");
        return *number->integer;
    }

    // networkx writes "0.0 0.0" for every vertex: two or more placed all on one point are
    // no layout.
    static void forgetOnePointLayout(CollectedGraph& graph)
    {
        std::optional<std::size_t> first;
        std::size_t placed = 0;
        for (std::size_t i = 0; i < graph.names.size(); ++i) {
            if (!graph.placed[i])
                continue;
            ++placed;
            if (!first)
                first = i;
            else if (graph.coordinates[2 * i] != graph.coordinates[2 * *first] ||
                     graph.coordinates[2 * i + 1] != graph.coordinates[2 * *first + 1])
                return;
        }
        if (placed < 2)
            return;
        graph.placed.assign(graph.names.size(), false);
        graph.coordinates.assign(2 * graph.names.size(), 0.0);
    }

    FileError fault(const std::string& what) const
    {
        return collector_.fault(lines_.number(), what);
    }

    const std::string& path_;
    EdgeListCollector collector_;
    Lines lines_;
    std::size_t fileBytes_;
    std::vector<std::string_view> tokens_;
    Section section_ = Section::Start;
    bool verticesSeen_ = false;
    std::int64_t vertexCount_ = 0;
    std::int64_t firstMode_ = 0;
    std::int64_t matrixRow_ = 0;
    std::int64_t matrixLine_ = 0; // where "*Matrix" stands
    std::int64_t leftGraphs_ = 0;
    std::vector<std::string> names_;
    std::vector<std::optional<double>> coordinates_;
    std::vector<bool> described_;
};

bool allowedInPajek(char32_t c)
{
    return c != '\n' && c != '\r';
}

void appendPajekLabel(std::string& out, const std::string& name)
{
    out += '"';
    for (const char c : name) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}
} // namespace

CollectedGraph readPajek(const std::string& path)
{
    const std::string text = readLineText(path, formatName);
    return PajekReader(path, text).read();
}

void writePajek(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
{
    checkNames(graph, path, formatName, allowedInPajek);
    TextSink sink(path);
    std::string& out = sink.text;
    out += "*Vertices ";
    appendInteger(out, graph.PocetVrcholov);
    out += '\n';
    const TPlochaStredov& box = frame();
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        appendInteger(out, ++position);
        out += ' ';
        appendPajekLabel(out, v->Nazov);
        if (placed.empty() || placed[static_cast<std::size_t>(position - 1)]) {
            // "ellipse" after them, or networkx reads no position.
            out += ' ';
            out += shortestDecimal((v->X - box.Vlavo) / box.Sirka);
            out += ' ';
            out += shortestDecimal((box.Hore + box.Vyska - v->Y) / box.Vyska);
            out += " ellipse";
        }
        out += '\n';
        sink.flushIfLarge();
    }
    out += "*Arcs\n";
    appendNumberedEdges(graph, sink);
    sink.commit();
}
