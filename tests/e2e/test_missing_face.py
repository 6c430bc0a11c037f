# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program installed without the sheet's face, under Xvfb and openbox, its labels read
through the accessibility bus: where fontconfig finds only what fonts-dejavu-core installs (no
DejaVu Sans Condensed, no Liberation Sans, no Arimo), the sheet is drawn in DejaVu Sans narrowed
to the condensed face's width, every label within its designed width, and nothing is said of
faces; where it finds no DejaVu Sans either, the program says once on standard error which face
is missing and what to install."""
import pytest

from waiting import require_file

DEJAVU = "/usr/share/fonts/truetype/dejavu"
# What fonts-dejavu-core installs of DejaVu Sans; fonts-dejavu-extra adds the condensed faces.
CORE = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
CONDENSED = ["DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"]
SERIF = ["DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"]
# The labels that size themselves to their text, with their widths in the designed font: in a
# face too wide "Величина ставки:" runs into its edit and "Игрок №1:" hides its colon.
DESIGNED = {"Соотношение ставок:": 183, "Игрок №1:": 84, "Величина ставки:": 136, "Ставка на:": 82}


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


CASES = [("core only", CORE, False), ("condensed", CORE + CONDENSED, False), ("no DejaVu Sans", SERIF, True)]


@pytest.mark.parametrize("name, faces, told", CASES, ids=[c[0] for c in CASES])
def test_the_sheet_fits_or_the_face_is_named(x11, velmora, program_env, atspi, tmp_path, shots, name, faces, told):
    config = fonts_of(tmp_path, faces)
    program = x11.start([velmora], dict(program_env, FONTCONFIG_FILE=str(config)), name="velmora")
    sheet = x11.window(program).settled()
    sheet.screenshot(shots / f"face-{name.replace(' ', '-')}.png")
    reader = atspi.application(program)
    widths = {text: reader.extents(reader.named(text))[2] for text in DESIGNED}
    assert sheet.close() == 0
    said = [line for line in program.stderr.splitlines() if "DejaVu Sans Condensed" in line]
    if not told:
        wider = {text: width for text, width in widths.items() if width > DESIGNED[text]}
        assert not wider, f"wider than designed: {wider}"
        assert said == [], program.stderr
        return
    assert len(said) == 1, program.stderr
    assert "fonts-dejavu-extra" in said[0], said[0]
