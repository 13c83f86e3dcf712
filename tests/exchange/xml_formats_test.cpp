// GraphML and GEXF as hands write them: the XML the format allows, and the faults, refused in
// Slovak with the file, the line and the fault.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string graphml(const std::string& graph, const std::string& attributes = "")
{
    // Adjacent literals, raw and ordinary, join before the first + is applied, so no + may stand
    // between them. The attributes go straight after the tag's name and must begin with their own
    // blank.
    return R"(<?xml version="1.0"?><graphml><key id="x" for="node" attr.name="x"/>)"
           R"(<key id="y" for="node" attr.name="y"/><key id="w" for="edge" attr.name="weight"/>)"
           R"(<key id="n" for="node" attr.name="name"/><key id="l" for="node" attr.name="label"/>)"
           "<graph" +
           attributes + ">" + graph + "</graph></graphml>";
}

// Gives the position (1, 2) to cases that are about something else; GraphML keeps y as written, so
// the expected vertex has 1, 2 as well. Nothing is escaped, so a case can pass in broken XML.
std::string node(const std::string& id, const std::string& more = "")
{
    // The extra markup follows both coordinates: an opening tag of 13 characters for a one-letter
    // id and two data elements of 22 put it at column 240 + 57 = 297.
    return "<node id=\"" + id + "\"><data key=\"x\">1</data><data key=\"y\">2</data>" + more +
           "</node>";
}

// The same wrapper for GEXF. It declares the viz prefix, since viz:position under an undeclared
// prefix would be malformed XML. Edges are undirected unless the attributes or the edge say
// otherwise, so a case about directed edges passes defaultedgetype.
std::string gexf(const std::string& graph, const std::string& attributes = "")
{
    return R"(<?xml version="1.0"?><gexf xmlns="http://www.gexf.net/1.2draft" )"
           R"(xmlns:viz="http://www.gexf.net/1.2draft/viz" version="1.2"><graph)" +
           attributes + ">" + graph + "</graph></gexf>";
}

// One input and the graph it must give. A vertex in expected is its name, x, y and its outgoing
// edges as pairs of target position, counted from 1, and weight: {{2, 1}} on the first vertex is
// an edge to the second with weight 1.
struct ReadCase
{
    // Becomes the last part of the test's name, so it has to be unique in its table and made of
    // letters, digits and underscores.
    const char* label;
    GraphFormat format;
    std::string content;
    SampleGraph expected;
    // Has a default so that cases without undirected edges can leave it out, which works as long
    // as it stays the last member.
    bool undirected = false;
};

class XmlRead : public TempFolderTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(XmlRead, readsTheGraph)
{
    const ReadCase& c = GetParam();
    // The format is also passed to readGraph explicitly; the extension just matches it. The
    // content is handed over as bytes, so no text conversion here touches the \r\n or the UTF-8
    // letters of a case.
    const std::string path = zapis(c.format == GraphFormat::Gexf ? "in.gexf" : "in.graphml",
                                   Bytes(c.content.begin(), c.content.end()));
    ReadReport report;
    EXPECT_EQ(describe(*readGraph(path, c.format, &report)), c.expected);
    // Tells whether an edge was read as undirected; the graph's own default is not enough.
    // GraphMLEveryEdgeDirectedInAnUndirectedGraph expects false although its edgedefault is
    // undirected.
    EXPECT_EQ(report.undirected, c.undirected);
}

// An undirected edge is expected at both ends, but a self-loop just once: in GraphMLUndirected the
// edge a to b gives {2, 1} on a and {1, 1} on b, while b to b adds a single {2, 1}. A missing
// weight counts as 1. Halves round away from zero, so -2.5 becomes -3 and 2.5 becomes 3. GEXF's y
// axis is turned: 4.5 becomes -5 and -7 becomes 7. A vertex without a label takes its name, and
// without that its id.
const ReadCase readCases[] = {
    {"GraphMLLabelBeforeNameBeforeId",
     GraphFormat::GraphML,
     graphml(node("a", R"(<data key="n">meno</data><data key="l">popis</data>)") +
             node("b", R"(<data key="n">meno</data>)") + node("c")),
     {{"popis", 1, 2, {}}, {"meno", 1, 2, {}}, {"c", 1, 2, {}}}},
    {"GraphMLEdgeBeforeItsNodes",
     GraphFormat::GraphML,
     graphml(R"(<edge source="b" target="a"><data key="w">3</data></edge>)" + node("a") +
             node("b")),
     {{"a", 1, 2, {}}, {"b", 1, 2, {{1, 3}}}}},
    {"GraphMLUndirected",
     GraphFormat::GraphML,
     graphml(node("a") + node("b") +
                 R"(<edge source="a" target="b"/><edge source="b" target="b"/>)",
             R"( edgedefault="undirected")"),
     {{"a", 1, 2, {{2, 1}}}, {"b", 1, 2, {{1, 1}, {2, 1}}}},
     true},
    // An edge's own direction wins over the graph's.
    {"GraphMLEdgeWithoutDirection",
     GraphFormat::GraphML,
     graphml(node("a") + node("b") + R"(<edge source="a" target="b" directed="false"/>)" +
                 R"(<edge source="b" target="a" directed="true"/>)",
             R"( edgedefault="directed")"),
     {{"a", 1, 2, {{2, 1}}}, {"b", 1, 2, {{1, 1}, {1, 1}}}},
     true},
    {"GraphMLDefaultsCommentsReferencesCdata",
     GraphFormat::GraphML,
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- by hand -->"
     "<!DOCTYPE graphml><graphml><key id=\"x\" attr.name=\"x\"><default> 5 </default></key>"
     "<key id=\"y\" attr.name=\"y\"/><key id=\"l\" attr.name=\"label\"/><graph>"
     "<node id=\"n1\"><data key=\"y\">+2</data><data key=\"l\">a&#x10D;&#269;&quot;]\r\nb</data>"
     "<desc>ignored <b>too</b></desc></node><node id='q&amp;r'><data key='y'>0</data>"
     "<data key='l'><![CDATA[<c>]]></data></node></graph></graphml>\n<!-- end -->\n",
     {{"ačč\"]\nb", 5, 2, {}}, {"<c>", 5, 0, {}}}},
    {"GraphMLPrefixedElements",
     GraphFormat::GraphML,
     "<g:graphml xmlns:g=\"urn:g\"><g:key id=\"x\" attr.name=\"x\"/><g:key id=\"y\" "
     "attr.name=\"y\"/><g:graph><g:node id=\"a\"><g:data key=\"x\">1</g:data><g:data "
     "key=\"y\">2</g:data></g:node></g:graph></g:graphml>",
     {{"a", 1, 2, {}}}},
    // A graph in a node is read (nested_graphs_test.cpp); one in an edge is not.
    {"GraphMLGraphInANodeReadInAnEdgeSkipped",
     GraphFormat::GraphML,
     graphml(node("a", "<graph>" + node("inner") + "</graph>") +
             R"(<edge source="a" target="a"><graph>)" + node("b") + "</graph></edge>"),
     {{"a", 1, 2, {{1, 1}}}, {"inner", 1, 2, {}}}},
    {"GraphMLEveryEdgeDirectedInAnUndirectedGraph",
     GraphFormat::GraphML,
     graphml(node("a") + node("b") + R"(<edge source="a" target="b" directed="true"/>)",
             R"( edgedefault="undirected")"),
     {{"a", 1, 2, {{2, 1}}}, {"b", 1, 2, {}}}},
    {"GraphMLFractionsRounded",
     GraphFormat::GraphML,
     graphml(R"(<node id="a"><data key="x">-2.5</data><data key="y">1e2</data></node>)"
             R"(<edge source="a" target="a"><data key="w"> 2.5 </data></edge>)"),
     {{"a", -3, 100, {{1, 3}}}}},
    {"GexfLabelsPositionsAndWeights",
     GraphFormat::Gexf,
     gexf(R"(<nodes><node id="1" label="Ľ &amp; M"><viz:position x="3" y="4.5"/></node>)"
          R"(<node id="2"><viz:position x="-1" y="-7"/></node></nodes><edges>)"
          R"(<edge id="e" source="2" target="1" weight="-4"/><edge source="1" target="2"/>)"
          "</edges>",
          R"( defaultedgetype="directed")"),
     {{"Ľ & M", 3, -5, {{2, 1}}}, {"2", -1, 7, {{1, -4}}}}},
    // GEXF's default edge type is undirected.
    {"GexfUndirectedByDefault",
     GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"><viz:position x="0" y="0"/></node><node id="b">)"
          R"(<viz:position x="0" y="0"/></node></nodes><edges><edge source="a" target="b"/>)"
          "</edges>"),
     {{"a", 0, 0, {{2, 1}}}, {"b", 0, 0, {{1, 1}}}},
     true},
};

// Runs XmlRead once per row, under names such as Files/XmlRead.readsTheGraph/GraphMLUndirected. A
// new case needs nothing more than a row in readCases.
INSTANTIATE_TEST_SUITE_P(Files, XmlRead, ::testing::ValuesIn(readCases),
                         [](const auto& param) { return std::string(param.param.label); });

// An input that must be refused, with the tail of its message. The text is compared whole, so
// wording, quotes, line, column and the final full stop count.
struct RefusalCase
{
    const char* label;
    GraphFormat format;
    std::string content;
    std::string fault; // after "Súbor „…“ nie je platný súbor "
};

class XmlRefusal : public TempFolderTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// The read is run for its exception: the FileError must carry the path exactly as it was given to
// readGraph. An exception of another type is not caught here and fails the test through
// GoogleTest.
TEST_P(XmlRefusal, namesTheFileTheLineAndTheFault)
{
    const RefusalCase& c = GetParam();
    const std::string path = zapis(c.format == GraphFormat::Gexf ? "in.gexf" : "in.graphml",
                                   Bytes(c.content.begin(), c.content.end()));
    try {
        readGraph(path, c.format);
        // Reached when the bad content was accepted; without it such a case would pass with
        // nothing checked.
        ADD_FAILURE() << "read " << c.content;
    } catch (const FileError& e) {
        // The right side is a std::string, so the texts are compared and not two addresses.
        EXPECT_EQ(e.what(), "Súbor „" + path + "“ nie je platný súbor " + c.fault);
    }
}

// Columns count from 1 and follow from the helpers. The undeclared prefix opens at column 297; in
// GraphMLUndefinedEntity a data tag of 14 characters stands before the entity, so 297 + 14 = 311.
// Vertices and edges are numbered from 1 too. GexfTurnedYBeyond32Bits sits at the limit of the
// turned axis: -2147483648 fits 32 bits as written, but its negative 2147483648 does not, so the
// range named in the message is turned as well.
const RefusalCase refusalCases[] = {
    {"GraphMLSignsTwice", GraphFormat::GraphML,
     graphml(R"(<node id="a"><data key="x">+-5</data><data key="y">0</data></node>)"),
     "GraphML: vrchol 1 (riadok 1) má súradnicu x, ktorá nie je číslo („+-5“)."},
    {"GraphMLInfinity", GraphFormat::GraphML,
     graphml(R"(<node id="a"><data key="x">0</data><data key="y">inf</data></node>)"),
     "GraphML: vrchol 1 (riadok 1) má súradnicu y, ktorá nie je číslo („inf“)."},
    {"GraphMLCoordinateBeyond32Bits", GraphFormat::GraphML,
     graphml(R"(<node id="a"><data key="x">0</data><data key="y">3e9</data></node>)"),
     "GraphML: vrchol 1 (riadok 1) má súradnicu y, ktorá má hodnotu 3e+09, ktorá sa "
     "nezmestí do 32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"GraphMLYedGeometryNotANumber", GraphFormat::GraphML,
     graphml("\n<node id=\"a\"><data key=\"g\"><y:ShapeNode xmlns:y=\"urn:y\"><y:Geometry "
             "x=\"1\" y=\"\" width=\"2\" height=\"2\"/></y:ShapeNode></data></node>"),
     "GraphML: vrchol 1 (riadok 2) má v y:Geometry hodnotu y, ktorá nie je číslo („“)."},
    {"GraphMLDuplicateId", GraphFormat::GraphML, graphml(node("a") + "\n" + node("a")),
     "GraphML: vrchol 2 (riadok 2) má rovnaký identifikátor „a“ ako niektorý vrchol pred ním."},
    {"GraphMLNoSource", GraphFormat::GraphML, graphml(node("a") + R"(<edge target="a"/>)"),
     "GraphML: hrana 1 (riadok 1) nemá koniec „source“."},
    {"GraphMLUndefinedEntity", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">&nbsp;</data>")),
     "GraphML: XML nie je správne utvorené na riadku 1, v stĺpci 311: odkaz na nedefinovanú "
     "entitu."},
    {"GraphMLDuplicateAttribute", GraphFormat::GraphML, graphml("\n<node id=\"a\" id=\"b\"/>"),
     "GraphML: XML nie je správne utvorené na riadku 2, v stĺpci 14: atribút sa v prvku "
     "opakuje."},
    {"GraphMLUndeclaredPrefix", GraphFormat::GraphML, graphml(node("a", "<y:Shape/>")),
     "GraphML: XML nie je správne utvorené na riadku 1, v stĺpci 297: predpona menného priestoru "
     "nie je deklarovaná."},
    {"GraphMLTwoRoots", GraphFormat::GraphML, graphml("") + "\n<graphml/>",
     "GraphML: XML nie je správne utvorené na riadku 2, v stĺpci 1: za koreňovým prvkom "
     "nasleduje ďalší obsah."},
    {"GraphMLControlCharacter", GraphFormat::GraphML,
     graphml(node("a", "<data key=\"l\">\x01</data>")),
     "GraphML: XML nie je správne utvorené na riadku 1, v stĺpci 311: neplatný znak alebo "
     "neplatná značka."},
    {"GexfOtherRoot", GraphFormat::Gexf, "<graphml/>", "GEXF: koreňový prvok nie je <gexf>."},
    {"GexfPositionNotNumber", GraphFormat::Gexf,
     gexf("<nodes>\n<node id=\"a\"><viz:position x=\"1,5\" y=\"0\"/></node></nodes>"),
     "GEXF: vrchol 1 (riadok 2) má súradnicu x, ktorá nie je číslo („1,5“)."},
    {"GexfPositionWithoutY", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"><viz:position x="1"/></node></nodes>)"),
     "GEXF: vrchol 1 (riadok 1) nemá v polohe viz:position súradnicu „y“."},
    {"GexfTurnedYBeyond32Bits", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"><viz:position x="0" y="-2147483648"/></node></nodes>)"),
     "GEXF: vrchol 1 (riadok 1) má súradnicu y, ktorá má hodnotu -2147483648, ktorá sa s "
     "otočenou osou y nezmestí do 32-bitového celého čísla (od -2147483647 do 2147483648)."},
    {"GexfWeightSignsTwice", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"/></nodes><edges><edge source="a" target="a" weight=" +-5"/>)"
          "</edges>"),
     "GEXF: hrana 1 (riadok 1) má váhu, ktorá nie je číslo („+-5“)."},
    {"GexfPositionNotANumber", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"><viz:position x="0" y="nan"/></node></nodes>)"),
     "GEXF: vrchol 1 (riadok 1) má súradnicu y, ktorá nie je číslo („nan“)."},
    {"GexfWeightNotNumber", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"/></nodes><edges><edge source="a" target="a" weight="x"/>)"
          "</edges>"),
     "GEXF: hrana 1 (riadok 1) má váhu, ktorá nie je číslo („x“)."},
    {"GexfUnknownTarget", GraphFormat::Gexf,
     gexf(R"(<nodes><node id="a"/></nodes><edges><edge source="a" target="b"/></edges>)"),
     "GEXF: hrana 1 (riadok 1) odkazuje na vrchol „b“, ktorý nie je medzi vrcholmi."},
    {"GexfTruncated", GraphFormat::Gexf, "<gexf>\n<graph><nodes>",
     "GEXF: XML sa končí predčasne na riadku 2, v stĺpci 15."},
};

// The prefix Files can be used a second time because the suite's name differs from XmlRead.
INSTANTIATE_TEST_SUITE_P(Files, XmlRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto& param) { return std::string(param.param.label); });
} // namespace
