# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The real program under openbox worked with the keyboard alone, read through the
accessibility bus: typing at start-up replaces the first field's text, Tab selects the text of
the field it reaches, Return and the keypad's Enter press the focused button (open and close
the help overlay), and Return on "Х" ends the program with status 0."""
from waiting import expect


def test_keyboard_alone(sheet, reader):
    def focus_on(name):
        expect(lambda: reader.focused(reader.named(name)), f"the focus is not on {name}")

    fighter1, fighter2 = reader.named("Имя бойца №1"), reader.named("Имя бойца №2")
    focus_on("Имя бойца №1")
    sheet.type("Ivan")
    expect(lambda: reader.text(fighter1) == "Ivan",
           lambda _: f"typing at start-up made the first field {reader.text(fighter1)!r}, not 'Ivan'")
    sheet.key("Tab")
    focus_on("Имя бойца №2")
    sheet.type("Petr")
    expect(lambda: reader.text(fighter2) == "Petr",
           lambda _: f"typing after Tab made the second field {reader.text(fighter2)!r}, not 'Petr'")

    back = reader.all_named("Вернуться")
    # From the second field Shift+Tab twice wraps round to "?".
    sheet.key("shift+Tab", "shift+Tab")
    focus_on("Справка")
    sheet.key("Return")
    expect(lambda: any(reader.showing(n) for n in back), "Return on ? shows no overlay")
    # The next Tab stop is the overlay's own button.
    sheet.key("Tab")
    sheet.key("KP_Enter")
    expect(lambda: not any(reader.showing(n) for n in back), "the keypad's Enter on Вернуться leaves the overlay open")
    sheet.key("shift+Tab", "shift+Tab")
    focus_on("Закрыть программу")
    sheet.key("Return")
    assert sheet.process.wait(10) == 0
