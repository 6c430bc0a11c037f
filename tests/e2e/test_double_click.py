# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""A double click, or a longer burst of clicks, on an overlay's "Вернуться" under openbox: its
first click hides the overlay and uncovers what lay beneath, "Х" or the last row's reset button;
the others must press neither: the program keeps running and shows no box, so the other overlay
then opens and shows its picture. A single click on "Х" still ends the program."""
import pytest

from places import overlap

# overlay: the button that opens it, its "Вернуться", and a place its picture paints red
OVERLAYS = {
    "help": ("HelpInf", "CloseHelpPanel", "HelpRing"),
    "about": ("About", "CloseAboutPanel", "Orvanel"),
}
OTHER = {"help": "about", "about": "help"}


# The gaps between the clicks, in ms: one double click, or a burst of three or five clicks.
@pytest.mark.parametrize("overlay, beneath, gaps", [
    ("help", "ForClose", [0]), ("about", "Fake7", [0]), ("help", "Fake7", [0]), ("about", "ForClose", [0]),
    ("help", "ForClose", [40, 40]), ("about", "ForClose", [150, 150]), ("about", "Fake7", [40, 40]),
    ("help", "ForClose", [100] * 4), ("help", "Fake7", [100] * 4),
])
def test_clicks_on_back(sheet, overlay, beneath, gaps):
    opener, back, red = OVERLAYS[overlay]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    place = overlap(back, beneath)
    sheet.burst([(0, place)] + [(gap, place) for gap in gaps])
    # Had the second click pressed what lay beneath, the program would have ended, or a box
    # would block the window.
    opener, back, red = OVERLAYS[OTHER[overlay]]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    sheet.click(back)
    assert sheet.close() == 0
