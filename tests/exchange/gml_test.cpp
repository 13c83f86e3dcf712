// GML as the tools write it and hands may: character references, Latin-1, ids that are
// strings, edges before their nodes, names and positions where each tool keeps them, lists
// nested anywhere; and the faults, refused with the file, the line and the fault.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct GmlCase
{
    const char* label;
    std::string content;
    SampleGraph expected;
    bool undirected = false;
};

void PrintTo(const GmlCase& c, std::ostream* out)
{
    *out << c.label;
}

class GmlRead : public TempFolderTest, public ::testing::WithParamInterface<GmlCase>
{
};

TEST_P(GmlRead, readsTheGraph)
{
    const GmlCase& c = GetParam();
    ReadReport report;
    const auto graph = readGraph(zapis("in.gml", Bytes(c.content.begin(), c.content.end())),
                                 GraphFormat::Gml, &report);
    EXPECT_EQ(describe(*graph), c.expected);
    EXPECT_EQ(report.undirected, c.undirected);
    EXPECT_EQ(report.computedPositions, 0);
}

const GmlCase gmlCases[] = {
    // networkx writes every character outside ASCII and '&', '"' as a decimal reference;
    // HTML's hexadecimal and named ones read too, an unknown one stays as written, a NUL
    // or surrogate is U+FFFD (as networkx's own reading makes them).
    {"CharacterReferences",
     "graph [ directed 1 node [ id 0 label \"&#381;ilina &amp; &#x17E;&quot;&lt;&gt;&apos; "
     "&nbsp; &#0;&#xD800; &#10;\" x 1 y 2 ] ]",
     {{"Žilina & ž\"<>' &nbsp; \uFFFD\uFFFD \n", 1, 2, {}}}},
    // A string that is not UTF-8 is Latin-1, as GML's own definition has it.
    {"Latin1",
     "graph [ directed 1 node [ id 0 label \"\xBE"
     "alo\xE9\" x 1 y 2 ] ]",
     {{"¾aloé", 1, 2, {}}}},
    // Ids that are strings; an edge before the nodes it names; "weight" before "value".
    {"StringIdsEdgesFirst",
     "graph [ directed 1 edge [ source \"b\" target \"a\" value 9 weight 3 ] node [ id \"a\" "
     "x 0 y 0 ] node [ id \"b\" x 5 y 5 ] edge [ source \"a\" target \"b\" value 9 ] ]",
     {{"a", 0, 0, {{2, 9}}}, {"b", 5, 5, {{1, 3}}}}},
    // The name: "label", else "name", else the id; a number label is its text.
    {"NameFallbacks",
     "graph [ directed 1 node [ id 7 name \"meno\" label \"nápis\" x 0 y 0 ] node [ id 8 "
     "name \"meno\" x 0 y 0 ] node [ id 9 x 0 y 0 ] node [ id 10 label 2.50 x 0 y 0 ] ]",
     {{"nápis", 0, 0, {}}, {"meno", 0, 0, {}}, {"9", 0, 0, {}}, {"2.50", 0, 0, {}}}},
    // graphics' x and y before the node's own (igraph's); unknown keys, nested lists, comments,
    // "INF" and "NAN" where nothing reads them, a second graph are all passed over.
    {"SkippedParts",
     "# networkx\nCreator \"ja\" graph [\n directed 1 # comment\n style [ a [ b [ c \"]\" ] ] ]\n"
     " node [ id 0 x 100 y 100 graphics [ x 1.4 y -2.6 Line [ point [ x 9 y 9 ] ] ] "
     "w INF h -INF d NAN ]\n node [ id 1 x 7 y 8 node [ id 5 ] ]\n edge [ source 0 target 1 "
     "graphics [ x 3 ] ] ]\ngraph [ node [ id 0 ] ]",
     {{"0", 1, -3, {{2, 1}}}, {"1", 7, 8, {}}}},
    // Without "directed" GML's graph is undirected: each edge both ways, a loop once.
    {"UndirectedByDefault",
     "graph [ node [ id 0 x 0 y 0 ] node [ id 1 x 0 y 0 ] edge [ source 0 target 1 weight -2 ] "
     "edge [ source 1 target 1 ] ]",
     {{"0", 0, 0, {{2, -2}}}, {"1", 0, 0, {{1, -2}, {2, 1}}}},
     true},
};

INSTANTIATE_TEST_SUITE_P(Files, GmlRead, ::testing::ValuesIn(gmlCases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(TempFolderTest, gmlVerticesWithoutPositionAreLaidOutAndLaterGraphsCounted)
{
    const std::string text = "graph [ node [ id 0 ] node [ id 1 ] node [ id 2 graphics [ "
                             "fill \"#fff\" ] ] edge [ source 0 target 1 ] ]\ngraph [ ]\n";
    ReadReport report;
    const auto graph =
        readGraph(zapis("in.gml", Bytes(text.begin(), text.end())), GraphFormat::Gml, &report);
    const SampleGraph found = describe(*graph);
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(report.computedPositions, 3);
    EXPECT_EQ(report.leftGraphs, 1);
    EXPECT_NE(std::pair(found[0].x, found[0].y), std::pair(found[1].x, found[1].y));
}

struct GmlRefusal
{
    const char* label;
    std::string content;
    std::string fault; // after "Súbor „…“ nie je platný súbor GML: "
};

void PrintTo(const GmlRefusal& c, std::ostream* out)
{
    *out << c.label;
}

class GmlRefused : public TempFolderTest, public ::testing::WithParamInterface<GmlRefusal>
{
};

TEST_P(GmlRefused, namesTheFileTheLineAndTheFault)
{
    const GmlRefusal& c = GetParam();
    const std::string path = zapis("in.gml", Bytes(c.content.begin(), c.content.end()));
    try {
        readGraph(path, GraphFormat::Gml);
        ADD_FAILURE() << "read " << c.content;
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), "Súbor „" + path + "“ nie je platný súbor GML: " + c.fault);
    }
}

const std::string twoNodes = "node [ id 0 x 0 y 0 ]\nnode [ id 1 x 0 y 0 ]\n";

const GmlRefusal gmlRefusals[] = {
    {"Empty", "", "neobsahuje zoznam grafu „graph [ … ]“."},
    {"OnlyOtherLists", "Creator \"x\" graphs [ ]", "neobsahuje zoznam grafu „graph [ … ]“."},
    {"Unclosed", "graph [\n node [ id 0\n",
     "súbor sa končí skôr, ako sa uzavrel zoznam „node“ "
     "začatý na riadku 2 (chýba „]“)."},
    {"UnclosedSkipped", "graph [\n style [ a [\n",
     "súbor sa končí skôr, ako sa uzavrel zoznam „graph“ začatý na riadku 1 (chýba „]“)."},
    {"ExtraClose", "graph [ ]\n]", "na riadku 2 je „]“, ku ktorej nie je „[“."},
    {"UnclosedString", "graph [\n node [ id 0 label \"abc ] ]\n",
     "reťazec začatý na riadku 2 sa nekončí (chýba úvodzovka „\"“)."},
    {"ValueWithoutKey", "graph [\n directed 1\n 5 ]", "na riadku 3 je „5“ tam, kde sa čaká kľúč."},
    {"KeyWithoutValue", "graph [\n node [ id ] ]", "kľúč „id“ na riadku 2 nemá hodnotu."},
    {"NotANumber", "graph [\n\n w 12ab ]", "na riadku 3 je „12ab“, ktoré nie je číslo."},
    {"StrayCharacter", "graph [\n node [ id 0 label \"a\" ] ; ]",
     "na riadku 2 je znak „;“, ktorým sa nezačína kľúč, číslo, reťazec ani zoznam."},
    {"StrayByte", "graph [\n\xC5\xBD ]",
     "na riadku 2 je bajt 0xC5, ktorým sa nezačína kľúč, číslo, reťazec ani zoznam."},
    {"DirectedNotBoolean", "graph [\n directed 2 ]",
     "hodnota „directed“ (riadok 2) nie je 0 ani 1."},
    {"NoId", "graph [\n" + twoNodes + "node [ label \"x\" ] ]",
     "vrchol 3 (riadok 4) nemá identifikátor „id“."},
    {"IdFraction", "graph [\n node [ id 1.5 ] ]",
     "vrchol 1 (riadok 2) má identifikátor „id“ 1.5, ktorý nie je celé číslo ani reťazec."},
    {"DuplicateId", "graph [\n" + twoNodes + "node [ id 1 ] ]",
     "vrchol 3 (riadok 4) má rovnaký identifikátor „id“ ako niektorý vrchol pred ním."},
    {"OnlyX", "graph [\n node [ id 0 graphics [ x 5 ] ] ]",
     "vrchol 1 (riadok 2) má len jednu súradnicu („x“), poloha potrebuje obe."},
    {"XNotNumber", "graph [\n node [ id 0 x \"5\" y 0 ] ]",
     "vrchol 1 (riadok 2) má súradnicu x, ktorá nie je číslo („5“)."},
    {"YInfinite", "graph [\n node [ id 0 graphics [ x 0 y -INF ] ] ]",
     "vrchol 1 (riadok 2) má súradnicu y, ktorá má hodnotu -INF, ktorá nie je konečné číslo."},
    {"XBeyond32Bits", "graph [\n node [ id 0 x 3e9 y 0 ] ]",
     "vrchol 1 (riadok 2) má súradnicu x, ktorá má hodnotu 3e+09, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"NoTarget", "graph [\n" + twoNodes + "edge [ source 0 ] ]",
     "hrana 1 (riadok 4) nemá koniec „target“."},
    {"UnknownTarget",
     "graph [\n" + twoNodes +
         "edge [ source 0 target 1 ]\nedge [ source 0 "
         "target 2 ] ]",
     "hrana 2 (riadok 5) odkazuje („target“) na vrchol 2, ktorý nie je medzi vrcholmi."},
    {"UnknownSourceString", "graph [\n" + twoNodes + "edge [ source \"0\" target 1 ] ]",
     "hrana 1 (riadok 4) odkazuje („source“) na vrchol „0“, ktorý nie je medzi vrcholmi."},
    {"WeightNotNumber", "graph [\n" + twoNodes + "edge [ source 0 target 1 weight \"ťažká\" ] ]",
     "hrana 1 (riadok 4) má váhu, ktorá nie je číslo („ťažká“)."},
    {"WeightBeyond32Bits",
     "graph [\n" + twoNodes + "edge [ source 0 target 1 value -2147483649 ] ]",
     "hrana 1 (riadok 4) má váhu, ktorá má hodnotu -2147483649, ktorá sa nezmestí do "
     "32-bitového celého čísla (od -2147483648 do 2147483647)."},
};

INSTANTIATE_TEST_SUITE_P(Files, GmlRefused, ::testing::ValuesIn(gmlRefusals),
                         [](const auto& param) { return std::string(param.param.label); });
} // namespace
