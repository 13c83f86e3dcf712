/*
 * Records breadth-first and depth-first searches as steps with Slovak text, a table with one row
 * per vertex, and marks on the graph. Both recorders are driven by the search's events and put
 * together the text of one step from several calls, so they depend on the order of those events.
 * The breadth-first one keeps a sentence open while a vertex is being visited; the depth-first one
 * remembers a tree edge until its target is discovered. Each finish() adds a summary and marks the
 * vertices never reached.
 */
#include "algorithms/search_steps.h"

#include <utility>

namespace {
// Both lists start at 2 because position and name take cells 0 and 1. Their order has to match the
// headings given in the constructors.
enum BreadthColumn { bVisit = 2, bLevel, bParent };
enum DepthColumn { dDiscovered = 2, dFinished, dParent };

const std::string unreachable = "nedosiahnuteľný";

// Position and name, then `more` cells of "–".
std::vector<StepRow> vertexRows(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                                std::size_t more)
{
    std::vector<StepRow> rows;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        StepRow row = {std::to_string(v + 1), names[slot(v)]};
        // The row must be as long as the headings: three extra columns make five cells. names
        // needs an entry for each vertex.
        row.resize(2 + more, noValue);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<StepColumn> vertexColumns(std::vector<StepColumn> more)
{
    more.insert(more.begin(), {{"vrchol", true}, {"názov", false}});
    return more;
}
} // namespace

const char* edgeKindName(EdgeKind kind)
{
    switch (kind) {
    case EdgeKind::Tree:
        return "stromová";
    case EdgeKind::Back:
        return "spätná";
    case EdgeKind::Forward:
        return "dopredná";
    case EdgeKind::Cross:
        return "priečna";
    }
    return "";
}

// names is used for two arguments of the base, whose evaluation order is not fixed, so it must not
// be moved into the first.
BreadthFirstSteps::BreadthFirstSteps(const AlgorithmGraph& graph,
                                     const std::vector<std::string>& names, std::int32_t start,
                                     std::int64_t limit)
    : StepRecorder(graph, names,
                   vertexColumns({{"návšteva", true}, {"úroveň", true}, {"rodič", true}}),
                   vertexRows(graph, names, 3), {}, limit)
{
    say("Začíname vo vrchole " + vertexName(start) +
        ": dostáva úroveň 0 a ako jediný čaká vo fronte.");
    // The start is filled in by hand: reached() describes a vertex by the edge leading to it, and
    // the start has none. Its parent cell therefore keeps the dash.
    cell(start, bVisit, "1");
    cell(start, bLevel, "0");
    vertex(start, VertexRole::Open);
    label(start, "ú=0");
}

// Closes the sentence that visiting() and reached() leave open. Clearing visiting_ makes a second
// call, or one before the first visit, add nothing.
void BreadthFirstSteps::endVisit()
{
    if (visiting_ && reachedNow_ == 0)
        say(" Žiadny nový vrchol neobjaví.");
    else if (visiting_)
        say(".");
    visiting_ = false;
}

void BreadthFirstSteps::visiting(std::int32_t u)
{
    // This has to precede begin(), or the end of the previous sentence would land in the new step.
    endVisit();
    begin("Z frontu vyberáme vrchol " + vertexName(u) + " (úroveň " + row(u)[bLevel] + ").");
    vertexThen(u, VertexRole::Current, VertexRole::Done);
    visiting_ = true;
    reachedNow_ = 0;
}

void BreadthFirstSteps::reached(std::int32_t e, std::int32_t level)
{
    if (!recording())
        return;
    const std::int32_t v = graph().edge(e).target;
    // The first vertex reached in a visit opens the sentence and later ones continue it after a
    // comma; the full stop is left to endVisit().
    say((reachedNow_++ == 0 ? " Objaví a do frontu zaradí vrchol " : ", vrchol ") + vertexName(v) +
        " na úrovni " + stepNumber(level));
    cell(v, bVisit, stepNumber(++visits_));
    cell(v, bLevel, stepNumber(level));
    cell(v, bParent, stepPosition(graph().edge(e).source));
    vertex(v, VertexRole::Open);
    label(v, "ú=" + stepNumber(level));
    edgeThen(e, EdgeRole::Examined, EdgeRole::Tree);
}

void BreadthFirstSteps::finish(const BreadthFirstResult& result)
{
    // No further visit comes to close the last one, so it is done here.
    endVisit();
    begin("Front je prázdny, prehľadávanie skončilo: navštívených vrcholov " +
          stepNumber(static_cast<std::int64_t>(result.order.size())) + " z " +
          stepNumber(graph().vertexCount()) + ".");
    for (std::int32_t v = 0; v < graph().vertexCount(); ++v) {
        if (result.level[slot(v)] < 0) {
            cell(v, bVisit, noValue);
            cell(v, bLevel, unreachable);
            vertex(v, VertexRole::Unreached);
        }
    }
}

DepthFirstSteps::DepthFirstSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                                 std::int64_t limit)
    : StepRecorder(graph, names,
                   vertexColumns({{"objavenie", true}, {"dokončenie", true}, {"rodič", true}}),
                   vertexRows(graph, names, 3),
                   "Na začiatku nie je objavený žiadny vrchol; hodiny ukazujú 0.", limit)
{
}

void DepthFirstSteps::discovered(std::int32_t v, std::int32_t time)
{
    // A tree edge examined just before has already begun the step, and the discovery is added to
    // it. Without one the vertex is the root of a new tree: it gets its own step and no parent.
    if (treeEdge_ < 0) {
        begin("Vrchol " + vertexName(v) +
              " ešte nie je objavený: začína sa z neho nový strom, "
              "objavený je v čase " +
              stepNumber(time) + ".");
    } else {
        say(" Vrchol " + vertexName(v) + " je objavený v čase " + stepNumber(time) + ".");
        cell(v, dParent, stepPosition(graph().edge(treeEdge_).source));
    }
    // Left set, it would make the next root look like a child of this edge's source.
    treeEdge_ = -1;
    cell(v, dDiscovered, stepNumber(time));
    vertexThen(v, VertexRole::Current, VertexRole::Open);
    label(v, stepNumber(time) + "/");
}

void DepthFirstSteps::examined(std::int32_t e, EdgeKind kind)
{
    const std::int32_t u = graph().edge(e).source;
    begin("Hrana " + edgeName(e) + " je " + edgeKindName(kind) + ".");
    vertexThen(u, VertexRole::Current, VertexRole::Open);
    edgeThen(e, EdgeRole::Examined, kind == EdgeKind::Tree ? EdgeRole::Tree : EdgeRole::Plain);
    if (kind == EdgeKind::Tree)
        treeEdge_ = e;
}

void DepthFirstSteps::finished(std::int32_t v, std::int32_t time)
{
    begin("Všetky hrany vrchola " + vertexName(v) + " sú preskúmané: je dokončený v čase " +
          stepNumber(time) + ".");
    cell(v, dFinished, stepNumber(time));
    vertexThen(v, VertexRole::Current, VertexRole::Done);
    // The discovery time is read back from the table: found at 2 and finished at 7, the label goes
    // from 2/ to 2/7.
    label(v, row(v)[dDiscovered] + "/" + stepNumber(time));
}

void DepthFirstSteps::finish(const DepthFirstResult& result)
{
    // The kind's numeric value is the index, so the kinds have to be numbered 0 to 3 in the order
    // of the text below: tree, back, forward, cross.
    std::int64_t kinds[4] = {};
    for (const ClassifiedEdge& c : result.edges)
        ++kinds[static_cast<int>(c.kind)];
    begin("Prehľadávanie skončilo. Hrany: stromové " + stepNumber(kinds[0]) + ", spätné " +
          stepNumber(kinds[1]) + ", dopredné " + stepNumber(kinds[2]) + ", priečne " +
          stepNumber(kinds[3]) + ".");
    for (std::int32_t v = 0; v < graph().vertexCount(); ++v) {
        // Time 0 stands for a vertex never discovered, so real discovery times have to start above
        // it.
        if (result.discovered[slot(v)] == 0) {
            cell(v, dDiscovered, unreachable);
            vertex(v, VertexRole::Unreached);
        }
    }
}
