# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The payouts on the desktop's palette, measured on screenshots under Xvfb and openbox: on the
light palette the sheet was drawn for, in the design's own blue (0, 0, 255) and red (255, 0, 0);
on dark palettes set through qt6ct (its "darker" scheme, and KDE's Breeze Dark colours), and on
a middle grey where white would not read, still blue and red, and readable at a WCAG contrast of
4.5:1 or more."""
from collections import Counter
from pathlib import Path

import pytest

from waiting import expect, require_file

QT6CT_SCHEMES = Path("/usr/share/qt6ct/colors")
# KDE Breeze Dark's colours as a qt6ct scheme, in QPalette's order of roles (window #31363b).
BREEZE_DARK = ("#ffeff0f1, #ff31363b, #ff454c54, #ff3b4046, #ff191b1d, #ff2a2e32, #ffeff0f1, #ffffffff, "
               "#ffeff0f1, #ff232629, #ff31363b, #ff0f1012, #ff3daee9, #ffeff0f1, #ff2980b9, #ff7f8c8d, "
               "#ff2c3034, #ff000000, #ff31363b, #ffeff0f1, #80eff0f1")


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def text_and_background(sheet, place, shot):
    """In a text's place: the background (its commonest colour) and the text's own colour (the
    pixel that stands out most; anti-aliased edges only blend the two)."""
    pixels = list(shot.convert("RGB").crop(_box(sheet.rect(place))).getdata())
    background = Counter(pixels).most_common(1)[0][0]
    return max(pixels, key=lambda p: contrast(p, background)), background


def _box(rect):
    x, y, w, h = rect
    return (x, y, x + w, y + h)


def qt6ct_config(folder, scheme):
    """A configuration folder (XDG_CONFIG_HOME) in which qt6ct gives the program that scheme."""
    config = folder / "config"
    (config / "qt6ct").mkdir(parents=True, exist_ok=True)
    (config / "qt6ct" / "qt6ct.conf").write_text(
        f"[Appearance]\ncolor_scheme_path={scheme}\ncustom_palette=true\nstyle=Fusion\n")
    return config


def mid_grey():
    """Breeze Dark's colours with a #777777 window and black texts on it."""
    colours = BREEZE_DARK.split(", ")
    for role in (1, 10):  # Button, Window
        colours[role] = "#ff777777"
    for role in (0, 6, 8):  # WindowText, Text, ButtonText
        colours[role] = "#ff000000"
    return ", ".join(colours)


def scheme_file(folder, name, colours):
    scheme = folder / f"{name}.conf"
    colours = f"active_colors={colours}\n"
    scheme.write_text("[ColorScheme]\n" + colours + colours.replace("active", "disabled")
                      + colours.replace("active", "inactive"))
    return scheme


# The palette, the window colour it gives, and whether it is the light one the sheet was drawn for.
PALETTES = [
    ("default", None, (0xEF, 0xEF, 0xEF)),
    ("qt6ct darker", QT6CT_SCHEMES / "darker.conf", (0x22, 0x20, 0x20)),
    ("Breeze Dark", BREEZE_DARK, (0x31, 0x36, 0x3B)),
    # White reads at 4.48:1 here, black at 4.69:1: the red is darkened.
    ("mid grey", mid_grey(), (0x77, 0x77, 0x77)),
]


@pytest.mark.parametrize("palette, scheme, window", PALETTES, ids=[p[0] for p in PALETTES])
def test_payouts_read_on_the_palette(x11, velmora, program_env, tmp_path, shots, palette, scheme, window):
    env = dict(program_env)
    if scheme is not None:
        require_file("/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so", "qt6ct")
        scheme = scheme_file(tmp_path, palette.replace(" ", "-"), scheme) if isinstance(scheme, str) else scheme
        require_file(scheme, "qt6ct's colour schemes")
        env |= {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": str(qt6ct_config(tmp_path, scheme))}
    program = x11.start([velmora], env, name="velmora")
    sheet = x11.window(program).settled()
    # Ratio 1 : 1; row 1 stakes 6 on fighter 1, row 2 12 on fighter 2; fighter 2 won.
    sheet.click("Stavka1")
    sheet.type("6")
    sheet.click("Stavka2")
    sheet.type("12")
    sheet.click("Vib2_2")
    sheet.click("Win2Dot")

    def settled():
        shot = sheet.screenshot()
        return all(text_and_background(sheet, f"SummaItog{row}", shot)[0]
                   != text_and_background(sheet, f"SummaItog{row}", shot)[1] for row in (1, 2))

    expect(settled, "the result slots show nothing")
    shot = sheet.screenshot(shots / f"palette-{palette.replace(' ', '-')}.png")
    light = palette == "default"
    for place, design in (("VS", (0, 0, 255)), ("SummaItog1", (255, 0, 0)), ("SummaItog2", (0, 0, 255))):
        text, background = text_and_background(sheet, place, shot)
        ratio = contrast(text, background)
        print(f"{palette}: {place} {text} on {background}: {ratio:.2f}:1")
        assert background == window, f"{place}: the background is {background}"
        if light:
            assert text == design, f"{place}: {text}, not the design's {design}"
            continue
        assert ratio >= 4.5, f"{place}: {text} on {background} reads at {ratio:.2f}:1"
        # Still blue or red: the design's full channel kept and the others raised alike, or the
        # full channel lowered and the others kept at 0.
        full = design.index(255)
        others = [c for i, c in enumerate(text) if i != full]
        lighter = text[full] >= 250 and max(others) - min(others) <= 2 and max(others) < text[full] - 60
        darker = max(others) <= 2 and text[full] > max(others) + 10
        assert lighter or darker, f"{place}: {text} is not the design's {'blue' if full == 2 else 'red'}"
    assert sheet.close() == 0
