"""Saves a networkx layout the way people save one: the positions as x and y of each node.
Usage: networkx_layouts.py spring|geometric graphml|gexf|json FILE EXPECTED

spring is the karate club graph's spring_layout (within [-1, 1]), geometric the positions of a
random geometric graph (within [0, 1]). EXPECTED holds per vertex, in the file's order, "x y"
as the file holds them (y turned for GEXF, whose axis points up, as our reader turns it)."""

import json
import sys

import networkx


def graph_and_positions(kind):
    if kind == "spring":
        graph = networkx.karate_club_graph()
        return graph, networkx.spring_layout(graph, seed=31)
    graph = networkx.random_geometric_graph(50, 0.2, seed=31)
    return graph, networkx.get_node_attributes(graph, "pos")


def main():
    kind, form, path, expected_path = sys.argv[1:5]
    graph, positions = graph_and_positions(kind)
    graph = networkx.Graph(graph.edges)  # only the structure: no other attribute in the file
    graph.add_nodes_from(positions)
    for node, (x, y) in positions.items():
        if form == "gexf":
            graph.nodes[node]["viz"] = {"position": {"x": float(x), "y": float(y), "z": 0.0}}
        else:
            graph.nodes[node]["x"] = float(x)
            graph.nodes[node]["y"] = float(y)
    if form == "graphml":
        networkx.write_graphml(graph, path)
    elif form == "gexf":
        networkx.write_gexf(graph, path)
    else:
        with open(path, "w", encoding="utf-8") as f:
            json.dump(networkx.node_link_data(graph), f)
    sign = -1 if form == "gexf" else 1
    with open(expected_path, "w", encoding="ascii") as f:
        for node in graph.nodes:
            x, y = positions[node]
            f.write(f"{float(x)!r} {sign * float(y)!r}\n")


if __name__ == "__main__":
    main()
