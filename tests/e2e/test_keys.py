# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The sheet worked by the keyboard alone, under Xvfb and openbox: filled in with Tab, typing
and the arrows, settled with Ctrl+1, Ctrl+2 or Ctrl+3 (no outcome button is a Tab stop until one
is selected), the focus then on the outcome selected, from where Tab and the arrows go on; F1
shows the help, Escape closes it and gives the focus back. The keys are named where a screen
reader reads them."""
import pytest

from accessibility import INTERACTIVE
from waiting import expect


def fill_in_by_keyboard(sheet):
    """Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 12 on fighter 2; from the first field."""
    sheet.key("Tab", "Tab")
    sheet.type("2")
    sheet.key("Tab")
    sheet.type("3")
    sheet.key("Tab", "Tab")  # row 1's name, then its stake
    sheet.type("6")
    sheet.key("Tab", "Tab", "Tab", "Tab")  # its choice, its reset, row 2's name, its stake
    sheet.type("12")
    sheet.key("Tab", "Right")  # its choice, moved on to fighter 2


def colours(sheet):
    """The colour each of rows 1 and 2 shows its amount in, in a fresh screenshot."""
    shot = sheet.screenshot()
    found = []
    for row in (1, 2):
        red, blue = sheet.count(f"SummaItog{row}", "red", shot), sheet.count(f"SummaItog{row}", "blue", shot)
        found.append("red" if red > 10 and not blue else "blue" if blue > 10 and not red else "none")
    return tuple(found)


def focused_name(reader):
    return next((n.name for n in reader.nodes() if n.getRoleName() in INTERACTIVE and reader.focused(n)), None)


# The keys, the colours of rows 1 and 2 then, the control the focus is on, and where the
# next key sends it and what that shows.
OUTCOMES = [
    ("ctrl+1", ("blue", "red"), "Итог боя: победил боец №1"),
    ("ctrl+2", ("red", "blue"), "Итог боя: победил боец №2"),
    ("ctrl+3", ("red", "red"), "Итог боя: ничья"),
]


@pytest.mark.parametrize("keys, settled, focus", OUTCOMES, ids=[o[0] for o in OUTCOMES])
def test_an_outcome_key_settles_the_sheet(sheet, reader, shots, keys, settled, focus):
    fill_in_by_keyboard(sheet)
    assert colours(sheet) == ("none", "none")
    sheet.key(keys)
    expect(lambda: colours(sheet) == settled, lambda _: f"{keys}: rows 1 and 2 show {colours(sheet)}")
    sheet.screenshot(shots / f"keys-{keys}.png")
    expect(lambda: focused_name(reader) == focus, lambda _: f"the focus is on {focused_name(reader)!r}")
    # Tab goes on from the outcome to row 1's name.
    sheet.key("Tab")
    expect(lambda: focused_name(reader) == "Игрок №1: имя", lambda _: f"Tab went to {focused_name(reader)!r}")
    assert sheet.close() == 0


def test_arrows_go_on_from_the_outcome_selected(sheet, reader):
    fill_in_by_keyboard(sheet)
    sheet.key("ctrl+1")
    expect(lambda: colours(sheet) == ("blue", "red"), lambda _: f"Ctrl+1: rows 1 and 2 show {colours(sheet)}")
    # Right of "Победитель" under fighter 1 lies the draw, which the arrow selects and settles.
    sheet.key("Right")
    expect(lambda: focused_name(reader) == "Итог боя: ничья", lambda _: f"the focus is on {focused_name(reader)!r}")
    expect(lambda: colours(sheet) == ("red", "red"), lambda _: f"the draw: rows 1 and 2 show {colours(sheet)}")
    assert sheet.close() == 0


def test_f1_shows_the_help_and_escape_closes_it(sheet, reader, shots):
    sheet.key("Tab", "Tab", "Tab", "Tab")  # row 1's name
    expect(lambda: focused_name(reader) == "Игрок №1: имя", lambda _: f"the focus is on {focused_name(reader)!r}")
    sheet.key("F1")
    # The help picture's red ring round the fighter fields, over the sheet's blue "VS".
    sheet.wait_colour("HelpRing", "red", 200, shots / "keys-f1.png")
    assert sheet.count("VS", "blue", sheet.shot) == 0, "the help does not cover the sheet"
    sheet.key("Escape")
    sheet.wait_colour("VS", "blue", 10)
    assert sheet.count("HelpRing", "red", sheet.shot) == 0, "Escape left the help shown"
    expect(lambda: focused_name(reader) == "Игрок №1: имя", lambda _: f"the focus is back on {focused_name(reader)!r}")
    assert sheet.close() == 0


def test_the_keys_are_named_for_a_screen_reader(reader):
    described = {
        "Итог боя: победил боец №1": "Ctrl+1", "Итог боя: победил боец №2": "Ctrl+2", "Итог боя: ничья": "Ctrl+3",
        "Справка": "F1",
    }
    for name, keys in described.items():
        assert reader.named(name).description == f"Горячая клавиша: {keys}", name
    assert [n.description for n in reader.all_named("Вернуться")] == ["Горячая клавиша: Esc"] * 2
