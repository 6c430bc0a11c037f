# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program's message boxes as the window manager sees them, under Xvfb and openbox, each
ended as a user ends it (Escape) or as another program does (XDestroyWindow): either way it is
answered with its Escape answer, and the sheet takes clicks again. The reset question answered
so keeps the stake, so the next reset asks again. The sheet's own window destroyed ends the
program, as "Х" does."""
import pytest

from places import raise_input_error, raise_no_stake, raise_question


# name, how it is raised, its title (the question has none), what raises the next box once it
# is answered with its Escape answer, and that box's title.
BOXES = [
    ("no-stake", raise_no_stake, "velmora", raise_no_stake, "velmora"),
    ("reset-question", lambda sheet: raise_question(sheet, stake="10"), "", raise_question, ""),  # the stake kept
    ("input-error", raise_input_error, "velmora", raise_no_stake, "velmora"),
]


def check_box(box, sheet, title):
    """What the program asks of the window manager for a box, and where it shows it."""
    for name in ("_NET_WM_NAME", "WM_NAME"):
        assert (box.text(name) or "") == title, f"{name} is {box.text(name)!r}"
    assert "_NET_WM_WINDOW_TYPE_DIALOG" in box.atoms("_NET_WM_WINDOW_TYPE")
    assert {(16, 16), (32, 32), (48, 48), (64, 64)} <= set(box.icon_sizes()), "not the program's icon"
    # Motif functions and decorations with close, without minimise (functions 0x08, decorations
    # 0x20) and maximise (0x10, 0x40), and not "all" (0x01).
    _, functions, decorations, *_ = box.property("_MOTIF_WM_HINTS")
    assert functions & 0x20 and not functions & 0x19 and not decorations & 0x61, "the Motif hints allow more"
    # Openbox leaves the minimise button to every dialog whatever the hints say: maximise only.
    allowed = box.atoms("_NET_WM_ALLOWED_ACTIONS")
    assert "_NET_WM_ACTION_CLOSE" in allowed
    assert not [a for a in allowed if "MAXIMIZE" in a], "the box can be maximised"
    assert "_NET_WM_STATE_MODAL" in box.atoms("_NET_WM_STATE")
    # The sheet's own box: the window manager keeps it above the sheet and with it.
    assert list(box.property("WM_TRANSIENT_FOR") or []) == [sheet.id], "not transient for the sheet"
    # Centred over the sheet's frame; openbox gives a box without a resize grip a frame 4 px
    # lower than the sheet's (2 px off).
    bx, by, bw, bh = box.frame()
    mx, my, mw, mh = sheet.frame()
    dx, dy = 2 * bx + bw - 2 * mx - mw, 2 * by + bh - 2 * my - mh
    assert dx * dx <= 4 and dy * dy <= 16, f"not centred over the sheet (off by {dx}, {dy} half pixels)"


@pytest.mark.parametrize("ending", ["Escape", "destroyed"])
@pytest.mark.parametrize("name, raise_box, title, raise_next, next_title", BOXES, ids=[b[0] for b in BOXES])
def test_box(sheet, shots, name, raise_box, title, raise_next, next_title, ending):
    box = sheet.box(raise_box)
    check_box(box, sheet, title)
    if ending == "Escape":
        box.screenshot(shots / f"box-{name}.png")
        box.answer("Escape")
    else:
        box.destroy()
    again = sheet.box(raise_next)
    assert (again.text("_NET_WM_NAME") or "") == next_title
    again.answer("Escape")
    assert sheet.close() == 0


def test_sheet_destroyed(sheet):
    sheet.destroy()
    assert sheet.process.wait(10, "the program runs on without its window") == 0
