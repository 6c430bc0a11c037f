# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The sheet's labels on Windows, measured under Wine in a fresh prefix that sees none of the
host's fonts: label_fonts runs beside the program in the unpacked portable ZIP and, as the
program does, registers the faces the package ships. The shipped bold must be the sheet's face
and come within the Linux build's bounds of the designed sizes: mean width off by at most 3 %,
worst by at most 6 %, heights by at most 1 px."""
import shutil

from wine import unpack_portable


def test_shipped_bold_within_bounds(wine, given):
    program = unpack_portable(given("portable_zip"), wine.folder)
    shutil.copy(given("label_fonts"), program)
    status, out, err = wine.tool("wine", "label_fonts.exe", cwd=program, timeout=300)
    report = out.replace("\r", "")
    assert status == 0, err
    assert "The sheet's family here: DejaVu Sans Condensed" in report.splitlines(), \
        f"the sheet's family is not the shipped DejaVu Sans Condensed:\n{report}"
    row = next(line for line in report.splitlines() if line.startswith("DejaVu Sans Condensed Bold "))
    fields = row.split()
    mean, worst, height = (float(fields[i].rstrip("%")) for i in (4, 5, 7))
    assert mean <= 3 and worst <= 6 and height <= 1, f"outside the bounds: {row}"
