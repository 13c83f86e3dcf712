/*
 * Splits a directed graph into strong components, counts its weak ones, and orders its vertices
 * topologically or extracts one cycle. The strong components come from one depth-first search that
 * closes a component when its earliest vertex is finished; the weak count comes from merging the
 * two ends of each edge in a union-find. The topological order repeatedly takes out a vertex with
 * no incoming edge left, and what cannot be taken out goes to the backward walk that finds the
 * cycle. An observer may be null and only listens: the results do not depend on it.
 */
#include "algorithms/components.h"

#include "platform/union_find.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace {
// Tarjan's algorithm with its own stack of frames instead of recursion.
class StrongComponents
{
public:
    StrongComponents(const AlgorithmGraph& graph, StepObserver* observer)
        : graph_(graph), observer_(observer), index_(slot(graph.vertexCount()), unvisited),
          low_(slot(graph.vertexCount()), 0), onStack_(slot(graph.vertexCount()), false)
    {
    }

    std::vector<std::vector<std::int32_t>> run()
    {
        for (std::int32_t v = 0; v < graph_.vertexCount(); ++v) {
            if (index_[slot(v)] == unvisited)
                searchFrom(v);
        }
        for (auto& component : components_)
            std::sort(component.begin(), component.end());
        // Each component has to be sorted first: components share no vertex, so comparing the
        // lists is then decided by their smallest vertices alone.
        std::sort(components_.begin(), components_.end());
        // The result is moved out and index_ stays filled, so an object serves for one run.
        return std::move(components_);
    }

private:
    static constexpr std::int32_t unvisited = -1;

    struct Frame
    {
        std::int32_t vertex;
        // The edges of u are numbered from firstEdge(u) up to, but not including, firstEdge(u +
        // 1). Keeping the position here lets a vertex resume after a child is finished.
        std::int32_t nextEdge;
    };

    void visit(std::int32_t v)
    {
        index_[slot(v)] = low_[slot(v)] = nextIndex_++;
        stack_.push_back(v);
        onStack_[slot(v)] = true;
        frames_.push_back({v, graph_.firstEdge(v)});
    }

    void searchFrom(std::int32_t root)
    {
        visit(root);
        // With edges 0→1, 1→0 and 1→2 the indices are 0, 1 and 2. The edge back to 0 lowers
        // low_[1] to 0. Vertex 2 keeps low 2 and is popped alone; vertex 1 has low 0 against index
        // 1 and stays; vertex 0 has low 0 and pops both 1 and 0.
        while (!frames_.empty()) {
            const std::int32_t u = frames_.back().vertex;
            if (frames_.back().nextEdge < graph_.firstEdge(u + 1)) {
                // The edge is counted as used before visit() puts a new frame on top, so this
                // frame later continues with the following one.
                const std::int32_t v = graph_.edge(frames_.back().nextEdge++).target;
                if (index_[slot(v)] == unvisited)
                    visit(v);
                else if (onStack_[slot(v)])
                    low_[slot(u)] = std::min(low_[slot(u)], index_[slot(v)]);
                continue;
            }
            // A finished vertex hands its low value to its parent here, as a return from recursion
            // would.
            frames_.pop_back();
            if (!frames_.empty()) {
                const std::int32_t parent = frames_.back().vertex;
                low_[slot(parent)] = std::min(low_[slot(parent)], low_[slot(u)]);
            }
            // Equality means nothing found below u reaches an earlier vertex still on stack_, so u
            // and all that lies above it form one component.
            if (low_[slot(u)] == index_[slot(u)])
                popComponent(u);
        }
    }

    void popComponent(std::int32_t root)
    {
        std::vector<std::int32_t>& component = components_.emplace_back();
        std::int32_t v = noVertex;
        do {
            v = stack_.back();
            stack_.pop_back();
            onStack_[slot(v)] = false;
            component.push_back(v);
        } while (v != root);
        // The observer gets the vertices in the order they were popped; run() sorts them only
        // later.
        if (observer_ != nullptr)
            observer_->componentFound(component);
    }

    const AlgorithmGraph& graph_;
    StepObserver* observer_;
    std::vector<std::int32_t> index_;
    std::vector<std::int32_t> low_;
    std::vector<bool> onStack_;
    std::vector<std::int32_t> stack_;
    std::vector<Frame> frames_;
    std::vector<std::vector<std::int32_t>> components_;
    std::int32_t nextIndex_ = 0;
};

// Among the vertices Kahn's algorithm left, each has an edge coming in from another left one:
// walking such edges backwards from any of them must come round to a vertex twice.
std::vector<std::int32_t> cycleAmong(const AlgorithmGraph& graph, const std::vector<bool>& left)
{
    const auto n = slot(graph.vertexCount());
    // The first edge in file order coming into each left vertex from a left vertex.
    std::vector<std::int32_t> from(n, noVertex);
    for (const AlgorithmEdge& e : graph.edges()) {
        if (left[slot(e.source)] && left[slot(e.target)] && from[slot(e.target)] == noVertex)
            from[slot(e.target)] = e.source;
    }
    constexpr std::int32_t notWalked = -1;
    std::vector<std::int32_t> placeInWalk(n, notWalked);
    std::vector<std::int32_t> walk;
    // At least one vertex must be left, otherwise v would be one past the last index.
    std::int32_t v =
        static_cast<std::int32_t>(std::find(left.begin(), left.end(), true) - left.begin());
    // If from gives 1←4, 4←2, 2←3 and 3←4, the walk is 1, 4, 2, 3 and comes back to 4, whose place
    // is 1. Vertex 1 only led in and is cut off; 4, 2, 3 reversed is 3, 2, 4, and rotated to its
    // smallest vertex 2, 4, 3.
    while (placeInWalk[slot(v)] == notWalked) {
        placeInWalk[slot(v)] = static_cast<std::int32_t>(walk.size());
        walk.push_back(v);
        v = from[slot(v)];
    }
    // The walk went against the edges: reversed, its end is the cycle in edge order.
    std::vector<std::int32_t> cycle(walk.begin() + placeInWalk[slot(v)], walk.end());
    std::reverse(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}
} // namespace

Components components(const AlgorithmGraph& graph, StepObserver* observer)
{
    Components result;
    result.strong = StrongComponents(graph, observer).run();
    UnionFind weak(graph.vertexCount());
    result.weakCount = graph.vertexCount();
    for (const AlgorithmEdge& e : graph.edges()) {
        if (weak.unite(e.source, e.target))
            --result.weakCount;
    }
    return result;
}

TopologicalResult topologicalOrder(const AlgorithmGraph& graph, StepObserver* observer)
{
    const auto n = slot(graph.vertexCount());
    std::vector<std::int32_t> edgesIn(n, 0);
    // Parallel edges are counted separately and taken off separately below, so their target
    // becomes ready only with the last of them. A vertex with a loop never gets to 0.
    for (const AlgorithmEdge& e : graph.edges())
        ++edgesIn[slot(e.target)];
    std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> ready;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        if (edgesIn[slot(v)] == 0)
            ready.push(v);
    }
    TopologicalResult result;
    result.order.reserve(n);
    std::vector<bool> left(n, true);
    while (!ready.empty()) {
        const std::int32_t u = ready.top();
        ready.pop();
        result.order.push_back(u);
        left[slot(u)] = false;
        if (observer != nullptr)
            observer->placed(u);
        for (const AlgorithmEdge& e : graph.outEdges(u)) {
            if (--edgesIn[slot(e.target)] == 0)
                ready.push(e.target);
            if (observer != nullptr)
                observer->edgesInLeft(e.target, edgesIn[slot(e.target)]);
        }
    }
    // Each vertex not placed still has an edge from another such vertex or from itself, which is
    // what cycleAmong() relies on. The partial order is dropped so that order and cycle are never
    // both filled.
    if (result.order.size() < n) {
        result.order.clear();
        result.cycle = cycleAmong(graph, left);
    }
    return result;
}
