// Pajek's .net as Pajek, networkx and igraph write it and hands may: labels quoted or bare,
// positions in the 0..1 frame, arcs and edges in any number of sections, their lists, the
// matrix; what we write comes back byte for byte; the faults are refused with the file, the
// line and the fault.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {
// One file's text and what reading it must give. The cases fill the fields by position, so the
// order of fields matters, and counts left out at the end are 0.
struct PajekCase
{
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* label;
    std::string content;
    SampleGraph expected; // vertices without a position at (0, 0)
    // One entry for each vertex, also when all have a position.
    std::vector<bool> placed;
    std::int64_t undirectedEdges = 0;
    std::int64_t roundedWeights = 0;
    // Networks after the first one, which the reader leaves out and counts.
    std::int64_t leftGraphs = 0;
};

void PrintTo(const PajekCase& c, std::ostream* out)
{
    *out << c.label;
}

class PajekRead : public TempFolderTest, public ::testing::WithParamInterface<PajekCase>
{
};

// Vertices without a position are left at (0, 0): what the file says, not a layout.
TEST_P(PajekRead, readsTheGraph)
{
    const PajekCase& c = GetParam();
    ReadOptions left;
    // With the layout on, vertices without a position would get computed ones and the expected (0,
    // 0) would not hold.
    left.layOut = false;
    ReadReport report;
    const auto graph = readGraph(zapis("in.net", Bytes(c.content.begin(), c.content.end())),
                                 GraphFormat::Pajek, &report, left);
    EXPECT_EQ(describe(*graph), c.expected);
    // The report leaves its list empty when every vertex has a position, so a case with nothing
    // but true expects an empty vector, not its own list.
    const bool allPlaced = std::find(c.placed.begin(), c.placed.end(), false) == c.placed.end();
    EXPECT_EQ(report.placed, allPlaced ? std::vector<bool>() : c.placed);
    // Counts edges as the file has them, not as the graph does: in ArcsAndEdgesRepeated "1 2 2.5"
    // becomes two edges of weight 3 and the loop "3 3 7" stays one, yet the count is 2.
    EXPECT_EQ(report.undirectedEdges, c.undirectedEdges);
    // Halves round up here: 2.5 is read as 3 and, in the matrix, 1.5 as 2, each counted once.
    // Whole weights written with a fraction, such as 1.0, are not counted.
    EXPECT_EQ(report.roundedWeights, c.roundedWeights);
    EXPECT_EQ(report.leftGraphs, c.leftGraphs);
}

// The frame's corners are the corners of the box the vertex centres take on the 706×493
// surface, y turned: (0, 0) is (10, 482) and (1, 1) is (695, 10).
const PajekCase pajekCases[] = {
    {"LabelsPositionsAndAttributes",
     "% written by hand\n*Network Mesto\n*vertices 5\n1 \"Žilina a okolie\" 0 0 0.5 box ic "
     "Red\n2 Nitra 1 1\n  3\t\"úvodzovka \\\" lomka \\\\ a \\x\" 0.5 0.25\n5 \"\"\n"
     "*ARCS\n1 2 3 c Blue\n\n2 3\n% koniec\n",
     {{"Žilina a okolie", 10, 482, {{2, 3}}},
      {"Nitra", 695, 10, {{3, 1}}},
      {"úvodzovka \" lomka \\ a \\x", 353, 364, {}},
      {"4", 0, 0, {}},
      {"", 0, 0, {}}},
     {true, true, true, false, false}},
    // Both kinds, each more than once; a weight with a fraction rounded; a letter starts the
    // attributes of an edge without a weight; a loop without a direction stays one edge.
    {"ArcsAndEdgesRepeated",
     "*Vertices 3\n*Edges\n1 2 2.5\n*Arcs\n2 3 -4 w 2\n*edges\n3 3 7\n*Arcs :2 \"druhý\"\n"
     "3 1 c Red\n",
     {{"1", 0, 0, {{2, 3}}}, {"2", 0, 0, {{1, 3}, {3, -4}}}, {"3", 0, 0, {{3, 7}, {1, 1}}}},
     {false, false, false},
     2,
     1},
    {"Lists",
     "*Vertices 4\n*Arcslist\n1 2 3\n*Edgeslist\n4 1\n",
     {{"1", 0, 0, {{2, 1}, {3, 1}, {4, 1}}},
      {"2", 0, 0, {}},
      {"3", 0, 0, {}},
      {"4", 0, 0, {{1, 1}}}},
     {false, false, false, false},
     1},
    {"Matrix",
     "*Vertices 3\n*Matrix\n0 2 0\n0 0 1.5\n-1 0 0.0\n",
     {{"1", 0, 0, {{2, 2}}}, {"2", 0, 0, {{3, 2}}}, {"3", 0, 0, {{1, -1}}}},
     {false, false, false},
     0,
     1},
    // Two modes: rows are the first group's vertices, columns the others.
    {"TwoModeMatrix",
     "*Vertices 5 2\n*Matrix\n1 0 3\n0 2 0\n",
     {{"1", 0, 0, {{3, 1}, {5, 3}}},
      {"2", 0, 0, {{4, 2}}},
      {"3", 0, 0, {}},
      {"4", 0, 0, {}},
      {"5", 0, 0, {}}},
     {false, false, false, false, false}},
    // networkx's "0.0 0.0" for every vertex is no layout.
    {"OnePointIsNoLayout",
     "*vertices 2\n1 a 0.0 0.0 ellipse\n2 \"b c\" 0.0 0.0 ellipse\n*arcs\n1 2 1.0\n",
     {{"a", 0, 0, {{2, 1}}}, {"b c", 0, 0, {}}},
     {false, false}},
    {"LaterNetworksLeftOut",
     "*Network a\n*Vertices 1\n1 x 0.5 0.5\n*Network b\n*Vertices 2\n*Arcs\n1 2\n*Network c\n",
     {{"x", 353, 246, {}}},
     {true},
     0,
     0,
     2},
};

INSTANTIATE_TEST_SUITE_P(Files, PajekRead, ::testing::ValuesIn(pajekCases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(TempFolderTest, pajekVerticesWithoutPositionAreLaidOutAroundThePlacedOnes)
{
    // Vertex 2 is listed without coordinates and vertex 3 is not listed at all; both count as
    // having no position.
    const std::string text = "*Vertices 3\n1 a 0.2 0.8\n2 b\n*Edges\n1 2\n2 3\n";
    ReadReport report;
    const auto graph =
        readGraph(zapis("in.net", Bytes(text.begin(), text.end())), GraphFormat::Pajek, &report);
    const SampleGraph found = describe(*graph);
    // Stops here on a wrong size, as the lines below index three vertices.
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(report.computedPositions, 2);
    // The placed vertex must stay where the file puts it. The frame is 685 wide and 472 high, so x
    // is 10 + 0.2 · 685 = 147 and y is 482 − 0.8 · 472 = 104.4, rounded to 104.
    EXPECT_EQ(std::pair(found[0].x, found[0].y), std::pair(147, 104));
    // The two computed positions must not fall on one spot; where exactly they lie is left open.
    EXPECT_NE(std::pair(found[1].x, found[1].y), std::pair(found[2].x, found[2].y));
}

// A text the reader must refuse, with the fault it must name.
struct PajekRefusal
{
    const char* label;
    std::string content;
    std::string fault; // after "Súbor „…“ nie je platný súbor Pajek: "
};

void PrintTo(const PajekRefusal& c, std::ostream* out)
{
    *out << c.label;
}

class PajekRefused : public TempFolderTest, public ::testing::WithParamInterface<PajekRefusal>
{
};

TEST_P(PajekRefused, namesTheFileTheLineAndTheFault)
{
    const PajekRefusal& c = GetParam();
    const std::string path = zapis("in.net", Bytes(c.content.begin(), c.content.end()));
    try {
        readGraph(path, GraphFormat::Pajek);
        // Reached only when the reader accepts the text. An exception of another type is not
        // caught here and fails the test too.
        ADD_FAILURE() << "read " << c.content;
    } catch (const FileError& e) {
        // The whole message is compared, path included, so a change of wording in the reader has
        // to be made in the table as well.
        EXPECT_EQ(e.what(), "Súbor „" + path + "“ nie je platný súbor Pajek: " + c.fault);
    }
}

// Lines are counted from 1, comments included. A matrix with rows missing is reported at its
// "*Matrix" line, one with a bad row at that row. In YBeyond32Bits y is 482 + 10000000 · 472 =
// 4720000482, past the 32-bit limit. The text of MoreVerticesThanTheFileCanMention is 17 bytes
// long, the 17 in its message; 100100 − 17 leaves 100083 vertices unmentioned, over the 100000
// allowed.
const PajekRefusal pajekRefusals[] = {
    {"Empty", "", "neobsahuje zoznam vrcholov „*Vertices n“ (ani prázdny „*Vertices 0“)."},
    {"OnlyCommentsAndNetwork", "% a\n*Network x\n",
     "neobsahuje zoznam vrcholov „*Vertices n“ (ani prázdny „*Vertices 0“)."},
    {"LineBeforeVertices", "% a\n1 2\n",
     "riadok 2: riadok nepatrí do žiadnej časti súboru (čaká sa „*Vertices“)."},
    {"ArcsBeforeVertices", "*Network x\n*Arcs\n",
     "riadok 2: časť „*Arcs“ je pred zoznamom vrcholov „*Vertices“."},
    {"NoCount", "*Vertices\n", "riadok 1: za „*Vertices“ chýba počet vrcholov."},
    {"CountNotNumber", "*Vertices 2.5\n",
     "riadok 1: počet vrcholov „2.5“ nie je celé nezáporné číslo."},
    {"FirstModeTooLarge", "*Vertices 2 3\n",
     "riadok 1: prvá skupina má 3 vrcholy, viac ako je všetkých vrcholov (2)."},
    {"MoreVerticesThanTheFileCanMention", "*Vertices 100100\n",
     "riadok 1: „*Vertices“ udáva 100100 vrcholov, ale súbor ich môže spomenúť najviac 17; "
     "viac ako 100000 vrcholov, ktoré súbor nespomína, sa nenačíta (zabrali by neúmerne veľa "
     "pamäte)."},
    {"SecondVertices", "*Vertices 1\n*Vertices 1\n",
     "riadok 2: zoznam vrcholov „*Vertices“ je v súbore druhýkrát."},
    {"VertexOutOfRange", "*Vertices 2\n3 c\n", "riadok 2: vrchol 3 nie je medzi vrcholmi 1 až 2."},
    {"VertexTwice", "*Vertices 2\n1 a\n1 b\n",
     "riadok 3: vrchol 1 je v zozname vrcholov druhýkrát."},
    {"UnclosedLabel", "*Vertices 1\n1 \"abc \\\"\n",
     "riadok 2: názov vrcholu 1 sa nekončí úvodzovkou „\"“."},
    {"OnlyX", "*Vertices 1\n1 a 0.5 ellipse\n",
     "riadok 2: vrchol 1 má len súradnicu x, poloha potrebuje aj y."},
    {"YBeyond32Bits", "*Vertices 1\n1 a 0 -1e7\n",
     "riadok 2: súradnica y vrcholu 1 (-1e7) na ploche má hodnotu 4720000482, ktorá sa "
     "nezmestí do 32-bitového celého čísla (od -2147483648 do 2147483647)."},
    {"EdgeWithOneEnd", "*Vertices 2\n*Arcs\n1\n", "riadok 3: hrana „1“ nemá druhý vrchol."},
    {"EdgeEndNotANumber", "*Vertices 2\n*Edges\n1 b\n", "riadok 3: „b“ nie je číslo vrcholu."},
    {"WeightNotANumber", "*Vertices 2\n*Arcs\n1 2 -x\n", "riadok 3: váha hrany „-x“ nie je číslo."},
    {"ListEndOutOfRange", "*Vertices 2\n*Arcslist\n1 2 0\n",
     "riadok 3: vrchol 0 nie je medzi vrcholmi 1 až 2."},
    {"MatrixRowShort", "*Vertices 2\n*Matrix\n0 1\n0\n",
     "riadok 4: riadok matice má 1 číslo, čaká sa 2."},
    {"MatrixRowsMissing", "*Vertices 2\n*Matrix\n0 1\n*Arcs\n",
     "riadok 2: matica má len 1 riadok z 2."},
    {"MatrixRowsBeyond", "*Vertices 1\n*Matrix\n0\n1\n", "riadok 4: matica má viac riadkov ako 1."},
};

INSTANTIATE_TEST_SUITE_P(Files, PajekRefused, ::testing::ValuesIn(pajekRefusals),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(TempFolderTest, pajekIsWrittenWithQuotedLabelsAndFramePositions)
{
    NullCanvas canvas;
    TGraf graph(&canvas);
    // Two parallel edges with different weights, a loop of weight 0, and a name with quotes and a
    // backslash: each must reach the file, in this order.
    build(graph, {{"Žilina", 10, 482, {{2, 5}, {2, -3}}},
                  {"a \"b\" \\c", 695, 10, {{2, 0}}},
                  {"bez polohy", 0, 0, {}}});
    const std::string path = cesta("graph.net");
    // The last argument says which vertices have a position. The third does not, so its line ends
    // after the label, although the graph holds (0, 0) for it.
    writeGraph(graph, path, GraphFormat::Pajek, {true, true, false});
    const Bytes written = precitaj(path);
    // The first two vertices sit on opposite corners of the frame, so they come out as "0 0" and
    // "1 1". Quotes and backslashes in a label get a backslash before them, and edges are written
    // as arcs.
    EXPECT_EQ(std::string(written.begin(), written.end()),
              "*Vertices 3\n1 \"Žilina\" 0 0 ellipse\n2 \"a \\\"b\\\" \\\\c\" 1 1 ellipse\n"
              "3 \"bez polohy\"\n*Arcs\n1 2 5\n1 2 -3\n2 2 0\n");
}

TEST_F(TempFolderTest, pajekRefusesANameWithALineBreakBeforeWriting)
{
    NullCanvas canvas;
    TGraf graph(&canvas);
    // The first name is fine and the second is not, so the message must name vertex 2 and the
    // character found, U+000A.
    build(graph, {{"a", 10, 10, {}}, {"riadok\ndruhý", 20, 20, {}}});
    const std::string path = cesta("graph.net");
    try {
        writeGraph(graph, path, GraphFormat::Pajek);
        ADD_FAILURE() << "written";
    } catch (const RangeError& e) {
        // The message promises that nothing was written; the check after the block holds the
        // writer to it.
        EXPECT_EQ(e.what(), "Graf sa nedá uložiť do súboru „" + path +
                                "“: názov vrchola 2 obsahuje znak U+000A, ktorý formát Pajek "
                                "nedokáže zapísať. Nič sa nezapísalo.");
    }
    // The names must be checked before the file is opened, or an empty or half-written file would
    // be left behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Runs once for each sample graph, with a temporary folder for the three files.
class PajekRoundTrip : public TempFolderTest, public ::testing::WithParamInterface<NamedSample>
{
};

// .dat → .net → .dat gives the same bytes: the frame's fractions carry every whole position.
TEST_P(PajekRoundTrip, datThroughPajekGivesSameBytes)
{
    // Pajek has no line breaks in a label.
    const SampleGraph sample = withoutLineBreaks(GetParam().graph);
    NullCanvas canvas;
    TGraf original(&canvas);
    build(original, sample);
    const std::string start = cesta("start.dat");
    // The first .dat comes from the graph's own Uloz and the last from writeGraph, so the byte
    // comparison also requires the two to write alike.
    original.Uloz(start);
    const std::string middle = cesta("middle.net");
    writeGraph(*readGraph(start, GraphFormat::Dat), middle, GraphFormat::Pajek);
    // Read with the default options, so a position lost on the way would be replaced by a computed
    // one and show as a difference.
    const auto back = readGraph(middle, GraphFormat::Pajek);
    // Compared as a graph first: when the bytes differ too, this shows which vertex or edge
    // changed.
    EXPECT_EQ(describe(*back), sample);
    const std::string end = cesta("end.dat");
    writeGraph(*back, end, GraphFormat::Dat);
    // Fractions of the frame must be written finely enough to round back to the same whole
    // coordinates; a shift of one in x or y changes the bytes.
    EXPECT_EQ(precitaj(end), precitaj(start));
}

// Takes all the samples, TrickyNames too: quoted labels can carry blanks and empty names, and line
// breaks are removed in the test itself.
INSTANTIATE_TEST_SUITE_P(Samples, PajekRoundTrip, ::testing::ValuesIn(sampleGraphs()),
                         [](const auto& param) { return param.param.label; });
} // namespace
