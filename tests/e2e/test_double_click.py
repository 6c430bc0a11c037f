# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""A double click on an overlay's "Вернуться" under openbox: its first click hides the overlay
and uncovers what lay beneath, "Х" or the last row's reset button; the second must press
neither: the program keeps running and shows no box, so the other overlay then opens and shows
its picture. A single click on "Х" still ends the program."""
import pytest

from harness import overlap

# overlay: the button that opens it, its "Вернуться", and a place its picture paints red
OVERLAYS = {
    "help": ("HelpInf", "CloseHelpPanel", "HelpRing"),
    "about": ("About", "CloseAboutPanel", "Orvanel"),
}
OTHER = {"help": "about", "about": "help"}


@pytest.mark.parametrize("overlay, beneath", [("help", "ForClose"), ("about", "Fake7"), ("help", "Fake7"),
                                              ("about", "ForClose")])
def test_double_click_on_back(sheet, overlay, beneath):
    opener, back, red = OVERLAYS[overlay]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    sheet.double_click(overlap(back, beneath))
    # Had the second click pressed what lay beneath, the program would have ended, or a box
    # would block the window.
    opener, back, red = OVERLAYS[OTHER[overlay]]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    sheet.click(back)
    assert sheet.close() == 0
