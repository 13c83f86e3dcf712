// Layouts in unit coordinates, as networkx saves its layouts, keep their shape: fitted into
// the surface instead of rounded into a few points; integer layouts stay as they are; a fit
// asked for works from the file's unrounded values.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <tuple>
#include <utility>

namespace {
// Reads pairs until one fails to parse. A file that cannot be opened gives an empty vector, which
// the caller notices as a wrong number of vertices.
std::vector<std::pair<double, double>> readPositions(const std::string& path)
{
    std::vector<std::pair<double, double>> positions;
    std::ifstream in(path);
    for (double x, y; in >> x >> y;)
        positions.emplace_back(x, y);
    return positions;
}

// kind is at once the file's extension, the format argument handed to the Python script and the
// end of the test name.
struct LayoutFormat
{
    GraphFormat format;
    const char* kind;
};

void PrintTo(const LayoutFormat& f, std::ostream* out)
{
    *out << f.kind;
}

class NetworkxLayout : public TempFolderTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, LayoutFormat>>
{
};

TEST_P(NetworkxLayout, keepsItsShape)
{
    const auto& [layout, format] = GetParam();
    const std::string file = cesta(std::string("layout.") + format.kind);
    const std::string expectedFile = cesta("expected.txt");
    // One run of the script writes both the graph file and the plain list of its positions, so the
    // two describe the same layout. Later checks mean nothing if it failed, hence the ASSERT with
    // the tool's output.
    const ToolRun run = runTool({debianPython, testSourceFolder() + "/networkx_layouts.py", layout,
                                 format.kind, file, expectedFile});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto given = readPositions(expectedFile);

    ReadReport report;
    const SampleGraph read = describe(*readGraph(file, format.format, &report));
    // The loops below index both lists with the same i, so the sizes must agree first; vertex i is
    // taken to be line i of the expected file.
    ASSERT_EQ(read.size(), given.size());
    EXPECT_TRUE(report.fittedUnitLayout);
    EXPECT_EQ(report.computedPositions, 0);
    std::set<std::pair<double, double>> distinctGiven;
    std::set<std::pair<std::int32_t, std::int32_t>> distinctRead;
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_TRUE(read[i].x >= 0 && read[i].x <= sirkaPlochy && read[i].y >= 0 &&
                    read[i].y <= vyskaPlochy)
            << read[i].name << " at " << read[i].x << ", " << read[i].y;
        distinctGiven.insert(given[i]);
        distinctRead.emplace(read[i].x, read[i].y);
        // Each pair is visited in both orders, so testing only for "less than" is enough. Equality
        // is allowed because two close values may round to the same pixel on one axis: the order
        // may collapse there but not turn round.
        for (std::size_t j = 0; j < read.size(); ++j) {
            if (given[i].first < given[j].first) {
                EXPECT_LE(read[i].x, read[j].x) << read[i].name << " and " << read[j].name;
            }
            if (given[i].second < given[j].second) {
                EXPECT_LE(read[i].y, read[j].y) << read[i].name << " and " << read[j].name;
            }
        }
    }
    // The order checks alone would pass if all vertices landed on one point. Comparing the numbers
    // of distinct points rules that out, and sets allow for points that already coincide in the
    // given layout.
    EXPECT_EQ(distinctRead.size(), distinctGiven.size());
}

const LayoutFormat layoutFormats[] = {
    {GraphFormat::GraphML, "graphml"}, {GraphFormat::Gexf, "gexf"}, {GraphFormat::Json, "json"}};

INSTANTIATE_TEST_SUITE_P(TheirFiles, NetworkxLayout,
                         ::testing::Combine(::testing::Values("spring", "geometric"),
                                            ::testing::ValuesIn(layoutFormats)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param)) + "_" +
                                    std::get<1>(param.param).kind;
                         });

// Coordinates are passed as text so that they reach the file exactly as written: {"0.5", "1"}
// becomes "x": 0.5, "y": 1. The ids count from 0 and there are no edges.
std::string jsonWithPositions(const std::vector<std::pair<const char*, const char*>>& positions)
{
    std::string text = R"({"nodes": [)";
    for (std::size_t i = 0; i < positions.size(); ++i)
        text += std::string(i == 0 ? "" : ", ") + R"({"id": )" + std::to_string(i) + R"(, "x": )" +
                positions[i].first + R"(, "y": )" + positions[i].second + "}";
    return text + R"(], "links": []})";
}

// Only fractions spanning less than a few pixels are a unit layout; everything else is read
// as it is, rounded.
TEST_F(TempFolderTest, onlyUnitLayoutsAreFitted)
{
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> positions;
        bool fitted;
    };
    // The third case spans 3.25 in x and is left alone, while the fourth spans 0.25 by 1.25 and is
    // fitted. In the last, 0.001 is the sole fraction; without it the case would be whole numbers
    // like the first.
    const Case cases[] = {
        {{{"0", "0"}, {"1", "2"}, {"2", "1"}}, false},      // whole numbers, however close
        {{{"0.5", "0.5"}, {"0.5", "0.5"}}, false},          // one point: nothing to keep apart
        {{{"0.25", "0"}, {"3.5", "0"}}, false},             // wider than a unit layout
        {{{"0.25", "0.75"}, {"0.5", "-0.5"}}, true},        // a unit layout
        {{{"-1", "1"}, {"1", "-1"}, {"0.001", "0"}}, true}, // [-1, 1], one fraction
    };
    for (const Case& c : cases) {
        const std::string text = jsonWithPositions(c.positions);
        ReadReport report;
        const SampleGraph read = describe(*readGraph(
            zapis("g.json", Bytes(text.begin(), text.end())), GraphFormat::Json, &report));
        EXPECT_EQ(report.fittedUnitLayout, c.fitted) << text;
        // For a fitted layout only the flag is checked here; the comparison below holds just for
        // positions taken over as they are.
        if (c.fitted)
            continue;
        for (std::size_t i = 0; i < read.size(); ++i) {
            // lround takes halves away from zero, so 3.5 must be read as 4 and 0.5 as 1, while
            // 0.25 becomes 0.
            EXPECT_EQ(read[i].x, std::lround(std::stod(c.positions[i].first))) << text;
            EXPECT_EQ(read[i].y, std::lround(std::stod(c.positions[i].second))) << text;
        }
    }
}

// Fitting from the rounded values would move these: 0.4 and 0.6 round 1 pixel apart.
TEST_F(TempFolderTest, fitIntoASurfaceStartsFromTheUnroundedValues)
{
    // Rounded first, 0.4 and 0.6 would become 0 and 1, five times their real distance of 0.2, and
    // the fit would carry that error into the result.
    const std::vector<std::pair<const char*, const char*>> positions = {
        {"0.4", "10"}, {"0.6", "20.4"}, {"60.4", "0.6"}};
    const std::string text = jsonWithPositions(positions);
    const std::string file = zapis("g.json", Bytes(text.begin(), text.end()));
    ReadReport report;
    ReadOptions fitted;
    fitted.fitInto = std::pair(400, 300);
    const SampleGraph read = describe(*readGraph(file, GraphFormat::Json, &report, fitted));
    std::vector<double> points;
    // The points are laid flat as x, y, x, y, so vertex i has its x at 2 * i and its y at 2 * i +
    // 1.
    for (const auto& [x, y] : positions)
        points.insert(points.end(), {std::stod(x), std::stod(y)});
    // Changes the points in place. The expected values come from the same fitting function applied
    // to unrounded input, so this test checks what the reader feeds into the fit, not the fit's
    // own arithmetic.
    VlozDoPlochy(points, PlochaStredov(400, 300));
    ASSERT_EQ(read.size(), 3U);
    // Rounding comes last, once, after the fit.
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(std::pair(read[i].x, read[i].y),
                  std::pair(static_cast<std::int32_t>(std::lround(points[2 * i])),
                            static_cast<std::int32_t>(std::lround(points[2 * i + 1]))));
    EXPECT_FALSE(report.fittedUnitLayout); // the fit asked for replaces it
}
} // namespace
