#!/usr/bin/env python3
"""Draws one large graph with `rhk31-graf nakresli` as PNG, SVG and PDF and prints the time
and peak memory of each beside those of `rhk31-graf info` on the same file.

Usage: picture_cost.py RHK31_GRAF [--vertices N] [--edges M]

The graph is the file benchmarks' one (see exchange_vs_networkx.py), written as .dat. Each
run is a whole process under /usr/bin/time -v: its wall and processor seconds and its maximum
resident memory. The ratios are to `info`, which reads the same file and holds the same graph:
a picture that held its drawing in memory would show as a large memory ratio."""

import argparse
import os
import tempfile

from exchange_vs_networkx import timed, write_dat


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("rhk31_graf")
    parser.add_argument("--vertices", type=int, default=100_000)
    parser.add_argument("--edges", type=int, default=1_000_000)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="rhk31-pictures-") as folder:
        dat = os.path.join(folder, "graph.dat")
        write_dat(dat, options.vertices, options.edges)
        print(f"{options.vertices} vertices, {options.edges} edges")
        print(f"{'run':8} {'file MB':>8} {'wall s':>7} {'cpu s':>6} {'peak MB':>8}"
              f" {'cpu/info':>8} {'peak/info':>9}")
        _, _, info_cpu, info_peak = timed([options.rhk31_graf, "info", dat])
        print(f"{'info':8} {os.path.getsize(dat) / 2**20:8.1f} {'':7} {info_cpu:6.2f}"
              f" {info_peak:8.0f}")
        for kind in ("png", "svg", "pdf"):
            path = os.path.join(folder, "graph." + kind)
            _, wall, cpu, peak = timed([options.rhk31_graf, "nakresli", dat, path])
            print(f"{kind:8} {os.path.getsize(path) / 2**20:8.1f} {wall:7.2f} {cpu:6.2f}"
                  f" {peak:8.0f} {cpu / info_cpu:7.1f}x {peak / info_peak:8.1f}x")


if __name__ == "__main__":
    main()
