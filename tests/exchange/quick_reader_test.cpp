// The quick readers of JSON and DOT read what the general readers read, exactly, or
// give up and leave the file to them: they never read a file the general reader refuses, and
// they do read our own files (and networkx's JSON).

#include "exchange/dot_readers.h"
#include "exchange/graph_exchange.h"
#include "exchange/json_readers.h"
#include "exchange/sample_graphs.h"
#include "exchange/vertex_ids.h"
#include "shared/null_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
// Each member selects one set of checks in readsAsTheGeneralReaderOrGivesUp. No member stands for
// a file that the quick reader takes and the general one refuses on its syntax: that combination
// fails under every choice.
enum class Expect {
    Quick,      // the quick reader reads it
    General,    // the quick reader gives up, the general one reads it
    Refused,    // the quick reader gives up, the general one refuses it
    Undrawable, // the quick reader reads it, both refuse to draw the graph
};

// The label becomes part of the test's name, so it must be unique within the table and hold only
// letters, digits and underscores. The content is a std::string because a case may carry a zero
// byte, which would end a C string.
struct QuickCase
{
    const char* label;
    GraphFormat format;
    std::string content;
    Expect expect;
};

// Shows the label alone, so a failure does not dump the whole content, which may hold control
// characters and broken UTF-8.
void PrintTo(const QuickCase& c, std::ostream* out)
{
    *out << c.label;
}

// An empty result means that the quick reader gave up, whatever the reason; it does not say that
// the file is bad. Every format other than JSON goes to the DOT reader, so a table may use only
// these two.
std::optional<CollectedGraph> readQuick(GraphFormat format, const std::string& content)
{
    switch (format) {
    case GraphFormat::Json:
        return readPlainJson(content);
    default:
        return readPlainDot(content);
    }
}

// The graph `read` makes, or nullopt when it refuses the file.
template <class Read>
std::optional<SampleGraph> describeUnlessRefused(Read read)
{
    // The canvas is declared outside the try block and so outlives the graph, a temporary that is
    // gone once describe has made its plain description.
    NullCanvas canvas;
    try {
        return describe(*read(&canvas));
    } catch (const FileError&) {
        // Only FileError counts as a refusal. Any other exception passes through and fails the
        // test.
        return std::nullopt;
    }
}

// Calls the general readers directly, so the quick ones have no part in this result and the two
// can be compared.
std::optional<SampleGraph> readGeneral(GraphFormat format, const std::string& content)
{
    return describeUnlessRefused([&](Canvas* canvas) {
        switch (format) {
        case GraphFormat::Json:
            return readAnyJson(content, "graf.json", canvas);
        default:
            return readAnyDot(content, "graf.dot", canvas);
        }
    });
}

// Builds the collected graph and describes it, which puts the quick result into the same form as
// the general one. Building can still refuse a graph whose text was read well, and that is how an
// Undrawable case ends with nullopt here.
std::optional<SampleGraph> describeQuick(CollectedGraph graph)
{
    return describeUnlessRefused(
        [&](Canvas* canvas) { return buildCollectedGraph(graph, "graf", canvas, nullptr); });
}

class QuickReader : public ::testing::TestWithParam<QuickCase>
{
};

TEST_P(QuickReader, readsAsTheGeneralReaderOrGivesUp)
{
    const QuickCase& c = GetParam();
    // Both readers run for each case before the switch, so even a case the quick reader should
    // give up on also fixes what the general reader does with the same text.
    std::optional<CollectedGraph> quick = readQuick(c.format, c.content);
    const std::optional<SampleGraph> general = readGeneral(c.format, c.content);
    switch (c.expect) {
    case Expect::Quick:
        ASSERT_TRUE(quick.has_value());
        ASSERT_TRUE(general.has_value());
        // Compares an optional with a plain graph: if building refuses the graph, the left side is
        // empty and the check fails instead of throwing.
        EXPECT_EQ(describeQuick(std::move(*quick)), *general);
        break;
    case Expect::Undrawable:
        // The text itself must be accepted; only the next step, building, may refuse it.
        ASSERT_TRUE(quick.has_value());
        EXPECT_FALSE(describeQuick(std::move(*quick)).has_value());
        EXPECT_FALSE(general.has_value());
        break;
    case Expect::General:
        EXPECT_FALSE(quick.has_value());
        EXPECT_TRUE(general.has_value());
        break;
    case Expect::Refused:
        EXPECT_FALSE(quick.has_value());
        EXPECT_FALSE(general.has_value());
        break;
    }
}

// The rest lands between the closing bracket of the nodes and the closing brace of the object, so
// it must begin with a comma, as in ', "links": {}'.
std::string jsonNodes(const std::string& nodes, const std::string& rest = "")
{
    return R"({"directed": true, "nodes": [)" + nodes + "]" + rest + "}";
}

// Two complete nodes with the ids 0 and 1. JsonDuplicateId relies on 1 being taken and
// JsonUnknownTarget on 2 being free, so changing the ids changes what those cases test.
const std::string ab = R"({"id": 0, "x": 1, "y": 2}, {"id": 1, "x": 3, "y": 4})";

const std::string networkxJson =
    R"({"directed": true, "multigraph": true, "graph": {}, "nodes": [{"name": "a&b <c>", "x": 1,)"
    R"( "y": 2, "id": 0}, {"name": "\u00e9\ud83d\ude00", "x": -3, "y": 4, "id": 1}], "links":)"
    R"( [{"weight": 7, "source": 0, "target": 1, "key": 0}, {"weight": 2, "source": 0, "target":)"
    R"( 1, "key": 1}, {"weight": 1, "source": 1, "target": 1, "key": 0}]})";

// A file in our DOT writer's layout, from its node and edge lines (without the tab and ';').
std::string dot(const std::vector<std::string>& lines, const std::string& head = "digraph {\n")
{
    // The layout must match the writer's byte for byte. DotSpaces and DotCrLf, which are written
    // without this helper, show that two blanks for the tab, or CR LF line ends, already make the
    // quick reader give up.
    std::string out = head;
    for (const std::string& line : lines)
        out += "\t" + line + ";\n";
    return out + "}\n";
}

// The label is inserted as it stands, so the caller escapes quotes and backslashes. dotNode(1,
// "a") gives n1 [label="a", pos="10,-20!"].
std::string dotNode(int id, const std::string& label, const std::string& pos = "10,-20!")
{
    return "n" + std::to_string(id) + " [label=\"" + label + "\", pos=\"" + pos + "\"]";
}

// Ends and weight are texts, not numbers, so that cases can write forms such as "01", "+5" or
// "-2147483649".
std::string dotEdge(const std::string& source, const std::string& target, const std::string& weight)
{
    return "n" + source + " -> n" + target + " [label=\"" + weight + "\"]";
}

// DotUnclosed measures this text: the head takes 10 characters, the tab 1 and the semicolon 1, so
// a cut at 12 plus its size falls right after the semicolon and drops the closing brace.
// DotOtherAttribute cuts off its last bracket to add an attribute.
const std::string dotA = dotNode(1, "a");

// U+FEFF opening a name, which a reader may take for a byte order mark and drop.
const std::string feff = "\xEF\xBB\xBF";

// DOT's y axis is turned on reading, which decides the limits. A y of -2147483648 becomes
// 2147483648, one past 32 bits, and is Refused. A y of 2147483648 becomes -2147483648, which fits,
// so DotBeyondTheDrawing is read and only refused when the graph is built. Many DOT rows differ
// from the writer's layout in a single detail, to show that the quick reader gives up instead of
// guessing. JsonNumberTooLarge puts 1e400 in a member that is otherwise skipped: skipped values
// are still checked.
const QuickCase cases[] = {
    {"JsonNetworkx", GraphFormat::Json, networkxJson, Expect::Quick},
    {"JsonNamesOpeningWithFeff", GraphFormat::Json,
     jsonNodes(R"({"id": 0, "name": ")" + feff + R"(", "x": 1, "y": 2}, {"id": 1, "name": ")" +
               feff + "a" + feff + R"(", "x": 3, "y": 4})"),
     Expect::Quick},
    {"DotNameOpeningWithFeff", GraphFormat::Dot, dot({dotNode(1, feff + "a")}), Expect::Quick},
    {"JsonStringIdsOutOfOrder", GraphFormat::Json,
     jsonNodes(
         R"({"id": "b", "x": 0, "y": 0}, {"id": "a", "x": 1, "y": 1}, {"id": 7, "x": 2, "y": 2})",
         R"(, "links": [{"source": "a", "target": 7}, {"source": 7, "target": "b", "weight": -2}])"),
     Expect::Quick},
    {"JsonNumberAndStringIdDiffer", GraphFormat::Json,
     jsonNodes(R"({"id": 1, "x": 0, "y": 0}, {"id": "1", "x": 1, "y": 1})",
               R"(, "links": [{"source": "1", "target": 1}])"),
     Expect::Quick},
    {"JsonIdsLeaveTheCount", GraphFormat::Json,
     jsonNodes(R"({"id": 3, "x": 0, "y": 0}, {"id": 4, "x": 1, "y": 1}, {"id": 2, "x": 2, "y": 2})",
               R"(, "links": [{"source": 2, "target": 4}, {"source": 4, "target": 3}])"),
     Expect::Quick},
    {"JsonEdgesName", GraphFormat::Json,
     jsonNodes(ab, R"(, "edges": [{"source": 1, "target": 0, "weight": 5}])"), Expect::Quick},
    {"JsonLinksBeforeEdges", GraphFormat::Json,
     jsonNodes(ab,
               R"(, "edges": [{"source": 1, "target": 0}], "links": [{"source": 0, "target": 1}])"),
     Expect::Quick},
    {"JsonLastOfTwoValuesCounts", GraphFormat::Json,
     jsonNodes(R"({"id": 0, "x": 1, "x": 9, "y": 2, "name": "a", "name": 15})"), Expect::Quick},
    {"JsonOtherValuesSkipped", GraphFormat::Json,
     R"({"graph": {"a": [1.5e3, -0.25, true, false, null, {"b": "\"\\\/\b\f\n\r\t"}]}, "nodes": [)"
     R"({"id": 0, "x": 1, "y": 2, "color": [[]]}]})",
     Expect::Quick},
    {"JsonNameEscapes", GraphFormat::Json,
     jsonNodes(R"({"id": 0, "x": 1, "y": 2, "name": "a\u0000b\nc\"\u010d"})"), Expect::Quick},
    {"JsonLinksBeforeNodes", GraphFormat::Json,
     R"({"links": [{"source": 0, "target": 1}], "nodes": [)" + ab + "]}", Expect::General},
    {"JsonFractionalId", GraphFormat::Json, jsonNodes(R"({"id": 1.0, "x": 1, "y": 2})"),
     Expect::General},
    {"JsonLaxNumber", GraphFormat::Json, jsonNodes(R"({"id": 1, "x": 1., "y": 2})"),
     Expect::General},
    {"JsonTrailingComma", GraphFormat::Json, jsonNodes(R"({"id": 1, "x": 1, "y": 2,})"),
     Expect::Refused},
    {"JsonDuplicateId", GraphFormat::Json, jsonNodes(ab + R"(, {"id": 1, "x": 0, "y": 0})"),
     Expect::Refused},
    {"JsonUnknownTarget", GraphFormat::Json,
     jsonNodes(ab, R"(, "links": [{"source": 0, "target": 2}])"), Expect::Refused},
    {"JsonNoY", GraphFormat::Json, jsonNodes(R"({"id": 1, "x": 1})"), Expect::Refused},
    {"JsonXBeyond32Bits", GraphFormat::Json, jsonNodes(R"({"id": 1, "x": 2147483648, "y": 0})"),
     Expect::Refused},
    {"JsonBadUtf8", GraphFormat::Json, jsonNodes("{\"id\": \"\xC3\", \"x\": 1, \"y\": 2}"),
     Expect::Refused},
    {"JsonNumberTooLarge", GraphFormat::Json, jsonNodes(ab, R"(, "graph": [1e400])"),
     Expect::Refused},
    {"JsonGarbageAfter", GraphFormat::Json, jsonNodes(ab) + " x", Expect::Refused},
    {"JsonLinksNotArray", GraphFormat::Json, jsonNodes(ab, R"(, "links": {})"), Expect::Refused},
    {"JsonRootArray", GraphFormat::Json, "[" + ab + "]", Expect::Refused},

    {"DotEscapedNames", GraphFormat::Dot,
     dot({dotNode(1, R"(Žltý \"kôň\")"), dotNode(2, R"(končí lomkou\\)"), dotNode(3, R"(\\)"),
          dotNode(4, R"(riadok\ndruhý)"), dotNode(5, R"(\\N \\n \\\" \\\\ \\G)"),
          dotNode(6, "tab\there\r\x01\x7F € 😀"), dotNode(7, "")}),
     Expect::Quick},
    {"DotLoopsParallelEdgesAndWeights", GraphFormat::Dot,
     dot({dotA, dotNode(2, "b"), dotNode(3, "c"), dotEdge("2", "1", "-2147483648"),
          dotEdge("1", "1", "2147483647"), dotEdge("2", "1", "7"), dotEdge("3", "1", "-0"),
          dotEdge("1", "2", "0"), dotEdge("2", "2", "-5"), dotEdge("2", "1", "7")}),
     Expect::Quick},
    {"DotCoordinateLimits", GraphFormat::Dot,
     dot({dotNode(1, "min", "-1073741823,1073741823!"),
          dotNode(2, "max", "1073741823,-1073741823!"), dotNode(3, "zero", "-0,0!")}),
     Expect::Quick},
    {"DotWhitespaceAfter", GraphFormat::Dot, dot({dotA}) + " \r\n\t\n", Expect::Quick},
    {"DotEmpty", GraphFormat::Dot, "digraph {\n}\n", Expect::Quick},
    {"DotBeyondTheDrawing", GraphFormat::Dot, dot({dotNode(1, "a", "2147483647,2147483648!")}),
     Expect::Undrawable},
    {"DotComment", GraphFormat::Dot, dot({"/* by hand */ " + dotA}), Expect::General},
    {"DotOtherAttribute", GraphFormat::Dot, dot({dotA.substr(0, dotA.size() - 1) + ", color=red]"}),
     Expect::General},
    {"DotSpaces", GraphFormat::Dot, "digraph {\n  " + dotA + ";\n}\n", Expect::General},
    {"DotCrLf", GraphFormat::Dot, "digraph {\r\n\t" + dotA + ";\r\n}\r\n", Expect::General},
    {"DotStrict", GraphFormat::Dot, dot({dotA}, "strict digraph {\n"), Expect::General},
    {"DotGraphName", GraphFormat::Dot, dot({dotA}, "digraph G {\n"), Expect::General},
    {"DotIdsOutOfOrder", GraphFormat::Dot, dot({dotNode(2, "b"), dotNode(1, "a")}),
     Expect::General},
    {"DotNodeAfterEdges", GraphFormat::Dot, dot({dotA, dotEdge("1", "1", "1"), dotNode(2, "b")}),
     Expect::General},
    {"DotUndeclaredTarget", GraphFormat::Dot, dot({dotA, dotEdge("1", "2", "1")}), Expect::General},
    {"DotIdWithLeadingZero", GraphFormat::Dot, dot({dotA, dotEdge("01", "1", "1")}),
     Expect::General},
    {"DotNodeWithoutPos", GraphFormat::Dot, dot({R"(n1 [label="a"])"}), Expect::General},
    {"DotOtherEscape", GraphFormat::Dot, dot({dotNode(1, R"(a\lb)")}), Expect::General},
    {"DotLineBreakInLabel", GraphFormat::Dot, dot({dotNode(1, "a\nb")}), Expect::General},
    {"DotPosUnpinned", GraphFormat::Dot, dot({dotNode(1, "a", "1,2")}), Expect::General},
    {"DotPosLeadingZero", GraphFormat::Dot, dot({dotNode(1, "a", "01,2!")}), Expect::General},
    {"DotPosFraction", GraphFormat::Dot, dot({dotNode(1, "a", "1.5,2!")}), Expect::General},
    {"DotWeightWithPlus", GraphFormat::Dot, dot({dotA, dotEdge("1", "1", "+5")}), Expect::General},
    {"DotWeightNotANumber", GraphFormat::Dot, dot({dotA, dotEdge("1", "1", "x")}), Expect::General},
    {"DotBadUtf8", GraphFormat::Dot, dot({dotNode(1, "\xC3")}), Expect::General},
    {"DotNulByte", GraphFormat::Dot, dot({dotNode(1, std::string("a\0b", 3))}), Expect::Refused},
    {"DotXBeyond32Bits", GraphFormat::Dot, dot({dotNode(1, "a", "2147483648,0!")}),
     Expect::Refused},
    {"DotYBeyond32Bits", GraphFormat::Dot, dot({dotNode(1, "a", "0,-2147483648!")}),
     Expect::Refused},
    {"DotWeightBeyond32Bits", GraphFormat::Dot, dot({dotA, dotEdge("1", "1", "-2147483649")}),
     Expect::Refused},
    {"DotUnclosed", GraphFormat::Dot, dot({dotA}).substr(0, 12 + dotA.size()), Expect::Refused},
    {"DotTextAfter", GraphFormat::Dot, dot({dotA}) + "x", Expect::General},
};

INSTANTIATE_TEST_SUITE_P(Files, QuickReader, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.label); });

// Our own files take the quick way and give what the general readers give.
class QuickOwnFile : public TempFolderTest,
                     public ::testing::WithParamInterface<std::tuple<GraphFormat, NamedSample>>
{
};

// Covers the whole way from a graph through the writer to both readers, so a change to the
// writer's layout that the quick reader does not follow fails here even though the files would
// still open.
TEST_P(QuickOwnFile, readsQuicklyAsTheGeneralReader)
{
    const auto& [format, sample] = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, sample.graph);
    const std::string path = cesta("graph");
    // The path has no extension; the format argument alone decides what is written.
    writeGraph(graph, path, format);
    const Bytes bytes = precitaj(path);
    const std::string content(bytes.begin(), bytes.end());
    std::optional<CollectedGraph> quick = readQuick(format, content);
    ASSERT_TRUE(quick.has_value());
    // Both results are compared with the sample the graph was built from, not with each other, so
    // two readers that agree on the same wrong graph still fail.
    EXPECT_EQ(describeQuick(std::move(*quick)), std::optional(sample.graph));
    EXPECT_EQ(readGeneral(format, content), sample.graph);
}

INSTANTIATE_TEST_SUITE_P(Samples, QuickOwnFile,
                         ::testing::Combine(::testing::Values(GraphFormat::Json, GraphFormat::Dot),
                                            ::testing::ValuesIn(sampleGraphs())),
                         [](const auto& param) {
                             // Each sample runs once per format. The prefix keeps the two names
                             // apart, as GoogleTest demands unique names within a suite.
                             const GraphFormat format = std::get<0>(param.param);
                             return std::string(format == GraphFormat::Json ? "json_" : "dot_") +
                                    std::get<1>(param.param).label;
                         });

// An id's position is its place in the order of adding, from 0. n7, n8 and n9 count up by one, but
// x comes before n10, so n10 is at 4 and not at 10 - 7 = 3. Positions worked out from the number
// alone would fail here.
TEST(VertexIds, countedIdsAndOthersAreFoundAndTakenOnce)
{
    VertexIds ids;
    for (const char* id : {"n7", "n8", "n9", "x", "n10", "", "n07"})
        EXPECT_TRUE(ids.add(id)) << id;
    // A second add must report the repeat and leave the positions alone, which the lookups
    // afterwards confirm.
    for (const char* id : {"n8", "x", "n10", "", "n07"})
        EXPECT_FALSE(ids.add(id)) << id;
    // Ids are compared as texts: n07 is a vertex of its own beside n7, and n008 is not n8. The
    // others lie just outside the counted run, lack a number or have another letter, and give -1.
    const std::pair<const char*, std::int32_t> found[] = {
        {"n7", 0},  {"n9", 2},   {"x", 3},  {"n10", 4}, {"", 5},     {"n07", 6},
        {"n6", -1}, {"n11", -1}, {"n", -1}, {"m8", -1}, {"n008", -1}};
    for (const auto& [id, position] : found)
        EXPECT_EQ(ids.find(id), position) << id;
}
} // namespace
