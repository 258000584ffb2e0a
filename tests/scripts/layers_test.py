#!/usr/bin/env python3
"""The source folders point only down, and no files of the Qt layer include
each other in a circle (a header and its source file count as one), so that
a reader can take each folder, and each of those files, after those it
builds on. In the core a window's methods are spread over several files that
all include the window's header, which makes circles of that kind there."""
import re
import sys
from pathlib import Path

src = Path(__file__).resolve().parents[2] / "src"

# What each folder may include besides itself. The desktop rules use Qt and
# nothing of the rest; the form binding and the shell build on everything.
allowed = {
    "platform": set(),
    "form": {"platform"},
    "simulator": {"platform", "form"},
    "tools": {"platform", "form"},
    "update": {"platform", "form"},
    "app": {"platform", "form", "simulator", "tools", "update"},
    "desktop": set(),
    "qtui": {"platform", "form", "simulator", "tools", "update", "app", "desktop"},
}

circle_free = {"desktop", "qtui"}

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
edges = {}
failures = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp", ".inc"):
        continue
    relative = path.relative_to(src)
    module = str(relative.with_suffix(""))
    folder = relative.parts[0] if len(relative.parts) > 1 else None
    for name in include.findall(path.read_text(encoding="utf-8")):
        target = Path(name)
        if not (src / target).exists():
            # A file beside the includer (a control table).
            target = relative.parent / name
        to = str(target.with_suffix(""))
        if to != module and folder in circle_free:
            edges.setdefault(module, set()).add(to)
        if folder is not None and folder in allowed:
            to_folder = target.parts[0]
            if to_folder != folder and to_folder not in allowed[folder]:
                failures.append(f"{relative} includes {name}: {folder}/ may not include {to_folder}/")

# Circles, found as the strongly connected parts of the include graph.
index, low, on_stack, stack, circles = {}, {}, set(), [], []
def visit(node):
    index[node] = low[node] = len(index)
    stack.append(node)
    on_stack.add(node)
    for to in sorted(edges.get(node, ())):
        if to not in index:
            visit(to)
            low[node] = min(low[node], low[to])
        elif to in on_stack:
            low[node] = min(low[node], index[to])
    if low[node] == index[node]:
        part = []
        while True:
            top = stack.pop()
            on_stack.discard(top)
            part.append(top)
            if top == node:
                break
        if len(part) > 1:
            circles.append(sorted(part))
sys.setrecursionlimit(10000)
for node in sorted(edges):
    if node not in index:
        visit(node)
for part in circles:
    failures.append("files that include each other in a circle: " + ", ".join(part))

for line in failures:
    print("FAILED:", line)
if not failures:
    print("every folder includes only those below it, and the Qt layer has no circle")
sys.exit(1 if failures else 0)
