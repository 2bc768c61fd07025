#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a folder of src/ includes one that docs/architecture.md does not put below it.

The architecture page gives the layers ("The include order, bottom first: base, grammar, ...")
and, for some folders, the only layers below them they may use ("The reader needs only base,
grammar and output below it"). A folder depends on another when one of its files has an
#include "other/..." line; each such line must point to a folder below its own that the page
allows. src/yacc, a program of its own, includes no other folder. Prints every line that breaks
the layers; otherwise the layers, bottom first.

    tests/structure/include_graph.py [SRC_DIR [ARCHITECTURE_MD]]
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).parents[2]
src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "src"
page = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else root / "docs" / "architecture.md"
include = re.compile(r'^#include "([^"/]+)/')
text = " ".join(page.read_text().split())

m = re.search(r"The include order, bottom first: ([a-z, ]+)\.", text)
if not m:
    sys.exit(f"{page}: no sentence 'The include order, bottom first: ...'")
order = [name.strip() for name in m.group(1).split(",")]
rank = {name: i for i, name in enumerate(order)}
# "The X needs only a, b and c below it": the layers below X that X may include.
allowed = {}
for m in re.finditer(r"(?:The )?(\w+) needs only ([\w, ]+?) below it", text):
    allowed[m.group(1)] = set(re.split(r", | and ", m.group(2)))

folders = sorted(p.name for p in src.iterdir() if p.is_dir())
problems = [f"{f}: a folder the include order of {page.name} does not name"
            for f in folders if f not in rank and f != "yacc"]
for folder in folders:
    for file in sorted((src / folder).iterdir()):
        if not file.is_file():
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            m = include.match(line)
            if not m or m.group(1) == folder:
                continue
            target, where = m.group(1), f"{folder}/{file.name}:{number}"
            if folder == "yacc":
                problems.append(f"{where}: yacc includes {target}, though it is a program of its own")
            elif target not in rank or folder not in rank:
                continue  # named above
            elif rank[target] >= rank[folder]:
                problems.append(f"{where}: {folder} includes {target}, which is not below it")
            elif folder in allowed and target not in allowed[folder]:
                problems.append(f"{where}: {folder} includes {target}; it needs only "
                                f"{', '.join(sorted(allowed[folder]))} below it")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("the includes follow the layers; bottom first: " + " ".join(order))
