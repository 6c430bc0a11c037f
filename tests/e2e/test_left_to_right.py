# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program's window keeps left to right where Qt would turn the application right to left:
with -reverse, and on Hebrew, Arabic and Persian desktops, whose Qt translations say so. Its
first frame, painted on the offscreen platform, is the same to the pixel as on a Russian one.
A desktop's row needs its language's Qt translation (the package only recommends them): without
it Qt keeps left to right anyway, and the row would prove nothing, so it is skipped."""
import os
import subprocess
from pathlib import Path

import pytest

from waiting import require

SCREEN = Path(__file__).resolve().parent.parent / "sheet" / "screen-1280x1024.json"


def first_frame(picture, path, lang, args=()):
    env = dict(os.environ, LANG=lang, QT_QPA_PLATFORM=f"offscreen:configfile={SCREEN}")
    done = subprocess.run([picture, path, *args], env=env, capture_output=True, timeout=60)
    assert done.returncode == 0, f"no picture of the first frame: {done.stderr.decode(errors='replace')}"
    return Path(path).read_bytes()


def translations():
    require("qtpaths6")
    found = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_TRANSLATIONS"], capture_output=True, text=True)
    return Path(found.stdout.strip())


# name, LANG, arguments, the Qt translation that turns the application right to left
CASES = [
    ("-reverse", "ru_RU.UTF-8", ["-reverse"], None),
    ("Hebrew desktop", "he_IL.UTF-8", [], "qtbase_he.qm"),
    ("Arabic desktop", "ar_EG.UTF-8", [], "qtbase_ar.qm"),
    ("Persian desktop", "fa_IR.UTF-8", [], "qtbase_fa.qm"),
]


@pytest.mark.parametrize("name, lang, args, translation", CASES, ids=[c[0] for c in CASES])
def test_first_frame_left_to_right(given, tmp_path, name, lang, args, translation):
    picture = given("window_picture")
    if translation is not None and not (translations() / translation).exists():
        pytest.skip(f"not installed: {translation} (qt6-translations-l10n)")
    plain = first_frame(picture, tmp_path / "plain.png", "ru_RU.UTF-8")
    assert first_frame(picture, tmp_path / "case.png", lang, args) == plain, "the window differs from the plain start's"
