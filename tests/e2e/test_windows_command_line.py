# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The Windows program from the portable ZIP, under Wine: the help and the version are answered
on the standard output it was given, with status 0, without a platform plugin (the package ships
only Windows' own, and the answers need none)."""
import re

from wine import unpack_portable


# arguments, a line standard output must hold (a pattern; the usage names the program by the
# path Wine started it with)
CASES = [
    (["--help"], r"Usage: .*\\velmora\.exe \[options\]"),
    (["-h"], r"Usage: .*\\velmora\.exe \[options\]"),
    (["--version"], "velmora {version}"),
    (["-v"], "velmora {version}"),
    (["-platform", "windows", "--version"], "velmora {version}"),
]


def test_help_and_version(wine, given):
    program_folder = unpack_portable(given("portable_zip"), wine.folder)
    # Without the platform plugin the package ships: the answers need none. (One Wine prefix for
    # all the cases: making one takes some 15 s.)
    for plugin in (program_folder / "platforms").iterdir():
        plugin.unlink()
    problems = []
    for arguments, line in CASES:
        process = wine.start(["velmora.exe", *arguments], cwd=program_folder)
        status = process.wait(30, f"velmora.exe {' '.join(arguments)} did not answer")
        want = re.compile(line.format(version=re.escape(given("velmora_version"))))
        if status != 0 or not any(want.fullmatch(text.rstrip("\r")) for text in process.stdout.splitlines()):
            problems.append(f"velmora.exe {' '.join(arguments)}: status {status}, standard output:\n{process.stdout}")
    assert not problems, "\n".join(problems)
