#!/usr/bin/env python3
"""scripts/check-includes.py on small trees: one that matches, and the same tree with one fault
planted at a time."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")

# An engine module, two game areas (c on b on the engine) and a test with a header-only fixture.
TREE = {
    "engine/a/CMakeLists.txt": "ballgame_library(engine_a SOURCES A.cpp)\n",
    "engine/a/A.h": "#pragma once\n",
    "engine/a/A.cpp": '#include "engine/a/A.h"\n',
    "game/b/CMakeLists.txt": "ballgame_library(game_b\n  SOURCES\n    B.cpp\n  DEPS\n    engine_a\n    fmt::fmt)\n",
    "game/b/B.h": '#pragma once\n\n#include "engine/a/A.h"\n',
    "game/b/B.cpp": '#include "game/b/B.h"\n\n#include <fmt/format.h>\n#include <vector>\n',
    "game/c/CMakeLists.txt": "# c builds on b\nballgame_library(game_c SOURCES C.cpp DEPS game_b)\n",
    "game/c/C.h": "#pragma once\n",
    "game/c/C.cpp": '#include "game/c/C.h"\n#include "game/b/B.h"\n',
    "tests/game/c/CMakeLists.txt": "ballgame_test(game_c_tests SOURCES CTests.cpp DEPS game_c)\n",
    "tests/game/c/CTests.cpp": '#include "tests/support/Fixture.h"\n\n#include <gtest/gtest.h>\n',
    "tests/support/Fixture.h": '#pragma once\n\n#include "game/c/C.h"\n',
}


class CheckIncludes(unittest.TestCase):
    def run_on(self, changes):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**TREE, **changes}.items():
                if text is None:
                    continue
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as stream:
                    stream.write(text)
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)
            return run.returncode, run.stdout

    def test_matching_tree_passes(self):
        code, output = self.run_on({})
        self.assertEqual(code, 0, output)
        self.assertIn("4 targets, dependency lists match the includes", output)

    def test_each_planted_fault_fails_with_its_finding(self):
        cases = {
            "include of an unlisted library": (
                {"game/c/C.cpp": '#include "game/c/C.h"\n#include "game/b/B.h"\n#include "engine/a/A.h"\n'},
                "game/c/C.cpp: includes engine/a/A.h, but game_c does not list engine_a (game/c/CMakeLists.txt)",
            ),
            "include through a fixture": (
                {"tests/support/Fixture.h": '#pragma once\n\n#include "game/b/B.h"\n'},
                "tests/game/c/CTests.cpp: includes game/b/B.h (through tests/support/Fixture.h), "
                "but game_c_tests does not list game_b (tests/game/c/CMakeLists.txt)",
            ),
            "listed library never included": (
                {"game/c/CMakeLists.txt": "ballgame_library(game_c SOURCES C.cpp DEPS game_b engine_a)\n"},
                "game/c/CMakeLists.txt: game_c lists engine_a but includes nothing of it",
            ),
            "external library not listed": (
                {"game/b/CMakeLists.txt": "ballgame_library(game_b SOURCES B.cpp DEPS engine_a)\n"},
                "game/b/B.cpp: needs fmt::fmt, but game_b does not list it (game/b/CMakeLists.txt)",
            ),
            "engine includes the game": (
                {"engine/a/A.cpp": '#include "engine/a/A.h"\n#include "game/c/C.h"\n'},
                "engine/a/A.cpp: includes game/c/C.h; engine/ never includes game/",
            ),
            "libraries in a cycle": (
                {
                    "game/b/CMakeLists.txt": "ballgame_library(game_b SOURCES B.cpp DEPS game_c engine_a fmt::fmt)\n",
                    "game/b/B.cpp": '#include "game/b/B.h"\n#include "game/c/C.h"\n\n#include <fmt/format.h>\n',
                },
                "dependency cycle: game_b game_c",
            ),
            "source built by no target": ({"game/b/Extra.cpp": '#include "game/b/B.h"\n'},
                                          "game/b/Extra.cpp: compiled by no target"),
            "listed source missing": (
                {"game/c/CMakeLists.txt": "ballgame_library(game_c SOURCES C.cpp Gone.cpp DEPS game_b)\n"},
                "game/c/CMakeLists.txt: game_c lists game/c/Gone.cpp, which does not exist",
            ),
        }
        for name, (changes, finding) in cases.items():
            with self.subTest(name):
                code, output = self.run_on(changes)
                self.assertEqual(code, 1, output)
                self.assertIn(finding + "\n", output)


if __name__ == "__main__":
    unittest.main()
