#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps the design notes true to the code: every name the notes and the README's code layout
put in backticks as code (a class, a function, a field, a test) is a word of the sources or
the tests, and every path they give exists. A renamed class or a moved file fails here, not in
a reader's head.

Usage: design_names_test.py SOURCE_DIR
"""

import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1]).resolve()
documents = [root / "docs" / "design.md", root / "README.md"]
code_folders = [root / "src", root / "tests"]

# A name as code writes it: an identifier, maybe qualified, maybe called.
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$")
# A source path: folders and a file with a C++ or CMake ending, or a folder of src.
PATH = re.compile(r"^[a-z_/]+(\.(h|cpp|txt|in|html))?$")
# Words in backticks that are not names of the code: the game's files and folders, programs,
# options, the README's own commands.
NOT_CODE = re.compile(r"^(morvLevel\d+|Data|Geluid|Beeld|korvelin|unit|ui|e2e|package|long|fuzz"
                      r"|default|sanitize|release|end|menu|keydown|keyup|twips)$")


def words_of_the_code():
    words = set()
    for folder in code_folders:
        for path in folder.rglob("*"):
            if path.suffix in {".h", ".cpp", ".txt", ".in"} and path.is_file():
                words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", path.read_text(errors="replace")))
    return words


PLACES = (root, root / "src", root / "tests", root / "tools")


def is_folder(name):
    """A folder or a command of the project, as the code layout names them."""
    return any((place / name).exists() for place in PLACES)


def is_prefix(name, words):
    """The notes explain the prefixes of the game's control names (`mnu`, `tussenlijn`)."""
    return name.islower() and len(name) <= 10 and any(w.startswith(name) for w in words)


def backticked(text):
    return re.findall(r"`([^`\n]+)`", text)


def main():
    words = words_of_the_code()
    wrong = []
    for document in documents:
        text = document.read_text()
        if document.name == "README.md":
            # Only the code layout speaks of the code's names.
            text = text.split("## Code layout", 1)[1].split("\n## ", 1)[0]
        for name in backticked(text):
            if "/" in name and PATH.match(name):
                candidates = [place / name for place in PLACES + (root / "src" / "core",)]
                if not any(p.exists() for p in candidates):
                    wrong.append(f"{document.name}: no such file or folder: {name}")
            elif IDENTIFIER.match(name) and not NOT_CODE.match(name) and not is_folder(name):
                for part in name.removesuffix("()").split("::"):
                    if part not in words and not is_prefix(part, words):
                        wrong.append(f"{document.name}: no such name in the code: {name}")
                        break
    for line in wrong:
        print(line)
    print(f"{len(wrong)} names or paths not found")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
