"""Writes a graph of networkx's with networkx.node_link_data, and what reading it must give.
Usage: networkx_node_link.py karate|les_miserables|florentine|gnp|labelled FILE EXPECTED

EXPECTED holds "directed" or "undirected", the vertex count, then per vertex "x y name-in-hex"
(rounded) or "- - name-in-hex" when it has no position, then per edge as read "source target
weight" (positions from 1; an undirected edge both ways, a loop once; weights rounded)."""

import json
import sys

import networkx


def labelled():
    graph = networkx.DiGraph()
    graph.add_node("a", label="Žltý kôň", x=10.4, y=-20.6)
    graph.add_node("b", label="b", name="ignored", x=300, y=7)
    graph.add_node(3, name="tri", x=1e2, y=0.2)
    graph.add_edge("a", "b", weight=2.4)
    graph.add_edge("b", 3, weight=-3.6)
    graph.add_edge(3, 3)
    graph.add_edge(3, "a", weight=7)
    return graph


GRAPHS = {
    "karate": networkx.karate_club_graph,
    "les_miserables": networkx.les_miserables_graph,
    "florentine": networkx.florentine_families_graph,
    "gnp": lambda: networkx.gnp_random_graph(30, 0.2, seed=31),
    "labelled": labelled,
}


def main():
    kind, path, expected_path = sys.argv[1:4]
    graph = GRAPHS[kind]()
    with open(path, "w", encoding="utf-8") as f:
        json.dump(networkx.node_link_data(graph), f)

    position = {node: i + 1 for i, node in enumerate(graph.nodes)}
    lines = ["directed" if graph.is_directed() else "undirected", str(len(position))]
    for node, data in graph.nodes(data=True):
        name = str(data.get("label", data.get("name", node)))
        place = f"{round(data['x'])} {round(data['y'])}" if "x" in data else "- -"
        lines.append(f"{place} {name.encode('utf-8').hex()}")
    for source, target, weight in graph.edges(data="weight", default=1):
        s, t, w = position[source], position[target], round(weight)
        lines.append(f"{s} {t} {w}")
        if not graph.is_directed() and s != t:
            lines.append(f"{t} {s} {w}")
    with open(expected_path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
