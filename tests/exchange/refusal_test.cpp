// What a format cannot carry is refused with a Slovak message that names the file and the
// fault; a refused write leaves no file behind and an existing output as it was.

#include "exchange/graph_exchange.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Zero or fewer times gives an empty text. DotLabelEscapesTooLong uses it for 5000 copies of \N:
// the node ab would get a name of 10000 bytes, which is allowed, and abcd one of 20000, past the
// limit of 16384. That is why its message names vertex 2.
std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// One name that the format cannot write, with the end of the message it must cause. The name is a
// std::string because some cases hold a zero byte, and the label must be usable as part of a test
// name.
struct WriteCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    std::string name; // of the second vertex
    const char* fault;
};

// Prints the label only, since the names hold broken UTF-8 and control characters.
void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.label;
}

class WriteRefusal : public TempFolderTest, public ::testing::WithParamInterface<WriteCase>
{
};

// Runs the same refusal against a path where nothing exists and against one that already holds a
// file, because a writer that opened its output before checking the names would leave an empty
// file in one case and destroy the old content in the other.
TEST_P(WriteRefusal, namesTheVertexAndWritesNothing)
{
    const WriteCase& c = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    // The first vertex has an accented but valid name, so the number 2 in the message shows that
    // the check found the right vertex and did not object to non-ASCII text as such.
    graph.PridajVrchol("dobrý", 1, 2);
    graph.PridajVrchol(c.name, 3, 4);
    const std::string fresh = cesta(std::string("fresh.") + c.extension);
    // Unlike the path for the fresh file, this one is written at once, with the three bytes
    // checked at the end.
    const std::string existing = zapis(std::string("existing.") + c.extension, {'o', 'l', 'd'});

    for (const std::string& path : {fresh, existing}) {
        try {
            writeGraph(graph, path, c.format);
            // ADD_FAILURE records the failure without leaving the loop, so the second path is
            // still tried.
            ADD_FAILURE() << "wrote " << path;
        } catch (const RangeError& e) {
            // The whole message is compared, including the path, the vertex number and the closing
            // sentence that nothing was written, so a change of wording in the writers must be
            // repeated here.
            EXPECT_EQ(e.what(), "Graf sa nedá uložiť do súboru „" + path + "“: názov vrchola 2 " +
                                    c.fault + " Nič sa nezapísalo.");
        }
    }
    // The folder's full listing is compared, so a leftover temporary file would fail the test as
    // well as the fresh output.
    EXPECT_EQ(subory(), std::vector<std::string>{std::string("existing.") + c.extension});
    EXPECT_EQ(precitaj(existing), (Bytes{'o', 'l', 'd'}));
}

// The broken names cover different ways to violate UTF-8: C3 starts a two-byte character that is
// cut off or followed by "(", C0 AF is an overlong form of "/", ED A0 80 encodes a surrogate, BE
// is a continuation byte with nothing before it, and FF never occurs. Names with a zero byte give
// their length explicitly, as the literal would otherwise end there. Where several characters are
// not allowed, the first is named: "a\r\nb" reports U+000D, not U+000A.
const WriteCase writeCases[] = {
    {"JsonBadUtf8", GraphFormat::Json, "json", "A\xC3",
     "nie je platný text UTF-8, formát JSON ho nedokáže zapísať."},
    {"JsonOverlong", GraphFormat::Json, "json", "\xC0\xAF",
     "nie je platný text UTF-8, formát JSON ho nedokáže zapísať."},
    {"JsonSurrogate", GraphFormat::Json, "json", "\xED\xA0\x80",
     "nie je platný text UTF-8, formát JSON ho nedokáže zapísať."},
    {"GraphMLLatin1", GraphFormat::GraphML, "graphml", "\xBEltý",
     "nie je platný text UTF-8, formát GraphML ho nedokáže zapísať."},
    {"GraphMLControl", GraphFormat::GraphML, "graphml", std::string("a\x01", 2),
     "obsahuje znak U+0001, ktorý formát GraphML nedokáže zapísať."},
    {"GraphMLNul", GraphFormat::GraphML, "graphml", std::string("\0", 1),
     "obsahuje znak U+0000, ktorý formát GraphML nedokáže zapísať."},
    {"GexfControl", GraphFormat::Gexf, "gexf", std::string("a\x1F", 2),
     "obsahuje znak U+001F, ktorý formát GEXF nedokáže zapísať."},
    {"GexfBadUtf8", GraphFormat::Gexf, "gexf", "\xC3(",
     "nie je platný text UTF-8, formát GEXF ho nedokáže zapísať."},
    {"DotBadUtf8", GraphFormat::Dot, "dot", "\xFF",
     "nie je platný text UTF-8, formát DOT ho nedokáže zapísať."},
    {"DotNul", GraphFormat::Dot, "dot", std::string("a\0b", 3),
     "obsahuje znak U+0000, ktorý formát DOT nedokáže zapísať."},
    {"EdgeListBlank", GraphFormat::EdgeList, "edgelist", "a b",
     "obsahuje znak U+0020, ktorý formát zoznamu hrán nedokáže zapísať."},
    {"EdgeListNoBreakSpace", GraphFormat::EdgeList, "ncol", "a\u00A0b",
     "obsahuje znak U+00A0, ktorý formát zoznamu hrán nedokáže zapísať."},
    {"EdgeListCommentSign", GraphFormat::EdgeList, "txt", "C#",
     "obsahuje znak U+0023, ktorý formát zoznamu hrán nedokáže zapísať."},
    {"TgfLineBreak", GraphFormat::Tgf, "tgf", "a\r\nb",
     "obsahuje znak U+000D, ktorý formát TGF nedokáže zapísať."},
    {"CsvBadUtf8", GraphFormat::Csv, "csv", "\xC3",
     "nie je platný text UTF-8, formát CSV ho nedokáže zapísať."},
};

INSTANTIATE_TEST_SUITE_P(Names, WriteRefusal, ::testing::ValuesIn(writeCases),
                         [](const auto& param) { return std::string(param.param.label); });

// Formats that know a vertex only by its name refuse a graph whose names do not tell its
// vertices apart.
struct NamesAsIdsCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    // One vertex is added for each name in this order, so the numbers in the fault are places in
    // this list counted from 1.
    std::vector<std::string> names;
    std::string fault;
};

void PrintTo(const NamesAsIdsCase& c, std::ostream* out)
{
    *out << c.label;
}

class NamesAsIdsRefusal : public TempFolderTest,
                          public ::testing::WithParamInterface<NamesAsIdsCase>
{
};

// Here each name could be written by itself; the refusal comes from the names taken together, so
// the message speaks of the vertices and not of a character.
TEST_P(NamesAsIdsRefusal, namesTheVerticesAndWritesNothing)
{
    const NamesAsIdsCase& c = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    // All vertices share one position, so nothing but the name could tell them apart.
    for (const std::string& name : c.names)
        graph.PridajVrchol(name, 1, 2);
    const std::string path = cesta(std::string("graph.") + c.extension);
    try {
        writeGraph(graph, path, c.format);
        ADD_FAILURE() << "wrote " << path;
    } catch (const RangeError& e) {
        EXPECT_EQ(e.what(), "Graf sa nedá uložiť do súboru „" + path + "“: " + c.fault +
                                " Nič sa nezapísalo.");
    }
    // No file was put into the folder beforehand, so it must still be empty after the refusal.
    EXPECT_TRUE(subory().empty());
}

// In the first case the equal names are not neighbours: a at 1 and a at 3 with b between them, so
// comparing each name only with the one before it would not do. An empty name is refused even when
// it occurs once.
const NamesAsIdsCase namesAsIdsCases[] = {
    {"CsvSameName",
     GraphFormat::Csv,
     "csv",
     {"a", "b", "a"},
     "vrcholy 1 a 3 majú rovnaký názov „a“ a formát CSV rozlišuje vrcholy len podľa názvu."},
    {"TsvEmptyName",
     GraphFormat::Tsv,
     "tsv",
     {"a", ""},
     "vrchol 2 nemá názov a formát TSV rozlišuje vrcholy len podľa názvu."},
    {"EdgeListSameName",
     GraphFormat::EdgeList,
     "edgelist",
     {"x", "x"},
     "vrcholy 1 a 2 majú rovnaký názov „x“ a formát zoznamu hrán rozlišuje vrcholy len podľa "
     "názvu."},
};

INSTANTIATE_TEST_SUITE_P(Names, NamesAsIdsRefusal, ::testing::ValuesIn(namesAsIdsCases),
                         [](const auto& param) { return std::string(param.param.label); });

// Shared by two tables, the structured formats in readCases and the line-based ones in
// lineReadCases, which run through the same test.
struct ReadCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    // A std::string, so that a zero byte can be part of the input. Such rows pass the length:
    // {"nodes": []} takes 13 bytes, the line end 1 and the zero byte 1, hence the 15 in
    // JsonZeroByte.
    std::string content;
    std::string fault; // the message after "Súbor „…“ nie je platný súbor <format>: "
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.label;
}

class ReadRefusal : public TempFolderTest, public ::testing::WithParamInterface<ReadCase>
{
};

// A file must be refused with FileError, while the write tests above expect RangeError. Any other
// exception type is not caught here and fails the test.
TEST_P(ReadRefusal, namesTheFileAndTheFault)
{
    const ReadCase& c = GetParam();
    // The content is written byte for byte, which keeps zero bytes and invalid UTF-8 as the table
    // has them.
    const std::string path =
        zapis(std::string("input.") + c.extension, Bytes(c.content.begin(), c.content.end()));
    try {
        readGraph(path, c.format);
        ADD_FAILURE() << "read " << c.content;
    } catch (const FileError& e) {
        // The fault begins with the format's name as the message declines it, such as "JSON: " or
        // "zoznamu hrán: ", because the fixed text before it ends with the word for file.
        EXPECT_EQ(e.what(), "Súbor „" + path + "“ nie je platný súbor " + c.fault);
    }
}

// A complete node with the id 1 that is read without complaint. Placed first, it makes the faulty
// node number 2 in the messages, and it gives the edges a vertex whose id they can name.
const std::string node1 = R"({"id": 1, "x": 0, "y": 0})";
const std::string graphmlHead =
    R"(<?xml version="1.0"?><graphml><key id="d0" for="node" attr.name="x" attr.type="int"/>)"
    R"(<key id="d1" for="node" attr.name="y"/><key id="w" for="edge" attr.name="weight"/>)"
    R"(<graph edgedefault="directed">)";
// A node with both coordinates. The head is 197 characters long and this is 66, together 263, so
// GraphMLTruncated, which ends right after it, reports column 264. Any edit to either text moves
// that number.
const std::string graphmlNode =
    R"(<node id="a"><data key="d0">1</data><data key="d1">2</data></node>)";

// Rows that look alike differ on purpose. The ids 2 and 2.0 are the same number and therefore a
// duplicate, but the target "1" does not find the vertex 1, because a text is not a number. Links
// may stand before the nodes, so a wrong end can be reported only after the nodes are known. A
// limit applies before rounding: 2147483647.5 is refused, not rounded into range. In
// DotPosYTurnedTooLarge the file says -2147483648 and the message 2147483648, since y is turned
// first. DotNul counts its position from 1: 13 characters, then the zero byte at 14.
const ReadCase readCases[] = {
    {"JsonSyntax", GraphFormat::Json, "json", "{\"nodes\": [\n{\"id\": 1,}]}",
     "JSON: chýba názov člena objektu (riadok 2)."},
    {"JsonZeroByte", GraphFormat::Json, "json", std::string("{\"nodes\": []}\n\0", 15),
     "JSON: obsahuje nulový bajt (riadok 2)."},
    {"JsonNotObject", GraphFormat::Json, "json", "[]",
     "JSON: hlavná hodnota nie je objekt s vrcholmi („nodes“) a hranami („links“)."},
    {"JsonNoNodes", GraphFormat::Json, "json", "{}", "JSON: chýba pole vrcholov „nodes“."},
    {"JsonNoEdges", GraphFormat::Json, "json", R"({"nodes": [], "graph": {}})",
     "JSON: chýba pole hrán „links“ (ani „edges“): hlavný objekt má kľúče „nodes“, „graph“, "
     "súbor node-link (networkx node_link_data) má pole vrcholov „nodes“ a pole hrán „links“ "
     "alebo „edges“."},
    {"JsonNodesTwice", GraphFormat::Json, "json", R"({"nodes": [], "nodes": []})",
     "JSON: pole vrcholov „nodes“ je v súbore dvakrát."},
    {"JsonEdgesNotArray", GraphFormat::Json, "json", R"({"nodes": [], "edges": {}})",
     "JSON: hrany „edges“ nie sú pole."},
    {"JsonDirectedNotBoolean", GraphFormat::Json, "json", R"({"directed": 0, "nodes": []})",
     "JSON: hodnota „directed“ nie je true ani false."},
    {"JsonDirectedString", GraphFormat::Json, "json",
     R"({"directed": "false", "nodes": [], "links": []})",
     "JSON: hodnota „directed“ nie je true ani false."},
    {"JsonXTooLarge", GraphFormat::Json, "json",
     R"({"nodes": [{"id": 1, "x": 2147483648, "y": 0}]})",
     "JSON: vrchol 1 má súradnicu x, ktorá má hodnotu 2147483648, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"JsonYTooSmall", GraphFormat::Json, "json",
     R"({"nodes": [{"id": 1, "x": 0, "y": -2147483648.5}]})",
     "JSON: vrchol 1 má súradnicu y, ktorá má hodnotu -2147483648.5, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"JsonXNotNumber", GraphFormat::Json, "json", R"({"nodes": [{"id": 1, "x": "1", "y": 0}]})",
     "JSON: vrchol 1 má súradnicu x, ktorá nie je číslo."},
    {"JsonWeightTooLarge", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + R"(], "links": [{"source": 1, "target": 1, "weight": 1e10}]})",
     "JSON: hrana 1 má váhu, ktorá má hodnotu 1e+10, ktorá sa nezmestí do 32-bitového celého "
     "čísla (od -2147483648 do 2147483647)."},
    {"JsonWeightNotNumber", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + R"(], "links": [{"source": 1, "target": 1, "weight": null}]})",
     "JSON: hrana 1 má váhu, ktorá nie je číslo."},
    {"JsonUnknownTarget", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + R"(], "links": [{"source": 1, "target": "1"}]})",
     "JSON: hrana 1 odkazuje („target“) na vrchol 1, ktorý nie je medzi vrcholmi."},
    {"JsonUnknownSourceBeforeNodes", GraphFormat::Json, "json",
     R"({"links": [{"source": 1, "target": 1}, {"source": 2, "target": 1}], "nodes": [)" + node1 +
         "]}",
     "JSON: hrana 2 odkazuje („source“) na vrchol 2, ktorý nie je medzi vrcholmi."},
    {"JsonNoSource", GraphFormat::Json, "json", R"({"nodes": [)" + node1 + R"(], "links": [{}]})",
     "JSON: hrana 1 nemá koniec „source“."},
    {"JsonDuplicateId", GraphFormat::Json, "json", R"({"nodes": [)" + node1 + "," + node1 + "]}",
     "JSON: vrchol 2 má rovnaký identifikátor „id“ ako niektorý vrchol pred ním."},
    {"JsonSameNumberWrittenTwoWays", GraphFormat::Json, "json",
     R"({"nodes": [{"id": 2}, {"id": 3}, {"id": 2.0}]})",
     "JSON: vrchol 3 má rovnaký identifikátor „id“ ako niektorý vrchol pred ním."},
    {"JsonNoId", GraphFormat::Json, "json", R"({"nodes": [)" + node1 + R"(, {"x": 1, "y": 2}]})",
     "JSON: vrchol 2 nemá identifikátor „id“."},
    {"JsonNodeNotObject", GraphFormat::Json, "json", R"({"nodes": [)" + node1 + ", 7]}",
     "JSON: vrchol 2 nie je objekt."},
    {"JsonOnlyY", GraphFormat::Json, "json", R"({"nodes": [{"id": 1, "y": 0}]})",
     "JSON: vrchol 1 má len jednu súradnicu („y“), poloha potrebuje obe."},
    {"JsonLoneHighSurrogate", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + ",\n" + R"({"id": 2, "name": "a\ud800"}]})",
     "JSON: vrchol 2 obsahuje v reťazci osamotenú polovicu dvojice UTF-16 (\\uD800 až "
     "\\uDFFF), ktorá nie je znak (riadok 2)."},
    {"JsonLoneLowSurrogate", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + R"(, {"id": 2, "label": "\udc00b"}]})",
     "JSON: vrchol 2 obsahuje v reťazci osamotenú polovicu dvojice UTF-16 (\\uD800 až "
     "\\uDFFF), ktorá nie je znak (riadok 1)."},
    {"JsonReversedSurrogates", GraphFormat::Json, "json",
     R"({"nodes": [)" + node1 + R"(], "links": [{"source": 1, "target": 1, "k": "\ude00\ud83d"}]})",
     "JSON: hrana 1 obsahuje v reťazci osamotenú polovicu dvojice UTF-16 (\\uD800 až "
     "\\uDFFF), ktorá nie je znak (riadok 1)."},
    {"JsonBadUtf8", GraphFormat::Json, "json", "{\"nodes\": [{\"id\": \"\xC3\"}]}",
     "JSON: reťazec nie je platný text UTF-8 (riadok 1)."},
    {"JsonEncodedSurrogate", GraphFormat::Json, "json", "{\"nodes\": [{\"id\": \"\xED\xA0\x80\"}]}",
     "JSON: reťazec nie je platný text UTF-8 (riadok 1)."},
    {"JsonNumberTooLarge", GraphFormat::Json, "json", R"({"graph": [1e400], "nodes": []})",
     "JSON: číslo je príliš veľké (riadok 1)."},
    {"JsonLeadingZero", GraphFormat::Json, "json", R"({"nodes": [{"id": 01}]})",
     "JSON: v objekte chýba čiarka alebo „}“ (riadok 1)."},
    {"JsonGarbageAfter", GraphFormat::Json, "json", "{\"nodes\": []}\nx",
     "JSON: za koncom dokumentu nasleduje ďalší text (riadok 2)."},
    {"JsonEmpty", GraphFormat::Json, "json", " \n",
     "JSON: súbor neobsahuje žiadnu hodnotu (riadok 2)."},
    {"GraphMLNotXml", GraphFormat::GraphML, "graphml", "<graphml><graph></graphml>",
     "GraphML: XML nie je správne utvorené na riadku 1, v stĺpci 19: koncová značka nezodpovedá "
     "začiatočnej."},
    {"GraphMLTruncated", GraphFormat::GraphML, "graphml", graphmlHead + graphmlNode,
     "GraphML: XML sa končí predčasne na riadku 1, v stĺpci 264."},
    {"GraphMLOtherRoot", GraphFormat::GraphML, "graphml", "<svg/>",
     "GraphML: koreňový prvok nie je <graphml>."},
    {"GraphMLXTooLarge", GraphFormat::GraphML, "graphml",
     graphmlHead + R"(<node id="a"><data key="d0">-2147483649</data><data key="d1">0</data></node>)"
                   "</graph></graphml>",
     "GraphML: vrchol 1 (riadok 1) má súradnicu x, ktorá má hodnotu -2147483649, ktorá nie je "
     "32-bitové celé číslo (od -2147483648 do 2147483647)."},
    {"GraphMLWeightNotNumber", GraphFormat::GraphML, "graphml",
     graphmlHead + graphmlNode +
         R"(<edge source="a" target="a"><data key="w">ťažká</data></edge>)" + "</graph></graphml>",
     "GraphML: hrana 1 (riadok 1) má váhu, ktorá nie je číslo („ťažká“)."},
    {"GraphMLUnknownNode", GraphFormat::GraphML, "graphml",
     graphmlHead + graphmlNode + R"(<edge source="a" target="b"/></graph></graphml>)",
     "GraphML: hrana 1 (riadok 1) odkazuje na vrchol „b“, ktorý nie je medzi vrcholmi."},
    {"GraphMLNoY", GraphFormat::GraphML, "graphml",
     graphmlHead + R"(<node id="a"><data key="d0">1</data></node></graph></graphml>)",
     "GraphML: vrchol 1 (riadok 1) nemá súradnicu „y“."},
    {"DotSyntax", GraphFormat::Dot, "dot", "digraph {\n a -> ;\n}",
     "DOT: chyba syntaxe na riadku 2 pri „;“."},
    {"DotEmpty", GraphFormat::Dot, "dot", "// nothing\n",
     "DOT: Graphviz v ňom nenašiel žiadny graf."},
    {"DotNul", GraphFormat::Dot, "dot", std::string("digraph { a }\0", 14),
     "DOT: obsahuje nulový bajt (na pozícii 14)."},
    {"DotPosTooLarge", GraphFormat::Dot, "dot", R"(digraph { a [pos="2147483647.5,0"] })",
     "DOT: súradnica x vrchola 1 („a“) má hodnotu 2147483647.5, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"DotPosYTurnedTooLarge", GraphFormat::Dot, "dot", R"(digraph { a [pos="0,-2147483648!"] })",
     "DOT: súradnica y vrchola 1 („a“) má hodnotu 2147483648, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"DotPosHuge", GraphFormat::Dot, "dot", R"(digraph { a [pos="1e300,0"] })",
     "DOT: súradnica x vrchola 1 („a“) má hodnotu 1e+300, ktorá sa nezmestí do 32-bitového "
     "celého čísla (od -2147483648 do 2147483647)."},
    {"DotPosMalformed", GraphFormat::Dot, "dot", R"(digraph { a [pos="1;2"] })",
     "DOT: vrchol 1 („a“) má neplatnú polohu pos=\"1;2\"."},
    {"DotPosOneNumber", GraphFormat::Dot, "dot", R"(digraph { a [pos="1"] })",
     "DOT: vrchol 1 („a“) má neplatnú polohu pos=\"1\"."},
    {"DotPosSignsTwice", GraphFormat::Dot, "dot", R"(digraph { a [pos="+-5,0"] })",
     "DOT: vrchol 1 („a“) má neplatnú polohu pos=\"+-5,0\"."},
    {"DotPosBlank", GraphFormat::Dot, "dot", R"(digraph { a [pos="0, 5"] })",
     "DOT: vrchol 1 („a“) má neplatnú polohu pos=\"0, 5\"."},
    {"DotPosInfinity", GraphFormat::Dot, "dot", R"(digraph { a [pos="inf,0"] })",
     "DOT: vrchol 1 („a“) má neplatnú polohu pos=\"inf,0\"."},
    {"DotWeightTooLarge", GraphFormat::Dot, "dot",
     R"(digraph { a [pos="0,0"]; a -> a [weight=-2147483649] })",
     "DOT: váha weight hrany z „a“ do „a“ má hodnotu -2147483649, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"DotLabelWeightTooLarge", GraphFormat::Dot, "dot",
     R"(digraph { a [pos="0,0"]; a -> a [label="99999999999.5"] })",
     "DOT: váha label hrany z „a“ do „a“ má hodnotu 99999999999.5, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"DotNestedTooDeep", GraphFormat::Dot, "dot",
     "digraph {\na -> b\n" + std::string(3400, '{') + "c" + std::string(3400, '}') + "\n}",
     "DOT: Graphviz súbor odmietol na riadku 3 (memory exhausted in line 3 near '{')."},
    {"DotUnclosedString", GraphFormat::Dot, "dot", "digraph {\n a [label=\"x }\n",
     "DOT: chyba syntaxe na riadku 2 (scanning a quoted string (missing endquote? longer than "
     "16384?) String starting:\"x })."},
    // Every node's default label repeats \N: each name would hold the id thousands of times.
    {"DotLabelEscapesTooLong", GraphFormat::Dot, "dot",
     "digraph {\n node [label=\"" + repeated("\\N", 5000) + "\"]\n ab; abcd\n}",
     "DOT: vrchol 2 („abcd“) by mal názov dlhší, ako sa dá prečítať: \\N a \\G v jeho label "
     "by doň vložili viac ako 16384 bajtov mena uzla a grafu."},
};

// The label names each test, so a failing input can be found and run alone.
INSTANTIATE_TEST_SUITE_P(Files, ReadRefusal, ::testing::ValuesIn(readCases),
                         [](const auto& param) { return std::string(param.param.label); });

// The line-based formats name the line of the fault.
const ReadCase lineReadCases[] = {
    {"CsvUnclosedQuote", GraphFormat::Csv, "csv", "Source,Target\na,\"b\n",
     "CSV: riadok 2: úvodzovky otvorené na riadku 2 sa do konca súboru nezatvárajú."},
    {"CsvTextAfterQuote", GraphFormat::Csv, "csv", "Source,Target\n\"a\"x,b\n",
     "CSV: riadok 2: za úvodzovkami, ktoré uzatvárajú bunku, nasleduje text namiesto "
     "oddeľovača."},
    {"CsvFourColumnsWithoutHeader", GraphFormat::Csv, "csv", "a,b,c,d\n",
     "CSV: riadok 1: prvý riadok nie je hlavička a na hranu má priveľa buniek (4): očakáva sa "
     "hlavička so stĺpcami Source a Target (alebo zdroj a cieľ), hlavička matice susednosti s "
     "prázdnou prvou bunkou, alebo hrana bez hlavičky (zdroj, cieľ a nepovinná váha)."},
    {"CsvHeaderWithoutTarget", GraphFormat::Csv, "csv", "Id,Source,Weight\n1,a,1\n",
     "CSV: riadok 1: hlavička nemá stĺpec cieľa hrany (Target alebo cieľ)."},
    {"CsvWeightNotNumber", GraphFormat::Csv, "csv", "Source,Target,Weight\na,b,1\na,b,ťažká\n",
     "CSV: riadok 3: váha hrany „ťažká“ nie je číslo."},
    {"CsvWeightTooLarge", GraphFormat::Csv, "csv", "a,b,1e10\n",
     "CSV: riadok 1: váha hrany má hodnotu 1e+10, ktorá sa nezmestí do 32-bitového celého "
     "čísla (od -2147483648 do 2147483647)."},
    {"CsvTypeUnknown", GraphFormat::Csv, "csv", "Source,Target,Type\na,b,Mixed\n",
     "CSV: riadok 2: typ hrany „Mixed“ nie je Directed ani Undirected."},
    {"CsvMoreCellsThanHeader", GraphFormat::Csv, "csv", "Source,Target\na,b\n\"c\nd\",e,f\n",
     "CSV: riadok 3: riadok má viac buniek (3) ako hlavička (2)."},
    {"CsvMoreCellsThanAnEdge", GraphFormat::Csv, "csv", "a,b\nc,d,1,e\n",
     "CSV: riadok 2: riadok má viac buniek (4) ako hrana bez hlavičky (3)."},
    {"CsvNoSource", GraphFormat::Csv, "csv", "Source,Target\n,b\n",
     "CSV: riadok 2: hrana nemá zdroj."},
    {"CsvMatrixColumnTwice", GraphFormat::Csv, "csv", ";a;a\n",
     "CSV: riadok 1: vrchol „a“ je v hlavičke matice dvakrát."},
    {"CsvMatrixColumnWithoutName", GraphFormat::Csv, "csv", ";a;;b\n",
     "CSV: riadok 1: stĺpec 3 matice nemá v hlavičke názov vrchola."},
    {"CsvMatrixRowTwice", GraphFormat::Csv, "csv", ";a;b\na;0;1\nb;0;0\na;1;0\n",
     "CSV: riadok 4: riadok vrchola „a“ je v matici druhýkrát."},
    {"CsvMatrixRowWithoutName", GraphFormat::Csv, "csv", ";a\n;1\n",
     "CSV: riadok 2: riadok matice nemá v prvej bunke názov vrchola."},
    {"CsvMatrixCellNotNumber", GraphFormat::Csv, "csv", ";a\na;x\n",
     "CSV: riadok 2: váha hrany „x“ nie je číslo."},
    {"CsvWindows1250", GraphFormat::Csv, "csv", "a,b\n\x8Eilina,b\n",
     "CSV: riadok 2: text nie je v kódovaní UTF-8 (súbor ulož ako UTF-8)."},
    {"CsvNul", GraphFormat::Csv, "csv", std::string("a,b\nb,\0\n", 8),
     "CSV: riadok 2: obsahuje nulový bajt."},
    {"TsvWeightNotNumber", GraphFormat::Tsv, "tsv", "a\tb\tx\n",
     "TSV: riadok 1: váha hrany „x“ nie je číslo."},
    {"EdgeListWeightNotNumber", GraphFormat::EdgeList, "edgelist", "a b 1\nb c nan\n",
     "zoznamu hrán: riadok 2: váha hrany „nan“ nie je číslo."},
    {"EdgeListWeightTooLarge", GraphFormat::EdgeList, "ncol", "a b -3000000000\n",
     "zoznamu hrán: riadok 1: váha hrany má hodnotu -3000000000, ktorá nie je 32-bitové celé "
     "číslo (od -2147483648 do 2147483647)."},
    {"EdgeListDictUnclosed", GraphFormat::EdgeList, "edgelist", "a b {'weight': 3\n",
     "zoznamu hrán: riadok 1: údaje hrany v zložených zátvorkách nie sú slovník jazyka Python: "
     "hodnota nie je ukončená."},
    {"EdgeListDictKeyNotString", GraphFormat::EdgeList, "edgelist", "a b {weight: 3}\n",
     "zoznamu hrán: riadok 1: údaje hrany v zložených zátvorkách nie sú slovník jazyka Python: "
     "kľúč nie je reťazec v úvodzovkách."},
    {"EdgeListDictWeightText", GraphFormat::EdgeList, "edgelist", "a b {'weight': 'x'}\n",
     "zoznamu hrán: riadok 1: váha hrany „'x'“ nie je číslo."},
    {"EdgeListTextAfterDict", GraphFormat::EdgeList, "txt", "a b {} x\n",
     "zoznamu hrán: riadok 1: za údajmi hrany v zložených zátvorkách nasleduje text „x“."},
    {"TgfIdTwice", GraphFormat::Tgf, "tgf", "1 a\n1 b\n",
     "TGF: riadok 2: vrchol „1“ je v súbore druhýkrát."},
    {"TgfUnknownVertex", GraphFormat::Tgf, "tgf", "1 a\n#\n1 2\n",
     "TGF: riadok 3: hrana odkazuje na vrchol „2“, ktorý nie je medzi vrcholmi."},
    {"TgfEdgeWithOneEnd", GraphFormat::Tgf, "tgf", "1 a\n#\n\n1\n",
     "TGF: riadok 4: hrana „1“ nemá druhý vrchol."},
    {"TgfWeightTooLarge", GraphFormat::Tgf, "tgf", "1 a\n#\n1 1 2147483647.5\n",
     "TGF: riadok 3: váha hrany má hodnotu 2147483647.5, ktorá sa nezmestí do 32-bitového "
     "celého čísla (od -2147483648 do 2147483647)."},
};

INSTANTIATE_TEST_SUITE_P(LineFiles, ReadRefusal, ::testing::ValuesIn(lineReadCases),
                         [](const auto& param) { return std::string(param.param.label); });

// A vertex inside 32 bits but beyond what the drawing can draw is refused as the window
// refuses such a .dat file; one at the bound reads and draws.
struct UndrawableCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    // A whole file with one vertex whose x is 1073741823, the largest that is accepted.
    std::string atBound;
    // The same file with x one higher, 1073741824 or 2 to the power of 30. That is well within 32
    // bits, so the number itself is read and only the bound of the drawing can refuse it.
    std::string beyond;
};

void PrintTo(const UndrawableCase& c, std::ostream* out)
{
    *out << c.label;
}

class UndrawableRefusal : public TempFolderTest,
                          public ::testing::WithParamInterface<UndrawableCase>
{
};

// Reads both files of a pair. The accepted one shows that the refusal starts exactly one past the
// bound and is not caused by something else in the file.
TEST_P(UndrawableRefusal, beyondTheDrawingsBoundIsRefusedAtTheBoundItReads)
{
    const UndrawableCase& c = GetParam();
    const std::string good =
        zapis(std::string("good.") + c.extension, Bytes(c.atBound.begin(), c.atBound.end()));
    const auto graph = readGraph(good, c.format);
    // An assertion, because the next line follows the pointer to the first vertex.
    ASSERT_EQ(graph->PocetVrcholov, 1);
    // Ties the number in the table to the program's constant: if the bound changes, this fails
    // until the inputs and the message below are changed too.
    EXPECT_EQ(graph->Vrcholy->X, najvacsiaSuradnica);

    const std::string bad =
        zapis(std::string("bad.") + c.extension, Bytes(c.beyond.begin(), c.beyond.end()));
    try {
        readGraph(bad, c.format);
        ADD_FAILURE() << "read " << c.beyond;
    } catch (const FileError& e) {
        // The message is the same for all four formats and speaks of a file that cannot be loaded,
        // not of an invalid file of some format as in ReadRefusal. It shows the position after
        // reading; y is 0 so that DOT's turned axis makes no difference to it.
        EXPECT_EQ(e.what(), "Súbor „" + bad +
                                "“ sa nedá načítať: poloha vrchola 1 (1073741824, 0) je príliš "
                                "veľká na vykreslenie. Súradnice vrcholov môžu byť od "
                                "-1073741823 do 1073741823.");
    }
}

// Within each pair only the last digit of x differs, so nothing else can explain the different
// outcome. The DOT rows pin the position with "!", as the program's own files do.
const UndrawableCase undrawableCases[] = {
    {"Json", GraphFormat::Json, "json",
     R"({"nodes": [{"id": 1, "x": 1073741823, "y": 0}], "links": []})",
     R"({"nodes": [{"id": 1, "x": 1073741824, "y": 0}], "links": []})"},
    {"GraphML", GraphFormat::GraphML, "graphml",
     graphmlHead + R"(<node id="a"><data key="d0">1073741823</data><data key="d1">0</data>)" +
         "</node></graph></graphml>",
     graphmlHead + R"(<node id="a"><data key="d0">1073741824</data><data key="d1">0</data>)" +
         "</node></graph></graphml>"},
    {"Gexf", GraphFormat::Gexf, "gexf",
     R"(<gexf><graph><nodes><node id="a"><position x="1073741823" y="0"/></node></nodes>)"
     "</graph></gexf>",
     R"(<gexf><graph><nodes><node id="a"><position x="1073741824" y="0"/></node></nodes>)"
     "</graph></gexf>"},
    {"Dot", GraphFormat::Dot, "dot", R"(digraph { a [pos="1073741823,0!"] })",
     R"(digraph { a [pos="1073741824,0!"] })"},
};

// The suite runs once per format, named after the label, so one format's reader can fail without
// hiding the others.
INSTANTIATE_TEST_SUITE_P(Files, UndrawableRefusal, ::testing::ValuesIn(undrawableCases),
                         [](const auto& param) { return std::string(param.param.label); });

// cgraph keeps its parser's state between files: a refused file must not spoil the next one.
TEST_F(TempFolderTest, dotReadAfterASyntaxErrorWorks)
{
    // The second arrow stands where a node is expected, so the parser stops in the middle of a
    // statement with the graph still open.
    const std::string bad = "digraph { a -> -> }";
    const std::string good = R"(digraph { b [pos="3,-4"]; b -> b [label=2] })";
    // The refused file has to come first, in the same process, since the test is about what its
    // failure leaves behind for the next read.
    EXPECT_THROW(readGraph(zapis("bad.dot", Bytes(bad.begin(), bad.end())), GraphFormat::Dot),
                 FileError);
    const auto graph =
        readGraph(zapis("good.dot", Bytes(good.begin(), good.end())), GraphFormat::Dot);
    // Exactly one vertex, and it is b: the a of the refused file must not appear in this graph.
    ASSERT_EQ(graph->PocetVrcholov, 1);
    EXPECT_EQ(graph->Vrcholy->Nazov, "b");
    // The file says -4 and the vertex gets 4, because DOT's y axis points up and is turned on
    // reading.
    EXPECT_EQ(graph->Vrcholy->Y, 4);
}

// Nor does what followed a graph read: the next file's lines are counted from its own start.
TEST_F(TempFolderTest, dotSyntaxErrorAfterAReadNamesItsOwnLine)
{
    // The two line ends after the closing brace matter: they are what remains in the input once
    // the graph is complete, and if they or the lines before them were still counted, the next
    // file's error would get a number above 2.
    const std::string good = "digraph { b [pos=\"3,-4\"] }\n\n";
    const std::string bad = "digraph {\n a -> ;\n}";
    // The graph is not needed. The read only has to succeed, and an exception from it would end
    // the test as a failure.
    readGraph(zapis("good.dot", Bytes(good.begin(), good.end())), GraphFormat::Dot);
    const std::string path = zapis("bad.dot", Bytes(bad.begin(), bad.end()));
    // The error stands on the second line of its own file, and the message must give exactly that
    // number.
    try {
        readGraph(path, GraphFormat::Dot);
        ADD_FAILURE() << "read " << bad;
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), "Súbor „" + path +
                                "“ nie je platný súbor DOT: chyba syntaxe na riadku 2 pri „;“.");
    }
}
} // namespace
