#!/usr/bin/env python3
"""Runs rhk31-graf's algorithms and networkx's on the same large node-link JSON file, side by
side, and prints the time and peak memory of each and the ratio.

Usage: algorithms_vs_networkx.py RHK31_GRAF [--vertices N] [--edges M] [--flow-vertices N]
                                 [--flow-edges M] [--python PYTHON]

The graphs are made as exchange_vs_networkx.py makes its one (random targets, weights 1 to 9)
and converted to JSON by rhk31-graf: by default 100,000 vertices and 1,000,000 edges for
dijkstra, komponenty and do-sirky, an acyclic one of the same size (every edge to a later
vertex) for topologicke, and 10,000 / 100,000 for tok from the first vertex to the last. Each
side is a whole process from the same file: ours `rhk31-graf spusti ...` printing its table,
networkx's reading the file, computing and printing its result, started by PYTHON (default:
python3). Peaks are the process's maximum resident memory as /usr/bin/time reports it."""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exchange_vs_networkx import timed, write_dat  # noqa: E402

# Run by PYTHON: reads the file, runs one algorithm, prints its result.
NETWORKX_RUN = r"""
import inspect, json, sys
import networkx
algorithm, path = sys.argv[1:3]
with open(path, encoding="utf-8") as f:
    data = json.load(f)
if "edges" in inspect.signature(networkx.node_link_graph).parameters:
    graph = networkx.node_link_graph(data, edges="links")
else:
    graph = networkx.node_link_graph(data)
first, last = 1, graph.number_of_nodes()
out = sys.stdout
if algorithm == "dijkstra":
    distance, paths = networkx.single_source_dijkstra(graph, first, weight="weight")
    for v in graph:
        out.write(f"{v} {distance.get(v)}\n")
elif algorithm == "komponenty":
    for c in networkx.strongly_connected_components(graph):
        out.write(" ".join(map(str, sorted(c))) + "\n")
elif algorithm == "do-sirky":
    for u, v in networkx.bfs_edges(graph, first):
        out.write(f"{u} {v}\n")
elif algorithm == "topologicke":
    out.write("\n".join(map(str, networkx.topological_sort(graph))) + "\n")
elif algorithm == "tok":
    # maximum_flow takes no multigraph: parallel edges become one of their summed capacity.
    simple = networkx.DiGraph()
    simple.add_nodes_from(graph)
    for u, v, w in graph.edges(data="weight"):
        if simple.has_edge(u, v):
            simple[u][v]["weight"] += w
        else:
            simple.add_edge(u, v, weight=w)
    value, flow = networkx.maximum_flow(simple, first, last, capacity="weight")
    out.write(f"{value}\n")
    for u, targets in flow.items():
        for v, f in targets.items():
            if f > 0:
                out.write(f"{u} {v} {f}\n")
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("rhk31_graf")
    parser.add_argument("--vertices", type=int, default=100_000)
    parser.add_argument("--edges", type=int, default=1_000_000)
    parser.add_argument("--flow-vertices", type=int, default=10_000)
    parser.add_argument("--flow-edges", type=int, default=100_000)
    parser.add_argument("--python", default="python3")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:

        def made(name, acyclic, vertices, edges):
            dat = os.path.join(folder, name + ".dat")
            json_file = os.path.join(folder, name + ".json")
            write_dat(dat, vertices, edges, acyclic)
            subprocess.run([args.rhk31_graf, "preved", dat, json_file], check=True)
            return json_file

        large = made("large", False, args.vertices, args.edges)
        acyclic = made("acyclic", True, args.vertices, args.edges)
        flow = made("flow", False, args.flow_vertices, args.flow_edges)
        script = os.path.join(folder, "networkx_run.py")
        with open(script, "w", encoding="utf-8") as f:
            f.write(NETWORKX_RUN)

        runs = [
            ("dijkstra", large, ["--od", "1"]),
            ("komponenty", large, []),
            ("do-sirky", large, ["--od", "1"]),
            ("topologicke", acyclic, []),
            ("tok", flow, ["--od", "1", "--do", str(args.flow_vertices)]),
        ]
        print(f"{'algorithm':12} {'rhk31-graf s':>12} {'MB':>6} {'networkx s':>11} {'MB':>6}"
              f" {'ratio':>6}")
        for algorithm, file, options in runs:
            _, ours, _, our_peak = timed([args.rhk31_graf, "spusti", algorithm, file] + options)
            _, theirs, _, their_peak = timed([args.python, script, algorithm, file])
            print(f"{algorithm:12} {ours:12.2f} {our_peak:6.0f} {theirs:11.2f}"
                  f" {their_peak:6.0f} {theirs / ours:6.1f}")


if __name__ == "__main__":
    main()
