// The quick readers of JSON and GraphML read what the general readers read, exactly, or
// give up and leave the file to them: they never read a file the general reader refuses, and
// they do read our own files (and networkx's JSON and GraphML).

#include "exchange/graph_exchange.h"
#include "exchange/graphml_readers.h"
#include "exchange/json_readers.h"
#include "exchange/sample_graphs.h"
#include "exchange/vertex_ids.h"
#include "shared/null_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
enum class Expect {
    Quick,      // the quick reader reads it
    General,    // the quick reader gives up, the general one reads it
    Refused,    // the quick reader gives up, the general one refuses it
    Undrawable, // the quick reader reads it, both refuse to draw the graph
};

struct QuickCase
{
    const char* label;
    GraphFormat format;
    std::string content;
    Expect expect;
};

void PrintTo(const QuickCase& c, std::ostream* out)
{
    *out << c.label;
}

std::optional<CollectedGraph> readQuick(GraphFormat format, const std::string& content)
{
    switch (format) {
    case GraphFormat::Json:
        return readPlainJson(content);
    default:
        return readPlainGraphML(content);
    }
}

// The graph `read` makes, or nullopt when it refuses the file.
template <class Read>
std::optional<SampleGraph> describeUnlessRefused(Read read)
{
    NullCanvas canvas;
    try {
        return describe(*read(&canvas));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<SampleGraph> readGeneral(GraphFormat format, const std::string& content)
{
    return describeUnlessRefused([&](Canvas* canvas) {
        switch (format) {
        case GraphFormat::Json:
            return readAnyJson(content, "graf.json", canvas);
        default:
            return readAnyGraphML(content, "graf.graphml", canvas);
        }
    });
}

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
    std::optional<CollectedGraph> quick = readQuick(c.format, c.content);
    const std::optional<SampleGraph> general = readGeneral(c.format, c.content);
    switch (c.expect) {
    case Expect::Quick:
        ASSERT_TRUE(quick.has_value());
        ASSERT_TRUE(general.has_value());
        EXPECT_EQ(describeQuick(std::move(*quick)), *general);
        break;
    case Expect::Undrawable:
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

std::string jsonNodes(const std::string& nodes, const std::string& rest = "")
{
    return R"({"directed": true, "nodes": [)" + nodes + "]" + rest + "}";
}

const std::string ab = R"({"id": 0, "x": 1, "y": 2}, {"id": 1, "x": 3, "y": 4})";

const std::string networkxJson =
    R"({"directed": true, "multigraph": true, "graph": {}, "nodes": [{"name": "a&b <c>", "x": 1,)"
    R"( "y": 2, "id": 0}, {"name": "\u00e9\ud83d\ude00", "x": -3, "y": 4, "id": 1}], "links":)"
    R"( [{"weight": 7, "source": 0, "target": 1, "key": 0}, {"weight": 2, "source": 0, "target":)"
    R"( 1, "key": 1}, {"weight": 1, "source": 1, "target": 1, "key": 0}]})";

const std::string networkxGraphML = R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://graphml.graphdrawing.org/xmlns http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd">
  <key id="d3" for="edge" attr.name="weight" attr.type="long" />
  <key id="d2" for="node" attr.name="y" attr.type="long" />
  <key id="d1" for="node" attr.name="x" attr.type="long" />
  <key id="d0" for="node" attr.name="name" attr.type="string" />
  <graph edgedefault="directed">
    <node id="0">
      <data key="d0">a&amp;b &lt;c&gt;</data>
      <data key="d1">1</data>
      <data key="d2">2</data>
    </node>
    <node id="1">
      <data key="d0">é😀</data>
      <data key="d1">-3</data>
      <data key="d2">4</data>
    </node>
    <edge source="0" target="1" id="0">
      <data key="d3">7</data>
    </edge>
    <edge source="0" target="1" id="1">
      <data key="d3">2</data>
    </edge>
    <edge source="1" target="1" id="0">
      <data key="d3">1</data>
    </edge>
  </graph>
</graphml>
)";

const std::string keys =
    R"(<key id="x" attr.name="x"/><key id="y" attr.name="y"/><key id="w" attr.name="weight"/>)"
    R"(<key id="l" attr.name="label"/>)";

std::string graphml(const std::string& body, const std::string& head = "<?xml version=\"1.0\"?>")
{
    return head + "<graphml>" + keys + "<graph>" + body + "</graph></graphml>";
}

std::string node(const std::string& id, const std::string& more = "")
{
    return "<node id=\"" + id + "\"><data key=\"x\">1</data><data key=\"y\">2</data>" + more +
           "</node>";
}

// U+FEFF opening a name, which a reader may take for a byte order mark and drop.
const std::string feff = "\xEF\xBB\xBF";

const QuickCase cases[] = {
    {"JsonNetworkx", GraphFormat::Json, networkxJson, Expect::Quick},
    {"JsonNamesOpeningWithFeff", GraphFormat::Json,
     jsonNodes(R"({"id": 0, "name": ")" + feff + R"(", "x": 1, "y": 2}, {"id": 1, "name": ")" +
               feff + "a" + feff + R"(", "x": 3, "y": 4})"),
     Expect::Quick},
    {"GraphMLNameOpeningWithFeff", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">" + feff + "b</data>")), Expect::Quick},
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

    {"GraphMLNetworkx", GraphFormat::GraphML, networkxGraphML, Expect::Quick},
    {"GraphMLEdgeBeforeItsNodes", GraphFormat::GraphML,
     graphml(R"(<edge source="b" target="a"><data key="w">3</data></edge>)" + node("a") +
             node("b")),
     Expect::Quick},
    {"GraphMLLabelDefaultsCommentsAndReferences", GraphFormat::GraphML,
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- made by hand -->"
     "<graphml><key id=\"x\" attr.name=\"x\"><default> 5 </default></key>"
     "<key id=\"y\" attr.name=\"y\"/><key id=\"l\" attr.name=\"label\"/><graph>"
     "<node id=\"n1\"><data key=\"y\">+2</data><data key=\"l\">a&#x10D;&#269;&quot;]\r\nb</data>"
     "<desc>ignored <b>too</b></desc></node><node id='q'><data key='y'>0</data></node>"
     "</graph></graphml>\n<!-- end -->\n",
     Expect::Quick},
    {"GraphMLPrefixedElements", GraphFormat::GraphML,
     "<g:graphml xmlns:g=\"urn:g\"><g:key id=\"x\" attr.name=\"x\"/><g:key id=\"y\" "
     "attr.name=\"y\"/><g:graph><g:node id=\"a\"><g:data key=\"x\">1</g:data><g:data "
     "key=\"y\">2</g:data></g:node></g:graph></g:graphml>",
     Expect::Quick},
    {"GraphMLNestedNodesSkipped", GraphFormat::GraphML,
     graphml(node("a", "<graph>" + node("inner") + "</graph>") +
             R"(<edge source="a" target="a"><graph>)" + node("b") + "</graph></edge>"),
     Expect::Quick},
    {"GraphMLEntityInAttribute", GraphFormat::GraphML, graphml(node("a&amp;b")), Expect::General},
    {"GraphMLCdata", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\"><![CDATA[x]]></data>")), Expect::General},
    {"GraphMLDataWithElements", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">a<b/>c</data>")), Expect::General},
    {"GraphMLDoctype", GraphFormat::GraphML,
     "<?xml version=\"1.0\"?><!DOCTYPE graphml><graphml>" + keys + "<graph>" + node("a") +
         "</graph></graphml>",
     Expect::General},
    {"GraphMLDecimalCoordinate", GraphFormat::GraphML,
     graphml("<node id=\"a\"><data key=\"x\">10.0</data><data key=\"y\">2</data></node>"),
     Expect::General},
    {"GraphMLMismatchedTag", GraphFormat::GraphML, graphml(node("a") + "</node>"), Expect::Refused},
    {"GraphMLTruncated", GraphFormat::GraphML, graphml(node("a")).substr(0, 120), Expect::Refused},
    {"GraphMLDuplicateAttribute", GraphFormat::GraphML,
     graphml(R"(<node id="a" id="b"><data key="x">1</data><data key="y">2</data></node>)"),
     Expect::Refused},
    {"GraphMLUndeclaredPrefix", GraphFormat::GraphML, graphml(node("a", "<y:Shape/>")),
     Expect::Refused},
    {"GraphMLUndefinedEntity", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">&nbsp;</data>")), Expect::Refused},
    {"GraphMLControlCharacter", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">\x01</data>")), Expect::Refused},
    {"GraphMLCdataEndInText", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">]]></data>")), Expect::Refused},
    {"GraphMLTwoRoots", GraphFormat::GraphML, graphml(node("a")) + "<graphml/>", Expect::Refused},
    {"GraphMLDuplicateId", GraphFormat::GraphML, graphml(node("a") + node("a")), Expect::Refused},
    {"GraphMLUnknownNode", GraphFormat::GraphML,
     graphml(node("a") + R"(<edge source="a" target="b"/>)"), Expect::Refused},
    {"GraphMLNoX", GraphFormat::GraphML, graphml(R"(<node id="a"><data key="y">2</data></node>)"),
     Expect::Refused},
    {"GraphMLOtherRoot", GraphFormat::GraphML, "<svg/>", Expect::Refused},
};

INSTANTIATE_TEST_SUITE_P(Files, QuickReader, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.label); });

// Our own files take the quick way and give what the general readers give.
class QuickOwnFile : public TempFolderTest,
                     public ::testing::WithParamInterface<std::tuple<GraphFormat, NamedSample>>
{
};

TEST_P(QuickOwnFile, readsQuicklyAsTheGeneralReader)
{
    const auto& [format, sample] = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, sample.graph);
    const std::string path = cesta("graph");
    writeGraph(graph, path, format);
    const Bytes bytes = precitaj(path);
    const std::string content(bytes.begin(), bytes.end());
    std::optional<CollectedGraph> quick = readQuick(format, content);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(describeQuick(std::move(*quick)), std::optional(sample.graph));
    EXPECT_EQ(readGeneral(format, content), sample.graph);
}

INSTANTIATE_TEST_SUITE_P(Samples, QuickOwnFile,
                         ::testing::Combine(::testing::Values(GraphFormat::Json,
                                                              GraphFormat::GraphML),
                                            ::testing::ValuesIn(sampleGraphs())),
                         [](const auto& param) {
                             const GraphFormat format = std::get<0>(param.param);
                             return std::string(format == GraphFormat::Json ? "json_"
                                                                            : "graphml_") +
                                    std::get<1>(param.param).label;
                         });

TEST(VertexIds, countedIdsAndOthersAreFoundAndTakenOnce)
{
    VertexIds ids;
    for (const char* id : {"n7", "n8", "n9", "x", "n10", "", "n07"})
        EXPECT_TRUE(ids.add(id)) << id;
    for (const char* id : {"n8", "x", "n10", "", "n07"})
        EXPECT_FALSE(ids.add(id)) << id;
    const std::pair<const char*, std::int32_t> found[] = {
        {"n7", 0},  {"n9", 2},   {"x", 3},  {"n10", 4}, {"", 5},     {"n07", 6},
        {"n6", -1}, {"n11", -1}, {"n", -1}, {"m8", -1}, {"n008", -1}};
    for (const auto& [id, position] : found)
        EXPECT_EQ(ids.find(id), position) << id;
}
} // namespace
