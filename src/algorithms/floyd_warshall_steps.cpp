#include "algorithms/floyd_warshall_steps.h"
#include "platform/slovak_count.h"

namespace {
std::vector<StepColumn> matrixColumns(std::int32_t n)
{
    std::vector<StepColumn> columns = {{"z \\ do", true}};
    for (std::int32_t j = 0; j < n; ++j)
        columns.push_back({std::to_string(j + 1), true});
    return columns;
}

// 0 on the diagonal, ∞ elsewhere: the edges come as the first step's changes. Nothing when
// the run is too long to record anyway: the matrix alone would be large.
std::vector<StepRow> matrixRows(std::int32_t n, bool recorded)
{
    std::vector<StepRow> rows;
    if (!recorded)
        return rows;
    for (std::int32_t i = 0; i < n; ++i) {
        // Each cell made once: GCC 12 at -O3 takes assigning a literal over a copied cell for
        // an overlapping copy (-Wrestrict), which the package build refuses.
        StepRow row;
        row.reserve(slot(n) + 1);
        row.push_back(std::to_string(i + 1));
        for (std::int32_t j = 0; j < n; ++j)
            row.emplace_back(j == i ? "0" : "∞");
        rows.push_back(std::move(row));
    }
    return rows;
}

// The start, a step for each intermediate vertex, the result.
bool fitsTheLimit(std::int32_t n, std::int64_t limit)
{
    return std::int64_t{n} + 2 <= limit;
}
} // namespace

FloydWarshallSteps::FloydWarshallSteps(const AlgorithmGraph& graph, std::vector<std::string> names,
                                       std::int64_t limit)
    : StepRecorder(
          graph, std::move(names),
          matrixColumns(fitsTheLimit(graph.vertexCount(), limit) ? graph.vertexCount() : 0),
          matrixRows(graph.vertexCount(), fitsTheLimit(graph.vertexCount(), limit)),
          "Na začiatku matica vzdialeností obsahuje ohodnotenia hrán (z rovnobežných "
          "najmenšie), na diagonále 0, inde ∞.",
          limit)
{
    if (!fitsTheLimit(graph.vertexCount(), limit))
        stopRecording();
}

void FloydWarshallSteps::pairImproved(std::int32_t from, std::int32_t to, std::int64_t distance)
{
    if (!recording())
        return;
    ++improved_;
    cell(from, to + 1, stepNumber(distance));
}

void FloydWarshallSteps::endIntermediate()
{
    if (intermediate_ < 0)
        return;
    say(improved_ == 0
            ? " Žiadnu vzdialenosť neskrátili."
            : " Skrátili " +
                  slovakCount(improved_, {"vzdialenosť", "vzdialenosti", "vzdialeností"}) + ".");
}

void FloydWarshallSteps::intermediate(std::int32_t k)
{
    endIntermediate();
    begin("Cesty cez vrchol " + vertexName(k) + ": pre každú dvojicu i, j porovnávame d(i, j) " +
          "s d(i, " + stepNumber(k + 1) + ") + d(" + stepNumber(k + 1) + ", j).");
    if (intermediate_ >= 0)
        vertex(intermediate_, VertexRole::Done);
    vertex(k, VertexRole::Current);
    intermediate_ = k;
    improved_ = 0;
}

void FloydWarshallSteps::finish(const AllPairsPaths& result)
{
    endIntermediate();
    if (result.negativeCycle) {
        begin("Na diagonále je záporné číslo: graf má záporný cyklus, matica nie je maticou "
              "najkratších ciest a výpočet sa tu zastavil.");
        for (std::int32_t v = 0; v < result.n; ++v) {
            const auto& d = result.distance[slot(v) * slot(result.n) + slot(v)];
            if (d && *d < 0)
                vertex(v, VertexRole::Cycle);
        }
        return;
    }
    begin("Všetky vrcholy boli medziľahlé: matica obsahuje najkratšie vzdialenosti.");
    if (intermediate_ >= 0)
        vertex(intermediate_, VertexRole::Done);
}
