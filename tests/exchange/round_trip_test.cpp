// Every format carries every sample graph exactly: .dat → format → .dat gives the same bytes.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {
// The extension is used three times: as the suffix of the intermediate file, as the start of the
// test name and as the text a failing case prints.
struct FormatCase
{
    GraphFormat format;
    const char* extension;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.extension;
}

const FormatCase formats[] = {{GraphFormat::Dat, "dat"},         {GraphFormat::Json, "json"},
                              {GraphFormat::GraphML, "graphml"}, {GraphFormat::Dot, "dot"},
                              {GraphFormat::Gexf, "gexf"},       {GraphFormat::Gml, "gml"}};

// TempFolderTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class RoundTrip : public TempFolderTest,
                  public ::testing::WithParamInterface<std::tuple<FormatCase, NamedSample>>
{
};

TEST_P(RoundTrip, datThroughFormatGivesSameBytes)
{
    const auto& [format, sample] = GetParam();
    NullCanvas canvas;
    TGraf original(&canvas);
    build(original, sample.graph);
    const std::string start = cesta("start.dat");
    // The reference bytes come from the graph's own Uloz, not from writeGraph, so the last
    // comparison also holds the .dat output of writeGraph to them.
    original.Uloz(start);

    const std::string middle = cesta(std::string("middle.") + format.extension);
    // Only the middle file links the two halves: the graph read from start.dat is a temporary that
    // is gone after this statement.
    writeGraph(*readGraph(start, GraphFormat::Dat), middle, format.format);
    const auto back = readGraph(middle, format.format);
    // Comparing the content first tells a loss inside the format from one in the final .dat write;
    // as an EXPECT it still lets the byte comparison run.
    EXPECT_EQ(describe(*back), sample.graph);
    const std::string end = cesta("end.dat");
    writeGraph(*back, end, GraphFormat::Dat);
    EXPECT_EQ(precitaj(end), precitaj(start));
}

INSTANTIATE_TEST_SUITE_P(AllFormats, RoundTrip,
                         ::testing::Combine(::testing::ValuesIn(formats),
                                            ::testing::ValuesIn(sampleGraphs())),
                         [](const auto& param) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // here for example dot_Empty, so a new extension or label must keep
                             // to that.
                             return std::string(std::get<0>(param.param).extension) + "_" +
                                    std::get<1>(param.param).label;
                         });

TEST(FormatFromFileName, extensionNamesTheFormat)
{
    EXPECT_EQ(formatFromFileName("graf.dat"), GraphFormat::Dat);
    // The dot in the folder b.c must not be taken for the start of the extension, and the case of
    // the letters does not matter.
    EXPECT_EQ(formatFromFileName("a/b.c/graf.DOT"), GraphFormat::Dot);
    EXPECT_EQ(formatFromFileName("graf.gv"), GraphFormat::Dot);
    EXPECT_EQ(formatFromFileName("graf.GraphML"), GraphFormat::GraphML);
    EXPECT_EQ(formatFromFileName("graf.tar.json"), GraphFormat::Json);
    EXPECT_EQ(formatFromFileName("graf.Gexf"), GraphFormat::Gexf);
    EXPECT_EQ(formatFromFileName("hrany.CSV"), GraphFormat::Csv);
    EXPECT_EQ(formatFromFileName("hrany.tsv"), GraphFormat::Tsv);
    EXPECT_EQ(formatFromFileName("hrany.edgelist"), GraphFormat::EdgeList);
    EXPECT_EQ(formatFromFileName("hrany.ncol"), GraphFormat::EdgeList);
    EXPECT_EQ(formatFromFileName("hrany.txt"), GraphFormat::EdgeList);
    EXPECT_EQ(formatFromFileName("graf.TGF"), GraphFormat::Tgf);
    EXPECT_EQ(formatFromFileName("graf.GML"), GraphFormat::Gml);
    EXPECT_EQ(formatFromFileName("graf.png"), std::nullopt);
    EXPECT_EQ(formatFromFileName("graf"), std::nullopt);
    // Without a dot the whole name is a stem, even when it spells a known extension.
    EXPECT_EQ(formatFromFileName("dat"), std::nullopt);
    EXPECT_EQ(formatFromFileName(".dat"), std::nullopt); // a hidden file without extension
    EXPECT_EQ(formatFromFileName("graf.dat/"), std::nullopt);
}

using ReadDat = TempFolderTest;

TEST_F(ReadDat, damagedFileGivesTheWindowsMessage)
{
    const std::string path = zapis("damaged.dat", {2, 0, 0, 0, 1, 'A'});
    NullCanvas canvas;
    std::string expected;
    try {
        // The expected text is whatever Nacitaj throws for the same file, so the test follows a
        // change of that message without being edited.
        TGraf(&canvas).Nacitaj(path);
    } catch (const FileError& e) {
        expected = e.what();
    }
    // If Nacitaj threw nothing, expected is still empty and there is no message to compare with,
    // so the test stops here.
    ASSERT_FALSE(expected.empty());
    try {
        readGraph(path, GraphFormat::Dat);
        ADD_FAILURE() << "read a damaged file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), expected);
    }
}
// A vertex without a position, read without laying it out, is written without one: each
// format read again has the same vertices placed, at the same places, and lays out nothing.
TEST_F(TempFolderTest, verticesWithoutPositionStayWithoutOneInEveryExchangeFormat)
{
    // The unplaced vertex stands between two placed ones, so flags shifted by one place or
    // reversed in meaning would not pass as {true, false, true}.
    const std::string text = R"({"nodes": [{"id": 0, "name": "a", "x": 5, "y": -6}, {"id": 1,)"
                             R"( "name": "b"}, {"id": 2, "name": "c", "x": 70, "y": 8}], "links":)"
                             R"( [{"source": 1, "target": 0, "weight": 3}]})";
    const std::string start = zapis("start.json", Bytes(text.begin(), text.end()));
    ReadOptions left;
    left.layOut = false;
    ReadReport first;
    const auto graph = readGraph(start, GraphFormat::Json, &first, left);
    ASSERT_EQ(first.placed, (std::vector<bool>{true, false, true}));
    for (const FormatCase& f : formats) {
        if (f.format == GraphFormat::Dat)
            continue;
        const std::string middle = cesta(std::string("middle.") + f.extension);
        // The graph holds an X and Y for b as well; first.placed is what tells the writer that
        // they are not a real position.
        writeGraph(*graph, middle, f.format, first.placed);
        ReadReport again;
        const SampleGraph back = describe(*readGraph(middle, f.format, &again, left));
        EXPECT_EQ(again.placed, first.placed) << f.extension;
        // This covers b's coordinates too: left without a layout, it must get the same values from
        // each format as it got from the JSON.
        EXPECT_EQ(back, describe(*graph)) << f.extension;
    }
}
} // namespace
