/*
 * Runs breadth-first and depth-first search, each looking at a vertex's edges once and reporting
 * to the observer when there is one. breadthFirst keeps its whole state in the result it returns.
 * depthFirst drives one DepthFirstSearch, whose clock, stack and result last over all its
 * searchFrom calls, so times keep rising from one tree to the next. Taking the result must come
 * last, as it moves the vectors out.
 */
#include "algorithms/searches.h"

#include <utility>
#include <vector>

BreadthFirstResult breadthFirst(const AlgorithmGraph& graph, std::int32_t start,
                                StepObserver* observer)
{
    const auto n = slot(graph.vertexCount());
    BreadthFirstResult result;
    result.level.assign(n, -1);
    result.parent.assign(n, noVertex);
    result.order.reserve(n);
    result.order.push_back(start);
    // A level of 0 or more is also the mark of a reached vertex, so the start needs its level
    // before the loop: otherwise an edge back to it would queue it again.
    result.level[slot(start)] = 0;
    // The order is the queue itself: a vertex is appended when first reached.
    for (std::size_t head = 0; head < result.order.size(); ++head) {
        const std::int32_t u = result.order[head];
        if (observer != nullptr)
            observer->visiting(u);
        // The edges of u end where those of u + 1 begin, so firstEdge is also asked for
        // vertexCount() when u is the last vertex.
        for (std::int32_t e = graph.firstEdge(u); e < graph.firstEdge(u + 1); ++e) {
            const std::int32_t v = graph.edge(e).target;
            if (result.level[slot(v)] >= 0)
                continue;
            result.level[slot(v)] = result.level[slot(u)] + 1;
            result.parent[slot(v)] = u;
            result.order.push_back(v);
            if (observer != nullptr)
                observer->reached(e, result.level[slot(v)]);
        }
    }
    return result;
}

namespace {
// A vertex on the search's own stack and the next of its edges to examine.
struct Frame
{
    std::int32_t vertex;
    std::int32_t nextEdge;
};

// The two times tell a vertex's state: both 0 is untouched, only discovered set is on the stack,
// both set is done.
class DepthFirstSearch
{
public:
    DepthFirstSearch(const AlgorithmGraph& graph, StepObserver* observer)
        : graph_(graph), observer_(observer)
    {
        const auto n = slot(graph.vertexCount());
        result_.discovered.assign(n, 0);
        result_.finished.assign(n, 0);
        result_.parent.assign(n, noVertex);
        result_.edges.reserve(slot(graph.edgeCount()));
    }

    // The root must be undiscovered, or its times would be overwritten.
    void searchFrom(std::int32_t root)
    {
        discover(root);
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            const std::int32_t u = top.vertex;
            if (top.nextEdge == graph_.firstEdge(u + 1)) {
                result_.finished[slot(u)] = ++clock_;
                stack_.pop_back();
                if (observer_ != nullptr)
                    observer_->finished(u, clock_);
                continue;
            }
            // Advanced before v is pushed, so that u goes on with its following edge when it is on
            // top again.
            const std::int32_t e = top.nextEdge++;
            const std::int32_t v = graph_.edge(e).target;
            // Classified before discover() gives v a time: afterwards a tree edge would pass for a
            // back edge.
            result_.edges.push_back({e, kindOf(u, v)});
            if (observer_ != nullptr)
                observer_->examined(e, result_.edges.back().kind);
            if (result_.discovered[slot(v)] == 0) {
                result_.parent[slot(v)] = u;
                discover(v); // may move the stack: top is not used after this
            }
        }
    }

    bool discovered(std::int32_t v) const { return result_.discovered[slot(v)] != 0; }
    DepthFirstResult take() { return std::move(result_); }

private:
    void discover(std::int32_t v)
    {
        result_.discovered[slot(v)] = ++clock_;
        stack_.push_back({v, graph_.firstEdge(v)});
        if (observer_ != nullptr)
            observer_->discovered(v, clock_);
    }

    // Of an edge u->v when it is examined, u being on the stack.
    EdgeKind kindOf(std::int32_t u, std::int32_t v) const
    {
        if (result_.discovered[slot(v)] == 0)
            return EdgeKind::Tree;
        if (result_.finished[slot(v)] == 0)
            return EdgeKind::Back; // v is on the stack, u itself for a loop
        // With edges 0->1, 0->2, 2->1 the discovery times are 1, 2, 4; at 2->1 vertex 1 is
        // finished and 4 < 2 fails, so it is a cross edge.
        return result_.discovered[slot(u)] < result_.discovered[slot(v)] ? EdgeKind::Forward
                                                                         : EdgeKind::Cross;
    }

    const AlgorithmGraph& graph_;
    StepObserver* observer_;
    DepthFirstResult result_;
    std::vector<Frame> stack_;
    std::int32_t clock_ = 0;
};
} // namespace

DepthFirstResult depthFirst(const AlgorithmGraph& graph, std::optional<std::int32_t> start,
                            StepObserver* observer)
{
    DepthFirstSearch search(graph, observer);
    if (start) {
        search.searchFrom(*start);
    } else {
        for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
            if (!search.discovered(v))
                search.searchFrom(v);
        }
    }
    return search.take();
}
