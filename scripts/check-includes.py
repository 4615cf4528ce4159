#!/usr/bin/env python3
"""Checks that the build's dependency lists match the include lines.

usage: check-includes.py [ROOT]   (default: the repository holding this script)

Every target of the build (ballgame_library, ballgame_test, add_library, add_executable, with
their DEPS and target_link_libraries) owns the sources it lists and the headers of its folder.
A file may include its own target's files and the files of a library its target lists directly;
headers that no target owns (test fixtures, tests/support) count as part of whichever target
includes them. The check fails when
  - a file includes a library its target does not list (the project's or one of EXTERNAL),
  - a target lists a library that none of its files includes,
  - the project's libraries depend on one another in a cycle,
  - a layer includes a higher one (engine < game < app < tests, bench),
  - a source file is compiled by no target, or a target lists a source that does not exist.
Exit 0 when everything matches, 1 otherwise (one line per finding).
"""

import os
import re
import sys

TOP_FOLDERS = ("engine", "game", "app", "tests", "bench")
# What each top folder may include besides itself.
LAYER_MAY_INCLUDE = {
    "engine": {"engine"},
    "game": {"engine", "game"},
    "app": {"engine", "game", "app"},
    "tests": set(TOP_FOLDERS),
    "bench": set(TOP_FOLDERS),
}
TARGET_COMMANDS = {"ballgame_library", "ballgame_test", "add_library", "add_executable"}
LIBRARY_COMMANDS = {"ballgame_library", "add_library"}
KEYWORDS = {"SOURCES", "DEPS", "PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT", "EXCLUDE_FROM_ALL"}
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.MULTILINE)
# The link items of the libraries outside the project, by the first part of their headers' paths.
# GoogleTest comes with every ballgame_test; glm and the standard library need none.
EXTERNAL = {
    "fmt": "fmt::fmt",
    "nlohmann": "nlohmann_json::nlohmann_json",
    "btBulletCollisionCommon.h": "PkgConfig::BULLET",
    "btBulletDynamicsCommon.h": "PkgConfig::BULLET",
    "BulletCollision": "PkgConfig::BULLET",
    "LinearMath": "PkgConfig::BULLET",
    "SDL.h": "SDL2::SDL2",
    "epoxy": "PkgConfig::EPOXY",
    "imgui.h": "PkgConfig::IMGUI",
    "benchmark": "benchmark::benchmark_main",
}
COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(")


class Target:
    def __init__(self, name, folder, cmake_file, is_library):
        self.name = name
        self.folder = folder  # relative to the root, "/"-separated
        self.cmake_file = cmake_file
        self.is_library = is_library
        self.sources = []  # relative to the root
        self.deps = []  # as written, project or not


def strip_comments(text):
    out = []
    for line in text.splitlines():
        quoted = False
        for i, char in enumerate(line):
            if char == '"':
                quoted = not quoted
            elif char == "#" and not quoted:
                line = line[:i]
                break
        out.append(line)
    return "\n".join(out)


def commands(text):
    """(name, arguments) of each command call in a CMake file."""
    text = strip_comments(text)
    position = 0
    while True:
        match = COMMAND.search(text, position)
        if not match:
            return
        depth, i = 1, match.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        body = text[match.end() : i - 1]
        position = i
        yield match.group(1), re.findall(r'"[^"]*"|[^\s"]+', body)


def read_targets(root):
    targets = {}
    for directory, subdirs, files in os.walk(root):
        subdirs[:] = sorted(d for d in subdirs if not d.startswith(".") and d != "build")
        if "CMakeLists.txt" not in files:
            continue
        folder = os.path.relpath(directory, root).replace(os.sep, "/")
        folder = "" if folder == "." else folder
        cmake_file = os.path.join(folder, "CMakeLists.txt") if folder else "CMakeLists.txt"
        with open(os.path.join(directory, "CMakeLists.txt"), encoding="utf-8") as stream:
            text = stream.read()
        for name, args in commands(text):
            if name in TARGET_COMMANDS and args:
                target = Target(args[0], folder, cmake_file, name in LIBRARY_COMMANDS)
                section = "SOURCES" if name.startswith("add_") else None
                for arg in args[1:]:
                    if arg in ("SOURCES", "DEPS"):
                        section = arg
                    elif arg in KEYWORDS or "$" in arg:
                        continue
                    elif section == "SOURCES":
                        target.sources.append(os.path.normpath(os.path.join(folder, arg)).replace(os.sep, "/"))
                    elif section == "DEPS":
                        target.deps.append(arg)
                targets[target.name] = target
            elif name == "target_link_libraries" and args and args[0] in targets:
                targets[args[0]].deps += [a for a in args[1:] if a not in KEYWORDS and "$" not in a]
    return targets


def project_files(root):
    found = []
    for top in TOP_FOLDERS:
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/"))
    return found


def check(root):
    targets = read_targets(root)
    files = project_files(root)
    problems = []

    owner = {}  # file -> target name
    for target in targets.values():
        for source in target.sources:
            if not os.path.isfile(os.path.join(root, source)):
                problems.append(f"{target.cmake_file}: {target.name} lists {source}, which does not exist")
            owner[source] = target.name
    libraries_by_folder = {}
    for target in targets.values():
        if target.is_library:
            libraries_by_folder.setdefault(target.folder, []).append(target.name)
    for path in files:
        if path in owner:
            continue
        stem = os.path.splitext(path)[0]
        partner = next((owner[stem + s] for s in (".cpp", ".cc") if stem + s in owner), None)
        if partner:
            owner[path] = partner
        elif path.endswith((".cpp", ".cc")):
            problems.append(f"{path}: compiled by no target")
        else:
            # The library of the nearest folder with a build file; none for test fixtures.
            folder = os.path.dirname(path)
            while folder and not os.path.isfile(os.path.join(root, folder, "CMakeLists.txt")):
                folder = os.path.dirname(folder)
            libraries = libraries_by_folder.get(folder, [])
            if len(libraries) == 1:
                owner[path] = libraries[0]

    includes = {}  # file -> (project files it includes, external link items it needs)

    def includes_of(path):
        if path not in includes:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as stream:
                text = stream.read()
            found = []
            for included in INCLUDE.findall(text):
                beside = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
                if included.split("/")[0] in TOP_FOLDERS and os.path.isfile(os.path.join(root, included)):
                    found.append(included)
                elif os.path.isfile(os.path.join(root, beside)):
                    found.append(beside)
            external = {EXTERNAL[h.split("/")[0]] for h in SYSTEM_INCLUDE.findall(text) if h.split("/")[0] in EXTERNAL}
            includes[path] = (found, external)
        return includes[path]

    project_libraries = {name for name, target in targets.items() if target.is_library}
    used = {name: set() for name in targets}
    for path in files:
        if path not in owner:
            continue  # a fixture: checked as part of each target that includes it
        target = targets[owner[path]]
        layer = path.split("/")[0]
        pending, seen = [path], {path}
        while pending:
            current = pending.pop()
            project_includes, external = includes_of(current)
            for item in sorted(external):
                used[target.name].add(item)
                if item not in target.deps:
                    problems.append(f"{current}: needs {item}, but {target.name} does not list it ({target.cmake_file})")
            for included in project_includes:
                included_layer = included.split("/")[0]
                if included_layer not in LAYER_MAY_INCLUDE[layer]:
                    problems.append(f"{current}: includes {included}; {layer}/ never includes {included_layer}/")
                    continue
                included_owner = owner.get(included)
                if included_owner is None:
                    if included not in seen:
                        seen.add(included)
                        pending.append(included)
                elif included_owner != target.name:
                    used[target.name].add(included_owner)
                    if included_owner not in target.deps:
                        via = "" if current == path else f" (through {current})"
                        problems.append(
                            f"{path}: includes {included}{via}, but {target.name} does not list {included_owner}"
                            f" ({target.cmake_file})"
                        )

    for target in targets.values():
        for dep in target.deps:
            if (dep in project_libraries or dep in EXTERNAL.values()) and dep not in used[target.name]:
                problems.append(f"{target.cmake_file}: {target.name} lists {dep} but includes nothing of it")

    # Cycles among the project's libraries (Tarjan's strongly connected components).
    graph = {n: [d for d in targets[n].deps if d in project_libraries] for n in sorted(project_libraries)}
    index, low, stack, on_stack, counter = {}, {}, [], set(), [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for dep in graph[node]:
            if dep not in index:
                visit(dep)
                low[node] = min(low[node], low[dep])
            elif dep in on_stack:
                low[node] = min(low[node], index[dep])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                problems.append("dependency cycle: " + " ".join(sorted(group)))

    sys.setrecursionlimit(10000)
    for node in graph:
        if node not in index:
            visit(node)
    return sorted(set(problems)), targets


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems, targets = check(os.path.abspath(root))
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"check-includes: {len(targets)} targets, dependency lists match the includes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
