/*
 * Checks how a TGraf is saved with Uloz and loaded with Nacitaj, down to the bytes. Tests build a
 * graph with postav, or file content with le, vrcholBajty and hranaBajty, pass it through a
 * temporary folder and compare the outcome as plain values from obsah or as raw bytes. A file is a
 * 4-byte vertex count, the vertices, then edge records up to its end. A load either replaces the
 * graph and redraws once, or fails with a FileError and leaves graph, selection and picture as
 * they were; the canvas counts redraws to show which.
 */
#include "model/graph.h"

#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<unsigned char>;

// Counts whole-surface fills (one per redraw) and the texts drawn.
class CountingCanvas final : public StatefulCanvas
{
public:
    int redraws = 0;
    std::vector<std::string> texts;

    std::int32_t width() const override { return 640; }
    std::int32_t height() const override { return 480; }
    // A redraw fills its background once and draws lines and circles through other calls, so this
    // count is the number of redraws.
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++redraws; }
    void ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    // A string_view does not own its text, so a copy is kept for comparison after the redraw.
    void textOut(std::int32_t, std::int32_t, std::string_view t) override { texts.emplace_back(t); }
};

// A vertex as the file sees it: name, place and edges as (target position, weight).
struct Vrchol
{
    std::string nazov;
    std::int32_t x, y;
    std::vector<std::pair<std::int32_t, std::int32_t>> hrany;
    // Compares member by member, so the edges must match in number and order too.
    friend bool operator==(const Vrchol&, const Vrchol&) = default;
};

// Flattens the linked lists into values, so graphs held by different objects can be compared and a
// snapshot can be kept across a load. Target pointers become positions counted from 1, as in the
// file, which also keeps vertices with equal names apart.
std::vector<Vrchol> obsah(const TGraf& g)
{
    std::vector<Vrchol> out;
    // The lists end with a null link. Ako turns a link into the vertex or edge type and has to
    // pass null through for the loops to stop.
    for (TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        Vrchol r{v->Nazov, v->X, v->Y, {}};
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            r.hrany.emplace_back(g.IndexVrchola(Ako<TVrchol>(e->Ciel)), e->Ohodnotenie);
        out.push_back(r);
    }
    return out;
}

// All vertices go in before the first edge, because an edge may point to a vertex further on, as 1
// to 2 in the example graph. Nothing is drawn here, and the redraw counts in the tests rely on it.
void postav(TGraf& g, const std::vector<Vrchol>& vrcholy)
{
    for (const Vrchol& v : vrcholy)
        g.PridajVrchol(v.nazov, v.x, v.y);
    // The index i starts at 0 and positions at 1, hence i + 1 for the source; ciel is already a
    // position.
    for (std::size_t i = 0; i < vrcholy.size(); ++i)
        for (auto [ciel, w] : vrcholy[i].hrany)
            g.PridajHranu(g.DajVrchol(static_cast<std::int32_t>(i + 1)), g.DajVrchol(ciel), w);
}

// Four bytes, the lowest first: 10 gives 0A 00 00 00 and -1 gives FF FF FF FF.
Bytes le(std::int32_t v)
{
    // Made unsigned first, so the shifts of a negative value bring in zeros and its two's
    // complement bits come out unchanged.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
}

// The left side is taken by value, so in a chain such as le(1) + le(2) + le(3) the intermediate
// result is moved along instead of copied.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A vertex record is one length byte, the name with no terminator, then x and y.
Bytes vrcholBajty(const std::string& nazov, std::int32_t x, std::int32_t y)
{
    // The cast wraps above 255: a name of 256 bytes would be announced as 0. Callers must keep
    // names within 255 bytes.
    Bytes r{static_cast<unsigned char>(nazov.size())};
    r.insert(r.end(), nazov.begin(), nazov.end());
    return r + le(x) + le(y);
}

// An edge record has 12 bytes: the positions of source and target, counted from 1, and the weight.
Bytes hranaBajty(std::int32_t z, std::int32_t na, std::int32_t w)
{
    return le(z) + le(na) + le(w);
}

// Written out byte by byte, so the tests that use it do not depend on le and the helpers built on
// it.
const Bytes priklad37 = {0x02, 0x00, 0x00, 0x00, 0x01, 0x41, 0x0A, 0x00, 0x00, 0x00,
                         0x14, 0x00, 0x00, 0x00, 0x02, 0x42, 0x63, 0x1E, 0x00, 0x00,
                         0x00, 0x28, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,
                         0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};

// GoogleTest makes a new fixture object for each test, so the counts start at 0. As a member, the
// canvas also outlives the graphs that a test creates on it.
class GraphFile : public TempFolderTest
{
protected:
    CountingCanvas platno;
};

TEST_F(GraphFile, exampleGraphIsSavedAsTheThirtySevenBytes)
{
    TGraf g(&platno);
    // The size by hand: 4 for the count, 1 + 1 + 8 for A, 1 + 2 + 8 for Bc and 12 for the edge
    // make 37.
    postav(g, {{"A", 10, 20, {{2, 5}}}, {"Bc", 30, 40, {}}});
    g.Uloz(cesta("priklad.dat"));
    EXPECT_EQ(precitaj(cesta("priklad.dat")), priklad37);
    EXPECT_EQ(platno.redraws, 0) << "saving draws nothing";
}

TEST_F(GraphFile, exampleFileLoadsAndSavesBackIdentically)
{
    TGraf g(&platno);
    g.Nacitaj(zapis("priklad.dat", priklad37));
    EXPECT_EQ(obsah(g), (std::vector<Vrchol>{{"A", 10, 20, {{2, 5}}}, {"Bc", 30, 40, {}}}));
    EXPECT_EQ(g.PocetVrcholov, 2);
    // Saved under a second name, so the comparison cannot succeed by reading back the file that
    // was loaded.
    g.Uloz(cesta("znova.dat"));
    EXPECT_EQ(precitaj(cesta("znova.dat")), priklad37);
}

TEST_F(GraphFile, emptyGraphIsFourZeroBytesBothWays)
{
    TGraf prazdny(&platno);
    prazdny.Uloz(cesta("prazdny.dat"));
    EXPECT_EQ(precitaj(cesta("prazdny.dat")), (Bytes{0, 0, 0, 0}));

    TGraf g(&platno);
    // Starts with a vertex and a self-loop, so an empty result shows that the load removed what
    // was there before.
    postav(g, {{"X", 50, 50, {{1, 3}}}});
    const int pred = platno.redraws;
    g.Nacitaj(cesta("prazdny.dat"));
    EXPECT_TRUE(obsah(g).empty());
    EXPECT_EQ(g.PocetVrcholov, 0);
    EXPECT_EQ(platno.redraws, pred + 1) << "the surface is cleared";
}

TEST_F(GraphFile, roundTripKeepsEveryVertexAndEdgeInOrder)
{
    const std::string dlhy(255, 'n');
    // 255 bytes is the longest name the length byte can state, and 70000 needs more than 16 bits.
    // The smallest 32-bit value is written as -2147483647 - 1 because 2147483648 is too large for
    // an int. Some targets point forward and two vertices share a name, so edges can be restored
    // by position but not by name.
    const std::vector<Vrchol> graf = {
        {"Vrchol", 100, 200, {{3, 7}, {1, 2}, {3, 7}, {2, -4}}}, // self-loop, parallel edges
        {"", -5, 0, {}},                                         // empty name, no edges
        {"Vrchol", 300, 40, {{3, 0}, {1, 2147483647}}},          // repeated name
        {dlhy, 1, 2, {{2, -2147483647 - 1}}},
        {"Žltý kôň ďaleko", 70000, -70000, {{4, 9}}},
    };
    TGraf g(&platno);
    postav(g, graf);
    g.Uloz(cesta("graf.dat"));

    TGraf nacitany(&platno);
    nacitany.Nacitaj(cesta("graf.dat"));
    EXPECT_EQ(obsah(nacitany), graf);
    EXPECT_EQ(nacitany.PocetVrcholov, 5);

    nacitany.Uloz(cesta("znova.dat"));
    EXPECT_EQ(precitaj(cesta("znova.dat")), precitaj(cesta("graf.dat")));
}

TEST_F(GraphFile, edgeRecordsInAnyOrderAreAppendedToTheirSourcesInFileOrder)
{
    // The sources alternate 2, 1, 2, 1. U must end with the weights 5, 7 and V with 4, 6: records
    // need not be grouped by source, and the file's order holds within each one.
    const Bytes subor = le(2) + vrcholBajty("U", 1, 1) + vrcholBajty("V", 2, 2) +
                        hranaBajty(2, 1, 4) + hranaBajty(1, 2, 5) + hranaBajty(2, 2, 6) +
                        hranaBajty(1, 1, 7);
    TGraf g(&platno);
    g.Nacitaj(zapis("mix.dat", subor));
    EXPECT_EQ(obsah(g),
              (std::vector<Vrchol>{{"U", 1, 1, {{2, 5}, {1, 7}}}, {"V", 2, 2, {{1, 4}, {2, 6}}}}));
}

TEST_F(GraphFile, loadEndsSelectionAndDragKeepsNameDisplayAndRedraws)
{
    TGraf g(&platno);
    postav(g, {{"stary", 10, 10, {}}});
    // The selection points at a vertex of the old graph, which the load replaces, so keeping it
    // would leave it dangling.
    g.Oznaceny = g.Vrcholy;
    g.Tahanie = true;
    g.ZobrazNazvy = false; // as a square grid has it
    platno.texts.clear();
    g.Nacitaj(zapis("priklad.dat", priklad37));

    EXPECT_EQ(g.Oznaceny, nullptr);
    EXPECT_FALSE(g.Tahanie);
    EXPECT_FALSE(g.ZobrazNazvy);
    EXPECT_EQ(g.Platno, &platno);
    EXPECT_EQ(platno.redraws, 1);
    EXPECT_EQ(platno.texts, (std::vector<std::string>{"5"})) << "the weight only, no names";
}

TEST_F(GraphFile, slovakLettersAndBlanksInTheFileName)
{
    TGraf g(&platno);
    postav(g, {{"A", 10, 20, {{2, 5}}}, {"Bc", 30, 40, {}}});
    // The same path is used for saving, for reading the bytes and for loading, so the blanks and
    // the letters outside ASCII have to work in both directions.
    const std::string meno = cesta("môj graf č. 1.dat");
    g.Uloz(meno);
    EXPECT_EQ(precitaj(meno), priklad37);
    TGraf h(&platno);
    h.Nacitaj(meno);
    EXPECT_EQ(obsah(h), obsah(g));
}

TEST_F(GraphFile, nameOf256BytesFailsAndLeavesTheExistingFileAlone)
{
    const std::string stary = zapis("graf.dat", priklad37);
    TGraf g(&platno);
    // Vertex 2 has the longest name allowed, so the message must name vertex 3. Two sound vertices
    // stand before the bad one, and still nothing of them may reach the existing file.
    postav(
        g,
        {{"ok", 1, 1, {}}, {std::string(255, 'a'), 2, 2, {}}, {std::string(256, 'b'), 3, 3, {}}});
    try {
        g.Uloz(stary);
        FAIL() << "a 256-byte name was saved";
    } catch (const RangeError& e) {
        const std::string sprava = e.what();
        EXPECT_NE(sprava.find("vrchola 3"), std::string::npos) << sprava;
        EXPECT_NE(sprava.find("najviac 255 bajtov"), std::string::npos) << sprava;
    }
    EXPECT_EQ(precitaj(stary), priklad37);
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"})) << "no temporary file is left";
}

TEST_F(GraphFile, multiByteLettersCountAsBytesInTheNameLimit)
{
    std::string nazov;
    for (int i = 0; i < 128; ++i)
        nazov += "č"; // 2 bytes each: 256 bytes in 128 letters
    TGraf g(&platno);
    postav(g, {{nazov, 1, 1, {}}});
    // A limit counted in letters would let the 128 through; in bytes the name is one over what the
    // length byte can hold.
    EXPECT_THROW(g.Uloz(cesta("graf.dat")), RangeError);
    EXPECT_TRUE(subory().empty());
}

TEST_F(GraphFile, savingIntoAMissingFolderOrOverAFolderCannotCreateTheFile)
{
    TGraf g(&platno);
    fs::create_directory(folder / "priecinok.dat");
    // The first path fails because its parent folder does not exist, the second because a folder
    // already has that name.
    for (const std::string& meno : {cesta("chyba/graf.dat"), cesta("priecinok.dat")}) {
        try {
            g.Uloz(meno);
            // ADD_FAILURE does not leave the test, so the second path is tried as well.
            ADD_FAILURE() << "saved to " << meno;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + meno + "\"");
        }
    }
    EXPECT_EQ(subory(), (std::vector<std::string>{"priecinok.dat"}));
}

TEST_F(GraphFile, aFileThatCannotBeOpenedLeavesTheGraphAsItWas)
{
    TGraf g(&platno);
    postav(g, {{"A", 10, 20, {{1, 1}}}});
    g.Oznaceny = g.Vrcholy;
    // Kept to show that the vertex is the same object afterwards. Equal content could also come
    // from a rebuilt graph, where the old selection would point at nothing.
    TVrchol* povodny = g.Vrcholy;
    fs::create_directory(folder / "priecinok");
    for (const std::string& meno : {cesta("niet.dat"), cesta("priecinok")}) {
        try {
            g.Nacitaj(meno);
            ADD_FAILURE() << "loaded " << meno;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + meno + "\"");
        }
    }
    EXPECT_EQ(g.Vrcholy, povodny);
    EXPECT_EQ(g.Oznaceny, povodny);
    EXPECT_EQ(platno.redraws, 0);
}

TEST_F(GraphFile, coordinatesAtTheDrawableBoundLoadAndDrawWithEdgesInEveryDirection)
{
    // The corners, the middles of the sides and the centre of the square of drawable
    // coordinates, each with an edge to every vertex, itself included.
    std::vector<Vrchol> vrcholy;
    for (std::int32_t x : {najmensiaSuradnica, 0, najvacsiaSuradnica})
        for (std::int32_t y : {najmensiaSuradnica, 0, najvacsiaSuradnica})
            vrcholy.push_back({"V", x, y, {}});
    // Nine vertices with targets 1 to 9 make 81 edges, among them those between opposite corners,
    // which have the largest differences. The weight is the index of the source, so edges put on
    // the wrong vertex would show.
    for (std::size_t i = 0; i < vrcholy.size(); ++i)
        for (std::int32_t ciel = 1; ciel <= 9; ++ciel)
            vrcholy[i].hrany.emplace_back(ciel, static_cast<std::int32_t>(i));
    TGraf zdroj(&platno);
    postav(zdroj, vrcholy);
    const std::string meno = cesta("okraj.dat");
    zdroj.Uloz(meno);

    TGraf g(&platno);
    EXPECT_NO_THROW(g.Nacitaj(meno));
    EXPECT_EQ(obsah(g), vrcholy);
    EXPECT_EQ(platno.redraws, 1);
    // Selecting the vertices in turn sends the edges of each one through the red pass as well.
    for (TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        g.Oznaceny = v;
        EXPECT_NO_THROW(g.Kresli()) << "selected at (" << v->X << ", " << v->Y << ")";
    }

    // One pixel beyond the bound on both sides, an edge no longer fits the drawing.
    TGraf za(&platno);
    // Within the bound the largest difference is 2 * 1073741823 = 2147483646, which fits 32 bits.
    // One further out on both sides makes it 2 * 1073741824 = 2147483648, one too many. The graph
    // is built in memory, since a load would refuse these positions.
    postav(za, {{"L", najmensiaSuradnica - 1, 0, {{2, 1}}}, {"P", najvacsiaSuradnica + 1, 0, {}}});
    EXPECT_THROW(za.Kresli(), IntOverflowError);
}

struct Poskodeny
{
    const char* pripad;
    Bytes bajty;
    // Looked for anywhere in the message, so a case quotes just the part that identifies its
    // damage.
    const char* vSprave; // what the message must say about the damage
};

// GoogleTest prints the parameter with this operator when a case fails.
std::ostream& operator<<(std::ostream& out, const Poskodeny& p)
{
    return out << p.pripad;
}

class DamagedFile : public GraphFile, public ::testing::WithParamInterface<Poskodeny>
{
};

TEST_P(DamagedFile, isRefusedAndTheGraphStaysAsItWas)
{
    TGraf g(&platno);
    postav(g, {{"P", 10, 10, {{2, 3}}}, {"Q", 40, 40, {}}});
    // A successful load clears the selection and the drag, so both are set here to show that a
    // refused one changes neither. Names are turned off, unlike in a new graph, to catch a reset
    // to the default.
    g.Oznaceny = g.DajVrchol(2);
    g.Tahanie = true;
    g.ZobrazNazvy = false;
    // Addresses as well as content are kept, because the old vertices must stay in place and not
    // be rebuilt.
    const std::vector<TVrchol*> vrcholy = {g.DajVrchol(1), g.DajVrchol(2)};
    const auto pred = obsah(g);

    const std::string meno = zapis("poškodený graf.dat", GetParam().bajty);
    try {
        g.Nacitaj(meno);
        // Leaves the test at once, so the checks below run just after a refusal.
        FAIL() << "a damaged file was loaded";
    } catch (const FileError& e) {
        const std::string sprava = e.what();
        EXPECT_NE(sprava.find("„" + meno + "“"), std::string::npos) << sprava;
        EXPECT_NE(sprava.find(GetParam().vSprave), std::string::npos) << sprava;
    }
    EXPECT_EQ(obsah(g), pred);
    EXPECT_EQ(g.DajVrchol(1), vrcholy[0]);
    EXPECT_EQ(g.DajVrchol(2), vrcholy[1]);
    EXPECT_EQ(g.PocetVrcholov, 2);
    EXPECT_EQ(g.Oznaceny, vrcholy[1]);
    EXPECT_TRUE(g.Tahanie);
    EXPECT_FALSE(g.ZobrazNazvy);
    EXPECT_EQ(platno.redraws, 0) << "the old picture stays";
}

// With a single vertex, 1 is the one valid position for either end of an edge.
const Bytes jedenVrchol = le(1) + vrcholBajty("A", 10, 20);

// One vertex and `pocet` sound self-loops, so that damage can stand far into the edges.
Bytes sHranami(int pocet)
{
    // The loops go from 1 to 1 with the weights 0 to pocet - 1. A record that a case appends is
    // therefore edge pocet + 1: after sHranami(1000) the message speaks of edge 1001.
    Bytes b = jedenVrchol;
    for (int i = 0; i < pocet; ++i)
        b = b + hranaBajty(1, 1, i);
    return b;
}

// No edge count is stored, so a cut shows as a remainder below 12: 4 + 4 + 3 = 11 bytes in
// edgeOfElevenBytes. A count of 2147483647 with no data must still give the message about vertex
// 1; a memory error from reserving that much is not a FileError and would fail the case. The bound
// is 1073741823, so 1'073'741'824 and its negative are the first values refused. In
// farOnBothAxesWithAnEdge the edge is sound and the message names the vertex.
INSTANTIATE_TEST_SUITE_P(
    GraphFile, DamagedFile,
    ::testing::Values(
        Poskodeny{"emptyFile", {}, "kratší ako 4-bajtová hlavička"},
        Poskodeny{"headerOfThreeBytes", {1, 0, 0}, "kratší ako 4-bajtová hlavička"},
        Poskodeny{"negativeCount", le(-1) + hranaBajty(1, 1, 1), "záporný (-1)"},
        Poskodeny{"mostNegativeCount", le(-2147483647 - 1), "záporný (-2147483648)"},
        Poskodeny{"noNameLength", le(1), "vrchola 1 z 1 (chýba dĺžka jeho názvu)"},
        Poskodeny{"shortName", le(1) + Bytes{3, 'a', 'b'}, "vrchola 1 z 1 (jeho názov je neúplný)"},
        Poskodeny{"noX", le(1) + Bytes{1, 'a', 0x0A, 0}, "vrchola 1 z 1 (chýba jeho súradnica X)"},
        Poskodeny{"shortY", le(1) + Bytes{1, 'a'} + le(10) + Bytes{0x14, 0, 0},
                  "vrchola 1 z 1 (chýba jeho súradnica Y)"},
        Poskodeny{"secondVertexMissing", le(2) + vrcholBajty("A", 1, 1), "vrchola 2 z 2"},
        Poskodeny{"hugeCountNoData", le(2147483647), "vrchola 1 z 2147483647"},
        Poskodeny{"hugeCountOneVertex", le(2147483647) + vrcholBajty("A", 1, 1),
                  "vrchola 2 z 2147483647"},
        Poskodeny{"edgeOfOneByte", jedenVrchol + Bytes{1},
                  "hrany 1 (záznam hrany má 12 bajtov, zostáva 1)"},
        Poskodeny{"edgeOfElevenBytes",
                  jedenVrchol + hranaBajty(1, 1, 1) + le(1) + le(1) + Bytes{0, 0, 0},
                  "hrany 2 (záznam hrany má 12 bajtov, zostáva 11)"},
        Poskodeny{
            "sourceZero", jedenVrchol + hranaBajty(0, 1, 1),
            "hrana 1 odkazuje na zdrojový vrchol s pozíciou 0, ale vrcholy majú pozície od 1 do 1"},
        Poskodeny{"targetBeyondCount", jedenVrchol + hranaBajty(1, 1, 1) + hranaBajty(1, 2, 1),
                  "hrana 2 odkazuje na cieľový vrchol s pozíciou 2"},
        Poskodeny{"negativeTarget", jedenVrchol + hranaBajty(1, -1, 1),
                  "cieľový vrchol s pozíciou -1"},
        Poskodeny{"badPositionFarIn", sHranami(1000) + hranaBajty(1, 5, 1),
                  "hrana 1001 odkazuje na cieľový vrchol s pozíciou 5"},
        Poskodeny{"truncatedFarIn", sHranami(1000) + Bytes{1, 0, 0, 0, 1},
                  "hrany 1001 (záznam hrany má 12 bajtov, zostáva 5)"},
        // Edges are read in batches of 256: faults on both sides of a batch's end, and a bad
        // position before a cut record of the same batch, which is reported first.
        Poskodeny{"badPositionLastOfABatch", sHranami(255) + hranaBajty(1, 5, 1),
                  "hrana 256 odkazuje na cieľový vrchol s pozíciou 5"},
        Poskodeny{"badPositionFirstOfABatch", sHranami(256) + hranaBajty(7, 1, 1),
                  "hrana 257 odkazuje na zdrojový vrchol s pozíciou 7"},
        Poskodeny{"truncatedAfterWholeBatch", sHranami(256) + Bytes{1, 0, 0},
                  "hrany 257 (záznam hrany má 12 bajtov, zostáva 3)"},
        Poskodeny{"badPositionBeforeACut", sHranami(10) + hranaBajty(1, 5, 1) + Bytes{1},
                  "hrana 11 odkazuje na cieľový vrchol s pozíciou 5"},
        Poskodeny{"edgeWithoutVertices", le(0) + hranaBajty(1, 1, 1), "súbor nemá žiadne vrcholy"},
        // Sound files with a vertex the drawing cannot always draw.
        Poskodeny{"xAtTheTopOfTheRange", le(1) + vrcholBajty("A", INT32_MAX, 20),
                  "poloha vrchola 1 (2147483647, 20) je príliš veľká na vykreslenie. Súradnice "
                  "vrcholov môžu byť od -1073741823 do 1073741823."},
        Poskodeny{"xJustAboveTheBound",
                  le(2) + vrcholBajty("A", 1, 1) + vrcholBajty("B", 1'073'741'824, 0),
                  "poloha vrchola 2 (1073741824, 0) je príliš veľká"},
        Poskodeny{"yJustBelowTheBound", le(1) + vrcholBajty("A", 0, -1'073'741'824),
                  "poloha vrchola 1 (0, -1073741824) je príliš veľká"},
        Poskodeny{"farOnBothAxesWithAnEdge",
                  le(1) + vrcholBajty("A", -1'600'000'000, INT32_MIN) + hranaBajty(1, 1, 1),
                  "poloha vrchola 1 (-1600000000, -2147483648) je príliš veľká"}),
    [](const auto& pripad) { return std::string(pripad.param.pripad); });
} // namespace
