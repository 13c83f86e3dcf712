#!/usr/bin/env python3
"""Reads one large graph as GraphML, node-link JSON, GML, Pajek, CSV and an edge list with
rhk31-graf and with networkx, side by side, and prints the time and peak memory of each and the ratio.

Usage: exchange_vs_networkx.py RHK31_GRAF [--vertices N] [--edges M] [--python PYTHON]
                                [--without-positions]
                                [--formats graphml,json,gml,pajek,csv,edgelist]

The graph (by default 100,000 vertices and 1,000,000 edges, made like the file benchmarks'
one: vertex i named "Vrchol<i>" at a random place, edges spread evenly over the sources with
random targets and weights 1 to 9) is written as .dat here and converted by rhk31-graf's own
writers ("preved"); with --without-positions the vertices' x and y are then taken out of the
files, as tools that save no layout write them. Ours is the whole `rhk31-graf info FILE`
process; networkx's is its read alone (networkx.read_graphml, networkx.node_link_graph of
json.load, networkx.read_gml, networkx.read_pajek, or networkx.read_edgelist into a MultiDiGraph: of the CSV with
its header line taken for a comment, of the edge list as it is), in a process of its own
started by PYTHON (default: python3); both peaks are the process's maximum resident memory as
/usr/bin/time reports it. --formats names the formats to compare (default all six)."""

import argparse
import os
import re
import random
import struct
import subprocess
import sys
import tempfile

# Run by PYTHON: reads the file, prints the seconds the read took.
NETWORKX_READ = r"""
import inspect, json, sys, time
import networkx
kind, path = sys.argv[1:3]
start, start_cpu = time.perf_counter(), time.process_time()
if kind == "graphml":
    graph = networkx.read_graphml(path)
elif kind == "csv":
    # Our CSV: the header "Source,Target,Weight,Type", then "source,target,weight,Directed".
    graph = networkx.read_edgelist(path, comments="Source", delimiter=",",
                                   create_using=networkx.MultiDiGraph,
                                   data=(("weight", int), ("type", str)))
elif kind == "edgelist":
    graph = networkx.read_edgelist(path, create_using=networkx.MultiDiGraph,
                                   data=(("weight", int),))
elif kind == "gml":
    graph = networkx.read_gml(path)
elif kind == "pajek":
    graph = networkx.read_pajek(path)
else:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    # networkx 3.4 and later look for "edges" unless told; older ones know only "links".
    if "edges" in inspect.signature(networkx.node_link_graph).parameters:
        graph = networkx.node_link_graph(data, edges="links")
    else:
        graph = networkx.node_link_graph(data)
seconds, cpu = time.perf_counter() - start, time.process_time() - start_cpu
print(seconds, cpu, graph.number_of_nodes(), graph.number_of_edges())
"""


# The formats whose extension is not their name.
EXTENSIONS = {"pajek": "net"}


def write_dat(path, vertices, edges, acyclic=False):
    """Random targets, weights 1 to 9; acyclic: every edge from a vertex to a later one."""
    rng = random.Random(31)
    with open(path, "wb") as out:
        out.write(struct.pack("<i", vertices))
        for i in range(1, vertices + 1):
            name = b"Vrchol%d" % i
            out.write(struct.pack("<B", len(name)) + name)
            out.write(struct.pack("<ii", rng.randint(10, 590), rng.randint(10, 590)))
        pack = struct.Struct("<iii").pack
        if acyclic:
            sources = sorted(rng.randint(1, vertices - 1) for _ in range(edges))
            triples = ((s, rng.randint(s + 1, vertices), rng.randint(1, 9)) for s in sources)
        else:
            triples = (
                (k * vertices // edges + 1, rng.randint(1, vertices), rng.randint(1, 9))
                for k in range(edges)
            )
        out.write(b"".join(pack(*t) for t in triples))


def timed(command):
    """Runs `command` under /usr/bin/time -v: (standard output, wall seconds, processor seconds,
    peak MB)."""
    run = subprocess.run(
        ["/usr/bin/time", "-v"] + command, capture_output=True, text=True, check=False
    )
    if run.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{run.stdout}{run.stderr}")
    wall = peak = None
    cpu = 0.0
    for line in run.stderr.splitlines():
        line = line.strip()
        if line.startswith(("User time", "System time")):
            cpu += float(line.rsplit(" ", 1)[1])
        elif line.startswith("Elapsed (wall clock) time"):
            clock = line.rsplit(" ", 1)[1].split(":")
            wall = sum(float(part) * 60**i for i, part in enumerate(reversed(clock)))
        elif line.startswith("Maximum resident set size"):
            peak = int(line.rsplit(" ", 1)[1]) / 1024
    return run.stdout, wall, cpu, peak


def drop_positions(path, kind):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if kind == "graphml":
        text = re.sub(r'<data key="[xy]">[^<]*</data>', "", text)
    elif kind == "gml":
        text = re.sub(r"\n    graphics \[\n      x -?\d+\n      y -?\d+\n    \]", "", text)
    else:
        text = re.sub(r',"x":-?\d+,"y":-?\d+', "", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("rhk31_graf")
    parser.add_argument("--vertices", type=int, default=100_000)
    parser.add_argument("--edges", type=int, default=1_000_000)
    parser.add_argument("--python", default="python3")
    parser.add_argument("--without-positions", action="store_true")
    parser.add_argument("--formats", default="graphml,json,gml,pajek,csv,edgelist")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="rhk31-vs-networkx-") as folder:
        dat = os.path.join(folder, "graph.dat")
        write_dat(dat, options.vertices, options.edges)
        without = ", without positions" if options.without_positions else ""
        print(f"{options.vertices} vertices, {options.edges} edges{without}")
        print(f"{'format':8} {'file MB':>7} {'ours s':>7} {'cpu s':>6} {'peak MB':>7}"
              f" {'networkx s':>10} {'cpu s':>6} {'peak MB':>7} {'ratio':>6} {'cpu ratio':>9}")
        for kind in options.formats.split(","):
            path = os.path.join(folder, "graph." + EXTENSIONS.get(kind, kind))
            subprocess.run([options.rhk31_graf, "preved", dat, path], check=True)
            if options.without_positions and kind in ("graphml", "json"):
                drop_positions(path, kind)
            _, ours, ours_cpu, ours_peak = timed([options.rhk31_graf, "info", path])
            out, _, _, theirs_peak = timed([options.python, "-c", NETWORKX_READ, kind, path])
            seconds, cpu, nodes, links = out.split()
            theirs, theirs_cpu = float(seconds), float(cpu)
            if (int(nodes), int(links)) != (options.vertices, options.edges):
                sys.exit(f"networkx read {nodes} vertices and {links} edges from {path}")
            size = os.path.getsize(path) / 2**20
            print(f"{kind:8} {size:7.0f} {ours:7.2f} {ours_cpu:6.2f} {ours_peak:7.0f}"
                  f" {theirs:10.2f} {theirs_cpu:6.2f} {theirs_peak:7.0f}"
                  f" {theirs / ours:5.1f}x {theirs_cpu / ours_cpu:8.1f}x")


if __name__ == "__main__":
    main()
