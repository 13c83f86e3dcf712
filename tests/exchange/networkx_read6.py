"""Reads a graph6 or sparse6 file with networkx and prints its vertex count, then each edge as
"u v" (u <= v, positions from 0), sorted. Usage: networkx_read6.py FILE"""

import sys

import networkx


def main():
    path = sys.argv[1]
    graph = (networkx.read_sparse6 if path.endswith(".s6") else networkx.read_graph6)(path)
    print(graph.number_of_nodes())
    for u, v in sorted(tuple(sorted(e)) for e in graph.edges()):
        print(u, v)


if __name__ == "__main__":
    main()
