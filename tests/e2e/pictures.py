# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Pixels of a screenshot counted by colour, and the sheet's looks that the screenshots must show."""
from pathlib import Path

import pytest

from places import enter_example, open_about
from waiting import wait_for


# A plainly red or blue pixel, as the sheet draws lost and won amounts: anti-aliased edges blend
# into the background, so only the strong middle counts. Dark: a radio button's dot. Each is a
# range of red, green and blue.
COLOURS = {
    "red": ((160, 255), (0, 90), (0, 90)),
    "blue": ((0, 90), (0, 90), (160, 255)),
    "dark": ((0, 60), (0, 60), (0, 60)),
}


def count(image, rect, colour):
    """Pixels of `colour` in the rectangle (x, y, width, height) of a PIL image; None: all of it."""
    from PIL import ImageChops

    if rect is not None:
        x, y, w, h = rect
        image = image.crop((x, y, x + w, y + h))
    masks = [band.point(lambda v, low=low, high=high: 255 if low <= v <= high else 0)
             for band, (low, high) in zip(image.convert("RGB").split(), COLOURS[colour])]
    return ImageChops.multiply(ImageChops.multiply(masks[0], masks[1]), masks[2]).histogram()[255]


# it, and the pixels it must show: (place, colour, at least that many; 0: none at all).
LOOKS = [
    ("sheet-initial.png", None, [("VS", "blue", 10), ("SummaItog1", "red", 0), ("SummaItog2", "blue", 0)]),
    ("sheet-settled.png", enter_example,
     [("SummaItog2", "blue", 20), ("SummaItog1", "red", 10), ("SummaItog1", "blue", 0), ("SummaItog2", "red", 0)]),
    ("help.png", lambda window: window.click("HelpInf"), [("HelpRing", "red", 200)]),
    ("about.png", open_about, [("Orvanel", "red", 200)]),
]


def check_look(window, path, checks, timeout=10.0):
    """Screenshots until one shows every check of the look (the program paints in its own
    time, and not every part at once), saves it at path, and fails naming what it lacks."""

    def lacking():
        shot = window.screenshot()
        found = [(place, colour, least, count(shot, window.rect(place), colour)) for place, colour, least in checks]
        return [f"{n} {colour} pixels in {place}, not {'at least ' + str(least) if least else 'none'}"
                for place, colour, least, n in found if (n < least if least else n != 0)]

    missing = [None]

    def shown():
        if window.process is not None and not window.process.running():
            pytest.fail(f"the program ended before {path.name} was shown", pytrace=False)
        missing[0] = lacking()
        return not missing[0]

    wait_for(shown, timeout, 0.2)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    window.shot.save(path)
    assert not missing[0], f"{path.name}: " + "; ".join(missing[0])
