"""Reads a GraphML, node-link JSON, GEXF, GML, Pajek or edge list file with networkx and compares
it with the expected graph.
Usage: networkx_check.py graphml|json|gexf|gml|pajek|edgelist FILE EXPECTED

EXPECTED holds the vertex count, then per vertex "x y name-in-hex", then per edge
"source target weight" (positions from 1). Exit 0 when networkx finds the same vertices in
the same order, names, positions, and per vertex the same edges and weights; in an edge list,
which names its vertices by their names and has no positions, the same edges between the
same names and weights, and every vertex that has an edge."""

import inspect
import json
import sys

import networkx


def expected_graph(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    count = int(lines[0])
    vertices = []
    for line in lines[1 : 1 + count]:
        x, y, name = (line.split(" ") + [""])[:3]
        vertices.append((bytes.fromhex(name).decode("utf-8"), int(x), int(y)))
    edges = [tuple(int(v) for v in line.split()) for line in lines[1 + count :]]
    return vertices, edges


def read(kind, path):
    """The graphs networkx reads of the file: for JSON one per way of calling node_link_graph
    that a user of networkx 2.8 to 3.6 meets."""
    if kind == "graphml":
        return [("read_graphml", networkx.read_graphml(path))]
    if kind == "gexf":
        return [("read_gexf", networkx.read_gexf(path))]
    if kind == "pajek":
        return [("read_pajek", networkx.read_pajek(path))]
    if kind == "gml":
        # Names may repeat: the ids are the nodes, as networkx's label="id" reads them.
        return [('read_gml(label="id")', networkx.read_gml(path, label="id"))]
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    # networkx up to 3.3 reads "links" unless told (link=...); 3.4 and later take edges=...,
    # whose default became "edges" in 3.6. Every one of these calls must find the graph.
    parameters = inspect.signature(networkx.node_link_graph).parameters
    name = "edges" if "edges" in parameters else "link"
    return [
        ("node_link_graph(data)", networkx.node_link_graph(data)),
        (f'{name}="links"', networkx.node_link_graph(data, **{name: "links"})),
        (f'{name}="edges"', networkx.node_link_graph(data, **{name: "edges"})),
    ]


def integral(value):
    """GEXF's numbers are doubles: a whole one compares as an int."""
    return int(value) if type(value) is float and value.is_integer() else value


def gexf_as_graphml(data):
    """A GEXF node's label and position (its y axis points up) as our GraphML names them."""
    position = data.get("viz", {}).get("position", {})
    x, y = integral(position.get("x")), integral(position.get("y"))
    return {"name": data.get("label", ""), "x": x, "y": -y if type(y) is int else y}


def from_frame(x, y):
    """A position in Pajek's 0..1 frame back on the surface, where it was a whole number."""
    if x is None:
        return None, None
    at = (10 + float(x) * 685, 10 + 472 - float(y) * 472)
    return tuple(round(v) if abs(v - round(v)) < 1e-6 else v for v in at)


def problems_of(kind, graph, vertices, edges):
    problems = []
    if not graph.is_directed():
        problems.append("graph is not directed")
    nodes = list(graph.nodes)
    found = []
    for node in nodes:
        data = graph.nodes[node]
        if kind == "gexf":
            data = gexf_as_graphml(data)
        elif kind == "gml":
            graphics = data.get("graphics", {})
            data = {"name": data.get("label"), "x": graphics.get("x"), "y": graphics.get("y")}
        elif kind == "pajek":
            # The label is the node; "id" is its number in the file.
            x, y = from_frame(data.get("x"), data.get("y"))
            data = {"name": node, "x": x, "y": y}
        for key in ("x", "y"):
            if type(data.get(key)) is not int:
                problems.append(f"node {node!r}: {key} is {data.get(key)!r}, not an int")
        # networkx drops an empty string's data element altogether.
        found.append((data.get("name", ""), data.get("x"), data.get("y")))
    if found != vertices:
        problems.append(f"vertices differ:\n  found    {found}\n  expected {vertices}")
    position = {node: i + 1 for i, node in enumerate(nodes)}
    # networkx groups a vertex's edges by target, so each vertex's edges compare as a sorted list.
    found_edges = sorted(
        (position[s], position[t], integral(w)) for s, t, w in graph.edges(data="weight")
    )
    if found_edges != sorted(edges):
        problems.append(f"edges differ:\n  found    {found_edges}\n  expected {sorted(edges)}")
    # networkx reads every Pajek file as a multigraph.
    if kind != "pajek" and graph.is_multigraph() != (
        len(set((s, t) for s, t, _ in edges)) < len(edges)
    ):
        problems.append(f"multigraph is {graph.is_multigraph()}")
    return problems


def edge_list_problems(path, vertices, edges):
    graph = networkx.read_weighted_edgelist(
        path, create_using=networkx.MultiDiGraph, nodetype=str
    )
    names = [name for name, _, _ in vertices]
    expected = sorted((names[s - 1], names[t - 1], w) for s, t, w in edges)
    found = sorted((s, t, integral(w)) for s, t, w in graph.edges(data="weight"))
    problems = []
    if found != expected:
        problems.append(f"edges differ:\n  found    {found}\n  expected {expected}")
    with_edges = {name for s, t, _ in expected for name in (s, t)}
    if set(graph.nodes) != with_edges:
        problems.append(f"vertices differ: found {sorted(graph.nodes)}, expected {sorted(with_edges)}")
    return problems


def main():
    kind, path, expected_path = sys.argv[1:4]
    vertices, edges = expected_graph(expected_path)
    if kind == "edgelist":
        problems = edge_list_problems(path, vertices, edges)
        print("\n".join(problems))
        return 1 if problems else 0
    problems = []
    for call, graph in read(kind, path):
        problems += [f"{call}: {p}" for p in problems_of(kind, graph, vertices, edges)]
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
