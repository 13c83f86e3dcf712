#!/usr/bin/env python3
"""Reads inputs that once cost the square of their size, each at two sizes, and prints the
processor time of each and how much longer the larger took: about 2 for linear time, 4 for
square.

Usage: growing_inputs.py RHK31_GRAF

Cases: isolated vertices laid out (`preved` to .dat), GraphML with many keys and a value for
the last one on every node, one huge XML attribute, and a DOT HTML label full of "&"."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exchange_vs_networkx import timed  # noqa: E402

GRAPHML = '<?xml version="1.0"?><graphml xmlns="http://graphml.graphdrawing.org/xmlns">'


def isolated(n):
    return "dot", "digraph {" + ";".join(f"v{i}" for i in range(n)) + "}"


def keys(n):
    body = [f'<key id="k{i}" for="node" attr.name="a{i}"/>' for i in range(n)]
    body.append('<graph edgedefault="directed">')
    body += [f'<node id="n{i}"><data key="k{n - 1}">x</data></node>' for i in range(n)]
    return "graphml", GRAPHML + "\n".join(body) + "</graph></graphml>"


def attribute(n):
    return "graphml", (GRAPHML + '<graph edgedefault="directed"><node id="a" x="' + "y" * n +
                       '"/><node id="b"/></graph></graphml>')


def ampersands(n):
    # Graphviz takes an HTML label of at most 16,384 bytes: many labels of lone "&".
    label = "<" + "& " * 5000 + ">"
    return "dot", "digraph {" + "".join(f"v{i} [label={label}];" for i in range(n // 10000)) + "}"


CASES = [
    ("isolated vertices laid out", isolated, 3000, "dat"),
    ("GraphML keys and values", keys, 40000, None),
    ("one XML attribute (bytes)", attribute, 50_000_000, None),
    ("DOT HTML label of & (bytes)", ampersands, 1_000_000, None),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    print(f"| input | size | s | 2 × size | s | ratio |")
    print("|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        for label, make, size, output in CASES:
            seconds = []
            for n in (size, 2 * size):
                extension, text = make(n)
                path = os.path.join(folder, f"input.{extension}")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                command = ([program, "preved", path, os.path.join(folder, "out.dat")]
                           if output else [program, "info", path])
                seconds.append(timed(command)[2])
            print(f"| {label} | {size:,} | {seconds[0]:.2f} | {2 * size:,} | {seconds[1]:.2f} "
                  f"| {seconds[1] / max(seconds[0], 0.01):.1f} |")


if __name__ == "__main__":
    main()
