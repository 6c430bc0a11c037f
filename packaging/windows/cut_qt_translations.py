#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Cuts Qt's translations down to the contexts the program shows.

    cut_qt_translations.py LCONVERT CONTEXTS_FILE OUTPUT_FOLDER QM_FILE...

Each QM_FILE is read by Qt's lconvert, every context not named in CONTEXTS_FILE is dropped, and
the rest is written by lconvert to OUTPUT_FOLDER under the same name. A named context that no
file has is a fault (a misspelt name keeps nothing)."""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main(lconvert, contexts_file, output, *inputs):
    wanted = {line.strip() for line in pathlib.Path(contexts_file).read_text(encoding="utf-8").splitlines()}
    wanted = {name for name in wanted if name and not name.startswith("#")}
    seen = set()
    out = pathlib.Path(output)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for qm in map(pathlib.Path, inputs):
            full, cut = pathlib.Path(scratch, "full.ts"), pathlib.Path(scratch, "cut.ts")
            subprocess.run([lconvert, "-i", str(qm), "-of", "ts", "-o", str(full)], check=True)
            tree = ET.parse(full)
            root = tree.getroot()
            for context in root.findall("context"):
                name = context.findtext("name")
                if name in wanted:
                    seen.add(name)
                else:
                    root.remove(context)
            tree.write(cut, encoding="utf-8", xml_declaration=True)
            subprocess.run([lconvert, "-i", str(cut), "-of", "qm", "-o", str(out / qm.name)], check=True)
    if missing := sorted(wanted - seen):
        sys.exit(f"{contexts_file}: no translation has the contexts {', '.join(missing)}")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
