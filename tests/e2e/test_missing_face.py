# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program installed without the sheet's face: where fontconfig finds only what
fonts-dejavu-core installs (no DejaVu Sans Condensed, no Liberation Sans, no Arimo), the
program says once on standard error which face is missing and what to install; where it finds
the face, it says nothing of faces."""
import pytest

from waiting import require_file

DEJAVU = "/usr/share/fonts/truetype/dejavu"
# What fonts-dejavu-core installs of DejaVu Sans; fonts-dejavu-extra adds the condensed faces.
CORE = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
CONDENSED = ["DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"]


def fonts_of(folder, faces):
    """A fontconfig set-up that finds only the faces given, and caches in the test's folder."""
    fonts = folder / "fonts"
    fonts.mkdir()
    for face in faces:
        require_file(f"{DEJAVU}/{face}", f"the face {face}")
        (fonts / face).symlink_to(f"{DEJAVU}/{face}")
    config = folder / "fonts.conf"
    config.write_text(f'<?xml version="1.0"?>\n<fontconfig><dir>{fonts}</dir>'
                      f'<cachedir>{folder}/fontconfig-cache</cachedir></fontconfig>\n')
    return config


@pytest.mark.parametrize("faces, told", [(CORE, True), (CORE + CONDENSED, False)], ids=["core only", "condensed"])
def test_a_missing_face_is_named_once(x11, velmora, program_env, tmp_path, shots, faces, told):
    config = fonts_of(tmp_path, faces)
    program = x11.start([velmora], dict(program_env, FONTCONFIG_FILE=str(config)), name="velmora")
    sheet = x11.window(program).settled()
    sheet.screenshot(shots / f"face-{'missing' if told else 'installed'}.png")
    assert sheet.close() == 0
    said = [line for line in program.stderr.splitlines() if "DejaVu Sans Condensed" in line]
    if not told:
        assert said == [], program.stderr
        return
    assert len(said) == 1, program.stderr
    assert "fonts-dejavu-extra" in said[0], said[0]
