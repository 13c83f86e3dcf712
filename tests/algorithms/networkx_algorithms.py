"""Prints what networkx finds in a graph, for the algorithms' tests to compare with ours.
Usage: networkx_algorithms.py GRAPH START SINK

GRAPH holds the vertex count, then one "source target weight" line per edge in file order,
vertices numbered from 0. Prints one line per result, a name and its values; "-" stands for
an unreachable vertex, "none" for a result that does not exist (a negative cycle, a negative
capacity, a sink that is the start)."""

import sys

import networkx as nx


def read(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    graph = nx.MultiDiGraph()  # keeps each vertex's edges in the order they were added
    graph.add_nodes_from(range(int(lines[0])))
    for line in filter(None, lines[1:]):
        s, t, w = (int(v) for v in line.split())
        graph.add_edge(s, t, weight=w)
    return graph


def show(name, values):
    print(name, *("-" if v is None else int(v) for v in values))


def lightest(graph, directed):
    simple = nx.DiGraph() if directed else nx.Graph()
    simple.add_nodes_from(graph)
    for s, t, w in graph.edges(data="weight"):
        if s != t and (not simple.has_edge(s, t) or w < simple[s][t]["weight"]):
            simple.add_edge(s, t, weight=w)
    return simple


def main(path, start, sink):
    g = read(path)
    levels = nx.single_source_shortest_path_length(g, start)
    show("bfs_level", (levels.get(v) for v in g))
    show("bfs_order", [start] + [v for _, v in nx.bfs_edges(g, start)])
    show("bfs_parent", (dict((v, u) for u, v in nx.bfs_edges(g, start)).get(v, -1) for v in g))
    show("dfs_pre", nx.dfs_preorder_nodes(g, start))
    show("dfs_post", nx.dfs_postorder_nodes(g, start))
    show("forest_pre", nx.dfs_preorder_nodes(g))
    show("forest_post", nx.dfs_postorder_nodes(g))

    weights = [w for _, _, w in g.edges(data="weight")]
    if min(weights, default=0) >= 0:
        d = nx.single_source_dijkstra_path_length(g, start)
        show("dijkstra", (d.get(v) for v in g))
    else:
        print("dijkstra none")
    # networkx stumbles on loops of a multigraph here: the lightest edge of each pair does
    # for shortest paths, and a negative loop is a negative cycle.
    simple = lightest(g, True)
    negative_loops = {s for s, t, w in g.edges(data="weight") if s == t and w < 0}
    reached = nx.descendants(g, start) | {start}
    try:
        if negative_loops & reached:
            raise nx.NetworkXUnbounded
        d = nx.single_source_bellman_ford_path_length(simple.subgraph(reached), start)
        show("bellman_ford", (d.get(v) for v in g))
    except nx.NetworkXUnbounded:
        print("bellman_ford none")
    if negative_loops or nx.negative_edge_cycle(simple.copy()):
        print("floyd_warshall none")
    else:
        d = nx.floyd_warshall(simple)
        show("floyd_warshall", (d[i][j] if d[i][j] != float("inf") else None for i in g for j in g))

    components = sorted(sorted(c) for c in nx.strongly_connected_components(g))
    print("strong", " ".join(",".join(map(str, c)) for c in components))
    show("weak", [nx.number_weakly_connected_components(g)])
    if nx.is_directed_acyclic_graph(g):
        show("topological", nx.lexicographical_topological_sort(g))
    else:
        print("topological none")
    forest = nx.minimum_spanning_tree(lightest(g, False), algorithm="kruskal")
    show("forest_weight", [forest.size(weight="weight")])
    if min(weights, default=0) >= 0 and sink != start:
        for s, t in simple.edges:  # parallel edges' capacities add up
            simple[s][t]["weight"] = sum(e["weight"] for e in g[s][t].values())
        show("max_flow", [nx.maximum_flow_value(simple, start, sink, capacity="weight")])
    else:
        print("max_flow none")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
