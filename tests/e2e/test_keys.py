# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The real program under Xvfb and openbox worked with the keyboard alone, read through the
accessibility bus: typing at start-up replaces the first field's text, Tab selects the text of
the field it reaches, Return and the keypad's Enter press the focused button, and Return on "Х"
ends the program; the sheet filled in with Tab, typing and the arrows is settled with Ctrl+1,
Ctrl+2 or Ctrl+3 (no outcome button is a Tab stop until one is selected), the focus then on the
outcome selected, from where Tab and the arrows go on (all four arrows round a group, wrapping); F1 shows the help, Escape closes it and
gives the focus back. The keys are named where a screen reader reads them.

Each case is a row of one table: the steps, each a key pressed, text typed, or what must then
hold, from the program's start to its end."""
import pytest

from accessibility import INTERACTIVE
from waiting import expect


def focused_name(reader):
    return next((n.name for n in reader.nodes() if n.getRoleName() in INTERACTIVE and reader.focused(n)), None)


def colours(sheet):
    """The colour each of rows 1 and 2 shows its amount in, in a fresh screenshot."""
    shot = sheet.screenshot()
    found = []
    for row in (1, 2):
        red, blue = sheet.count(f"SummaItog{row}", "red", shot), sheet.count(f"SummaItog{row}", "blue", shot)
        found.append("red" if red > 10 and not blue else "blue" if blue > 10 and not red else "none")
    return tuple(found)


# The steps: each a function of the case's sheet, its reader and the screenshots' folder.
def press(*keys):
    return lambda sheet, reader, shots: sheet.key(*keys)


def typing(text):
    return lambda sheet, reader, shots: sheet.type(text)


def focus_on(name):
    return lambda sheet, reader, shots: expect(
        lambda: focused_name(reader) == name, lambda _: f"the focus is on {focused_name(reader)!r}, not {name!r}")


def focus_off(name):
    return lambda sheet, reader, shots: expect(
        lambda: focused_name(reader) not in (name, None), lambda _: f"the focus is on {focused_name(reader)!r}")


def text_of(name, text):
    def check(sheet, reader, shots):
        field = reader.named(name)
        expect(lambda: reader.text(field) == text, lambda _: f"{name} holds {reader.text(field)!r}, not {text!r}")

    return check


def rows_show(row1, row2):
    return lambda sheet, reader, shots: expect(
        lambda: colours(sheet) == (row1, row2), lambda _: f"rows 1 and 2 show {colours(sheet)}, not {(row1, row2)}")


def overlay_shown(shown):
    """An overlay is shown while one of the two "Вернуться" is."""

    def check(sheet, reader, shots):
        back = reader.all_named("Вернуться")
        expect(lambda: any(reader.showing(n) for n in back) == shown,
               "no overlay is shown" if shown else "an overlay is still shown")

    return check


def help_shown(picture):
    """The help picture's red ring round the fighter fields, over the sheet's blue "VS"."""

    def check(sheet, reader, shots):
        sheet.wait_colour("HelpRing", "red", 200, shots / picture)
        assert sheet.count("VS", "blue", sheet.shot) == 0, "the help does not cover the sheet"

    return check


def help_closed(sheet, reader, shots):
    sheet.wait_colour("VS", "blue", 10)
    assert sheet.count("HelpRing", "red", sheet.shot) == 0, "the help is still shown"


def shot(picture):
    return lambda sheet, reader, shots: sheet.screenshot(shots / picture)


def ends(sheet, reader, shots):
    """The program has ended with status 0 (by a key pressed just before)."""
    assert sheet.process.wait(10) == 0


def closed(sheet, reader, shots):
    """A click on "Х" ends the program with status 0."""
    assert sheet.close() == 0


# Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 12 on fighter 2; from the first field.
FILL_IN = [
    press("Tab", "Tab"), typing("2"), press("Tab"), typing("3"),
    press("Tab", "Tab"), typing("6"),  # row 1's name, then its stake
    press("Tab", "Tab", "Tab", "Tab"), typing("12"),  # its choice, its reset, row 2's name, its stake
    press("Tab", "Right"),  # its choice, moved on to fighter 2
    rows_show("none", "none"),
]


def an_outcome_key(keys, row1, row2, outcome):
    """The key settles the sheet and puts the focus on the outcome; Tab goes on to row 1's name."""
    return [*FILL_IN, press(keys), rows_show(row1, row2), shot(f"keys-{keys}.png"), focus_on(outcome),
            press("Tab"), focus_on("Игрок №1: имя"), closed]


CASES = {
    "typing, Tab, Return and Enter": [
        focus_on("Имя бойца №1"), typing("Ivan"), text_of("Имя бойца №1", "Ivan"),
        press("Tab"), focus_on("Имя бойца №2"), typing("Petr"), text_of("Имя бойца №2", "Petr"),
        # From the second field Shift+Tab twice wraps round to "?"; the overlay's own button is
        # the next Tab stop.
        press("shift+Tab", "shift+Tab"), focus_on("Справка"), press("Return"), overlay_shown(True),
        press("Tab"), press("KP_Enter"), overlay_shown(False),
        press("shift+Tab", "shift+Tab"), focus_on("Закрыть программу"), press("Return"), ends,
    ],
    "ctrl+1": an_outcome_key("ctrl+1", "blue", "red", "Итог боя: победил боец №1"),
    "ctrl+2": an_outcome_key("ctrl+2", "red", "blue", "Итог боя: победил боец №2"),
    "ctrl+3": an_outcome_key("ctrl+3", "red", "red", "Итог боя: ничья"),
    # Right of "Победитель" under fighter 1 lies the draw, which the arrow selects and settles.
    "arrows from the outcome": [
        *FILL_IN, press("ctrl+1"), rows_show("blue", "red"),
        press("Right"), focus_on("Итог боя: ничья"), rows_show("red", "red"), closed,
    ],
    # All four arrows go round the outcomes, left to right as they lie, and wrap.
    "arrows round the outcomes": [
        *FILL_IN, press("ctrl+1"), rows_show("blue", "red"),
        press("Down"), focus_on("Итог боя: ничья"), rows_show("red", "red"),
        press("Right"), focus_on("Итог боя: победил боец №2"), rows_show("red", "blue"),
        press("Down"), focus_on("Итог боя: победил боец №1"), rows_show("blue", "red"),
        press("Up"), focus_on("Итог боя: победил боец №2"), rows_show("red", "blue"), closed,
    ],
    # And round a player's choice: from the first field, Tab reaches row 1's choice.
    "arrows round a choice": [
        press("Tab", "Tab", "Tab", "Tab", "Tab", "Tab"), focus_on("Игрок №1: ставка на бойца №1"),
        press("Down"), focus_on("Игрок №1: ставка на бойца №2"),
        press("Down"), focus_on("Игрок №1: ставка на ничью"),
        press("Right"), focus_on("Игрок №1: ставка на бойца №1"),
        press("Up"), focus_on("Игрок №1: ставка на ничью"),
        press("Left"), focus_on("Игрок №1: ставка на бойца №2"), closed,
    ],
    # Escape gives the focus back to where it was when F1 was pressed: Tab moves it on first
    # while the help is shown, as F1 itself leaves it.
    "F1 and Escape": [
        press("Tab", "Tab", "Tab", "Tab"), focus_on("Игрок №1: имя"),
        press("F1"), help_shown("keys-f1.png"), press("Tab"), focus_off("Игрок №1: имя"),
        press("Escape"), help_closed, focus_on("Игрок №1: имя"), closed,
    ],
}


@pytest.mark.parametrize("steps", CASES.values(), ids=CASES.keys())
def test_keys(sheet, reader, shots, steps):
    for step in steps:
        step(sheet, reader, shots)


def test_the_keys_are_named_for_a_screen_reader(reader):
    # A settled sheet is copied or saved next.
    settled = ". Итоги листа: Ctrl+Shift+C — копировать, Ctrl+S — сохранить снимок, Shift+F10 — меню"
    described = {
        "Итог боя: победил боец №1": "Ctrl+1" + settled, "Итог боя: победил боец №2": "Ctrl+2" + settled,
        "Итог боя: ничья": "Ctrl+3" + settled, "Справка": "F1",
    }
    for name, keys in described.items():
        assert reader.named(name).description == f"Горячая клавиша: {keys}", name
    assert [n.description for n in reader.all_named("Вернуться")] == ["Горячая клавиша: Esc"] * 2
