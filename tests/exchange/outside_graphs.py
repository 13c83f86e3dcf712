"""Writes a graph file as networkx or igraph write it, and what our reader must find in it.
Usage: outside_graphs.py CASE FOLDER

Writes FOLDER/CASE with the extension of its format (printed on standard output) and
FOLDER/CASE.expected: a line "undirected rounded" (0/1 and the count of weights with a
fraction), the vertex count, per vertex "x y name-in-hex" ("- -" for a vertex without
position) and per edge "source target weight" (positions from 1; an undirected edge listed
both ways, a loop once). An edge list names its vertices in the order its edges first do,
each line an edge from its first vertex to its second; graph6 and sparse6 name them 0, 1, ..."""

import math
import sys

import networkx


def rounded(value):
    """Halves away from zero, as our reader rounds."""
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def labelled_digraph():
    g = networkx.DiGraph()
    for name, x, y in [("Žilina", 10, 20), ("Nitra & <Trnava>", -30.4, 40.6), ("b\"c", 5, 5)]:
        g.add_node(name, label=name, x=x, y=y)
    g.add_edge("Žilina", "b\"c", weight=2.5)
    g.add_edge("b\"c", "Žilina", weight=7)
    g.add_edge("Nitra & <Trnava>", "Nitra & <Trnava>", weight=-1.25)
    return g


def multigraph8():
    """Parallel edges and a loop; n a power of two whose last vertex has no edge, the case where
    sparse6's padding needs its extra zero bit."""
    g = networkx.MultiGraph()
    g.add_nodes_from(range(8))
    g.add_edges_from([(0, 1), (1, 0), (3, 3), (2, 6), (5, 6)])
    return g


def with_spring_positions(g):
    for node, (x, y) in networkx.spring_layout(g, seed=7).items():
        g.nodes[node]["x"] = float(x * 300)
        g.nodes[node]["y"] = float(y * 300)
    return g


GRAPHS = {
    "karate": networkx.karate_club_graph,
    "les_miserables": networkx.les_miserables_graph,
    "florentine": networkx.florentine_families_graph,
    "gnp": lambda: networkx.gnp_random_graph(30, 0.2, seed=3),
    "gnp_directed": lambda: networkx.gnp_random_graph(20, 0.2, seed=4, directed=True),
    "florentine_spring": lambda: with_spring_positions(networkx.florentine_families_graph()),
    "labelled_digraph": labelled_digraph,
    "gnp70": lambda: networkx.gnp_random_graph(70, 0.1, seed=5),
    "multigraph8": multigraph8,
}


def fractional_digraph():
    g = networkx.DiGraph()
    g.add_edge("Žilina", "Nitra", weight=2.5)
    g.add_edge("Nitra", "Žilina", weight=-1.5)
    g.add_edge("b\"c", "b\"c", weight=7)
    return g


GRAPHS["fractional"] = fractional_digraph

# Edge lists networkx writes: the call and the file's extension.
NETWORKX_EDGE_LISTS = {
    "edgelist": (networkx.write_edgelist, "edgelist"),
    "weighted": (networkx.write_weighted_edgelist, "txt"),
    "nodata": (lambda g, path: networkx.write_edgelist(g, path, data=False), "edgelist"),
}


def in_order_of_edges(pairs):
    """The vertices in the order the edges first name them, and the edges by position."""
    position = {}
    for pair in pairs:
        for node in pair:
            position.setdefault(node, len(position) + 1)
    return position


def networkx_edge_list(kind, name, folder):
    g = GRAPHS[name]()
    write, extension = NETWORKX_EDGE_LISTS[kind]
    path = f"{folder}/{kind}_{name}.{extension}"
    write(g, path)
    weighted = kind != "nodata"
    triples = [(s, t, w if weighted else 1) for s, t, w in g.edges(data="weight", default=1)]
    position = in_order_of_edges((s, t) for s, t, _ in triples)
    vertices = [(None, None, str(node)) for node in position]
    edges = [(position[s], position[t], rounded(w)) for s, t, w in triples]
    fractions = sum(w != int(w) for _, _, w in triples)
    return path, vertices, edges, fractions


def igraph_edge_list(kind, folder):
    import igraph

    g = igraph.Graph.Famous("Zachary")
    g.vs["name"] = [f"v{v.index}" for v in g.vs]
    g.es["weight"] = [e.index % 4 + 0.5 * (e.index % 2) for e in g.es]
    if kind == "ncol":
        path = f"{folder}/ncol_zachary.ncol"
        g.write_ncol(path)
        triples = [(g.vs[e.source]["name"], g.vs[e.target]["name"], e["weight"]) for e in g.es]
    else:
        path = f"{folder}/igraphedgelist_zachary.txt"
        g.write_edgelist(path)
        # igraph writes this list ordered by the ends' ids, not in the order of its edges.
        triples = [(str(s), str(t), 1) for s, t in sorted(e.tuple for e in g.es)]
    position = in_order_of_edges((s, t) for s, t, _ in triples)
    vertices = [(None, None, node) for node in position]
    edges = [(position[s], position[t], rounded(w)) for s, t, w in triples]
    fractions = sum(w != int(w) for _, _, w in triples)
    return path, vertices, edges, fractions


def on_surface(x, y):
    """Pajek's 0..1 frame as the box of vertex centres on the 706x493 surface, y turned."""
    return {"x": 10 + x * 685, "y": 10 + 472 - y * 472}


def networkx_case(kind, name, folder):
    g = GRAPHS[name]()
    path = f"{folder}/{kind}_{name}.{'net' if kind == 'pajek' else kind}"
    if kind == "gexf":
        # GEXF keeps positions as viz:position (its y axis points up) and names as labels.
        for node, data in g.nodes(data=True):
            if "x" in data:
                data["viz"] = {"position": {"x": data.pop("x"), "y": data.pop("y"), "z": 0.0}}
        networkx.write_gexf(g, path)
    elif kind in ("g6", "s6"):
        # Only the edges: vertices are 0, 1, ... by position, without positions or weights.
        (networkx.write_graph6 if kind == "g6" else networkx.write_sparse6)(g, path)
        for _, _, data in g.edges(data=True):
            data.pop("weight", None)
        for _, data in g.nodes(data=True):
            data.clear()
    elif kind == "gml":
        # GML keeps positions as x and y of graphics; the label is the node itself.
        for node, data in g.nodes(data=True):
            data.pop("label", None)
            if "x" in data:
                data["graphics"] = {"x": data.pop("x"), "y": data.pop("y")}
        networkx.write_gml(g, path)
    elif kind == "pajek":
        # networkx writes the node as the label and x, y (0.0 when it has none) as they are.
        networkx.write_pajek(g, path)
        points = {(data.get("x", 0.0), data.get("y", 0.0)) for _, data in g.nodes(data=True)}
        for node, data in g.nodes(data=True):
            data["label"] = str(node)
            if len(points) > 1:
                data["graphics"] = on_surface(data.get("x", 0.0), data.get("y", 0.0))
            else:
                data.pop("x", None)
                data.pop("y", None)
    else:
        networkx.write_graphml(g, path)
    vertices = []
    for i, (node, data) in enumerate(g.nodes(data=True)):
        label = str(i) if kind in ("g6", "s6") else data.get("label", str(node))
        if "graphics" in data:
            vertices.append((rounded(data["graphics"]["x"]), rounded(data["graphics"]["y"]), label))
        elif "viz" in data:
            position = data["viz"]["position"]
            vertices.append((rounded(position["x"]), rounded(-position["y"]), label))
        elif "x" in data:
            vertices.append((rounded(data["x"]), rounded(data["y"]), label))
        else:
            vertices.append((None, None, label))
    return g, vertices


def igraph_gml_case(folder):
    """igraph writes a vertex's x and y beside its id, strings as UTF-8 with '"' as &quot;."""
    import igraph

    g = igraph.Graph([(0, 1), (1, 2), (2, 0), (0, 1), (2, 2)], directed=True)
    g.vs["label"] = ["Žilina", 'b"c & d', "Ťažký kôň"]
    g.vs["x"] = [10.4, -20, 300.5]
    g.vs["y"] = [5, 60.6, -7]
    g.es["weight"] = [2, 3.5, -4, 7, 1]
    path = f"{folder}/igraph_gml.gml"
    g.write_gml(path)
    vertices = [(rounded(v["x"]), rounded(v["y"]), v["label"]) for v in g.vs]
    edges = [(e.source + 1, e.target + 1, rounded(e["weight"])) for e in g.es]
    return path, False, 1, vertices, edges


def igraph_pajek_case(folder, labelled):
    """igraph writes the "id" attribute as a quoted label (\\" and \\\\ escaped), x and y as
    given, the weight after an edge's ends; without attributes no vertex lines at all."""
    import igraph

    if not labelled:
        g = igraph.Graph.Famous("Zachary")
        path = f"{folder}/igraph_pajek_plain.net"
        g.write_pajek(path)
        vertices = [(None, None, str(v.index + 1)) for v in g.vs]
        edges = [(e.source + 1, e.target + 1, 1) for e in g.es]
        return path, True, 0, vertices, edges
    g = igraph.Graph([(0, 1), (1, 2), (2, 0), (0, 1), (2, 2)], directed=True)
    g.vs["id"] = ["Žilina", 'b"c \\ d', "Ťažký kôň"]
    g.vs["x"] = [0.1, 0.5, 0.93]
    g.vs["y"] = [0.2, 0.75, 1.0]
    g.es["weight"] = [2, 3.5, -4, 7, 1]
    path = f"{folder}/igraph_pajek.net"
    g.write_pajek(path)
    vertices = []
    for v in g.vs:
        at = on_surface(v["x"], v["y"])
        vertices.append((rounded(at["x"]), rounded(at["y"]), v["id"]))
    edges = [(e.source + 1, e.target + 1, rounded(e["weight"])) for e in g.es]
    return path, False, 1, vertices, edges


def igraph_case(folder):
    import igraph

    g = igraph.Graph.Famous("Zachary")
    layout = g.layout("kk")
    g.vs["x"] = [c[0] * 57.3 for c in layout.coords]
    g.vs["y"] = [c[1] * 57.3 for c in layout.coords]
    path = f"{folder}/igraph_zachary.graphml"
    g.write_graphml(path)
    vertices = [(rounded(v["x"]), rounded(v["y"]), f"n{v.index}") for v in g.vs]
    edges = [(e.source + 1, e.target + 1, 1) for e in g.es]
    return path, True, 0, vertices, edges


def main():
    case, folder = sys.argv[1:3]
    kind, name = case.split("_", 1)
    if case == "igraph_zachary":
        path, undirected, fractions, vertices, edges = igraph_case(folder)
    elif kind in NETWORKX_EDGE_LISTS:
        path, vertices, edges, fractions = networkx_edge_list(kind, name, folder)
        undirected = False
    elif kind in ("ncol", "igraphedgelist"):
        path, vertices, edges, fractions = igraph_edge_list(kind, folder)
        undirected = False
    elif case == "igraph_gml":
        path, undirected, fractions, vertices, edges = igraph_gml_case(folder)
    elif case in ("igraph_pajek", "igraph_pajek_plain"):
        path, undirected, fractions, vertices, edges = igraph_pajek_case(
            folder, case == "igraph_pajek"
        )
    else:
        g, vertices = networkx_case(kind, name, folder)
        path = f"{folder}/{case}.{'net' if kind == 'pajek' else kind}"
        position = {node: i + 1 for i, node in enumerate(g.nodes)}
        undirected = not g.is_directed()
        edges = []
        fractions = 0
        for s, t, w in g.edges(data="weight", default=1):
            fractions += w != int(w)
            edges.append((position[s], position[t], rounded(w)))
    if undirected:
        edges += [(t, s, w) for s, t, w in edges if s != t]
    with open(f"{folder}/{case}.expected", "w", encoding="ascii") as f:
        f.write(f"{int(undirected)} {fractions}\n{len(vertices)}\n")
        for x, y, label in vertices:
            shown = "- -" if x is None else f"{x} {y}"
            f.write(f"{shown} {label.encode('utf-8').hex()}\n")
        for s, t, w in edges:
            f.write(f"{s} {t} {w}\n")
    print(path)


if __name__ == "__main__":
    main()
