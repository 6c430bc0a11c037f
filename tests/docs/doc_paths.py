#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Every path of the project that a document names exists.

    doc_paths.py ROOT [DOCUMENT...]   (README.md and CONTRIBUTING.md by default)

A path is a word of inline code, of a command in a code block or a link's
target that reads as a path relative to the project (`sheet/TForm1.cpp`,
`tests/e2e/test_*.py`, `settle/`, `CMakePresets.json`); a glob must match at
least one file, and a lone name, read beside the folder the text names, must
be somewhere in the project. What a build writes (build/...) and the system's paths
(/usr/local, ~/.cache) are not the project's. Prints each missing path with
its document and line; exit status 1 where one is missing."""
import re
import sys
from pathlib import Path

INLINE = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")
# A relative path: folders and a file, or a single file name with an extension.
PATH = re.compile(r"^(?:[\w.@-]+/)+[\w.*@-]*$|^[\w-]*\.?[\w-]+\.(?:md|txt|json|cmake|py|sh|cpp|h|in|xml|png|jpg|bmp)$")
OUTPUTS = ("build/", "./build/")


def named_paths(text):
    """(line, path) for every word of the document that reads as a project path."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        spans = [line] if fenced else INLINE.findall(line) + LINK.findall(line)
        for span in spans:
            for word in span.split():
                word = word.strip("()[],;:'\"")
                if PATH.match(word) and not word.startswith(OUTPUTS) and "://" not in word:
                    yield number, word


def exists(root, path):
    # A lone name (`SheetFixture.h`, `icons/`) is read in its context, a folder
    # the text names: it must be somewhere in the project.
    if "/" not in path.rstrip("/"):
        return any(not {"build", ".git"} & set(found.relative_to(root).parts[:1])
                   for found in root.rglob(path.rstrip("/")))
    if any(c in path for c in "*?["):
        return any(root.glob(path))
    return (root / path).exists()


def main():
    root = Path(sys.argv[1]).resolve()
    documents = sys.argv[2:] or ["README.md", "CONTRIBUTING.md"]
    missing = [(document, number, path) for document in documents
               for number, path in named_paths((root / document).read_text(encoding="utf-8"))
               if not exists(root, path)]
    for document, number, path in missing:
        print(f"{document}:{number}: no such path: {path}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
