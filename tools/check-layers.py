#!/usr/bin/env python3
"""Checks the include lines against the layers of README.md's folder table.

Fails when a folder's code includes a folder it may not depend on (a lower layer including a
higher one, or two layers including each other), and when the units of a folder (a header and
its source file count as one) include each other in a cycle. Tests, fuzz targets and
benchmarks are not checked: they sit on top of what they test.

usage: tools/check-layers.py [REPO_ROOT]
"""
import os
import re
import sys

# Each folder and the folders its code may include (besides itself and its own subfolders
# listed here). The longest folder that holds a file is its layer.
ALLOWED = {
    "platform": [],
    "platform/qt": ["platform"],
    "drawing/document": ["platform"],
    "drawing/render": ["drawing/document", "platform"],
    "drawing/render/qt": ["drawing/render", "drawing/document", "platform", "platform/qt"],
    "drawing/resources": ["platform", "platform/qt"],
    "drawing/output": ["drawing/render", "drawing/render/qt", "drawing/document", "platform",
                       "platform/qt"],
    "drawing/words": ["drawing/document", "platform", "platform/qt"],
    "drawing/picturechooser": ["platform", "platform/qt"],
    "drawing/clue": ["drawing/render", "drawing/render/qt", "drawing/document", "drawing/words",
                     "drawing/resources", "platform", "platform/qt"],
    "drawing/batch": ["drawing/output", "drawing/render", "drawing/render/qt", "drawing/document",
                      "drawing/words", "drawing/resources", "platform", "platform/qt"],
    "drawing/shell": ["drawing/batch", "drawing/clue", "drawing/output", "drawing/render",
                      "drawing/render/qt", "drawing/document", "drawing/words",
                      "drawing/picturechooser", "drawing/resources", "platform", "platform/qt"],
    "setup/common": ["platform"],
    "setup/wizard": ["setup/common", "platform", "platform/qt"],
    "setup/engine": ["setup/common", "platform"],
    "setup/program": ["setup/wizard", "setup/engine", "setup/common", "platform", "platform/qt"],
}
SKIPPED_PARTS = {"tests", "fuzz", "bench", "build"}
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    best = None
    for folder in ALLOWED:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def source_files(root):
    for top in ("platform", "drawing", "setup"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_PARTS and not d.startswith("."))
            for name in sorted(files):
                if SOURCE.search(name):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def find_cycles(edges):
    """Strongly connected components of more than one unit (Tarjan, iterative)."""
    index, low, on_stack, stack, cycles, counter = {}, {}, set(), [], [], [0]
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    cycles.append(sorted(component))
    return cycles


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))
    problems = []
    edges = {}
    for path in source_files(root):
        layer = layer_of(path)
        if layer is None:
            problems.append(f"{path}: its folder is in no layer of tools/check-layers.py")
            continue
        unit = re.sub(SOURCE, "", path)
        edges.setdefault(unit, set())
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            target = layer_of(included)
            if target is None:
                continue  # a header beside the file or outside the layers
            if target != layer and target not in ALLOWED[layer]:
                problems.append(f"{path}: includes {included} ({layer} may not depend on {target})")
            if target == layer:
                other = re.sub(SOURCE, "", included)
                if other != unit:
                    edges[unit].add(other)
    for cycle in find_cycles(edges):
        problems.append("include cycle: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} problem(s)")
        return 1
    print("check-layers: every include follows the layers, no include cycles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
