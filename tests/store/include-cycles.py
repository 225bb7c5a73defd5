#!/usr/bin/env python3
"""usage: include-cycles.py SOURCE_FOLDER

The store's files include one another one way: no cycle among the file format's units, and none through the store's
clock, which the paths, file rules, partitions and device table read without the global object. A unit is a header
and its source; an include is resolved as the compiler does, from the file's own folder, then from the store's root.
"""
import re
import sys
from pathlib import Path

root = (Path(sys.argv[1]) / "clipvault").resolve()
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def unit(path):
    return path.relative_to(root).with_suffix("").as_posix()


graph = {}
for source in list(root.rglob("*.h")) + list(root.rglob("*.cpp")):
    edges = graph.setdefault(unit(source), set())
    for name in include.findall(source.read_text()):
        found = [folder / name for folder in (source.parent, root) if (folder / name).is_file()]
        if found and root in found[0].resolve().parents:
            edges.add(unit(found[0].resolve()))
    edges.discard(unit(source))


def reaches(start, goal, within):
    seen, todo = set(), [start]
    while todo:
        for step in graph.get(todo.pop(), ()):
            if step == goal:
                return True
            if step not in seen and within(step):
                seen.add(step)
                todo.append(step)
    return False


failures = []
for name in sorted(graph):
    if name.startswith("avi/") and reaches(name, name, lambda step: step.startswith("avi/")):
        failures.append(f"{name} includes itself through the file format's other units")
clock_readers = ["base/StorePath", "FileRules", "Disk", "DiskSpace", "StorageManager", "StorageMonitor", "RecDevManager"]
for name in ["base/Clock"] + clock_readers:
    if reaches(name, "GlobalObj", lambda step: True):
        failures.append(f"{name} reaches the global object")
for name in graph:
    if name.startswith("base/") and any(not step.startswith("base/") for step in graph[name]):
        failures.append(f"{name} includes a unit above the base")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
