"""Writes the karate club graph with one of networkx's JSON writers other than node_link_data.
Usage: networkx_shapes.py adjacency_data|cytoscape_data|tree_data FILE"""

import json
import sys

import networkx


def main():
    shape, path = sys.argv[1:3]
    if shape == "tree_data":
        graph = networkx.balanced_tree(2, 3, create_using=networkx.DiGraph)
        data = networkx.tree_data(graph, 0)
    else:
        data = getattr(networkx, shape)(networkx.karate_club_graph())
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)


if __name__ == "__main__":
    main()
