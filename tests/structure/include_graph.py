#!/usr/bin/env python3
"""Fails when the folders of src/ include each other in a cycle.

A folder depends on another when one of its files has an #include "other/..." line; the
folders must admit an order in which each includes only folders below it. On a cycle, prints
it with one include line for each step; otherwise prints the folders bottom first.

    tests/structure/include_graph.py [SRC_DIR]
"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "src")
include = re.compile(r'^#include "([^"/]+)/')

# edges[a][b]: the first "file:line" by which folder a includes folder b.
edges = {}
for folder in sorted(p for p in src.iterdir() if p.is_dir()):
    out = edges.setdefault(folder.name, {})
    for file in sorted(folder.iterdir()):
        if not file.is_file():
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            m = include.match(line)
            if m and m.group(1) != folder.name:
                out.setdefault(m.group(1), f"{folder.name}/{file.name}:{number}")

# Depth-first search: a folder met again while still on the path closes a cycle.
order, state, path = [], {}, []


def visit(a):
    state[a] = "open"
    path.append(a)
    for b in sorted(edges.get(a, {})):
        if state.get(b) == "open":
            loop = path[path.index(b):] + [b]
            print("include cycle between folders: " + " -> ".join(loop))
            for x, y in zip(loop, loop[1:]):
                print(f"  {x} -> {y}: {edges[x][y]}")
            sys.exit(1)
        if b not in state:
            visit(b)
    path.pop()
    state[a] = "done"
    order.append(a)


for a in sorted(edges):
    if a not in state:
        visit(a)
print("no include cycle between folders; bottom first: " + " ".join(order))
