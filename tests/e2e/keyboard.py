# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Works the running program with the keyboard alone (xdotool), reading what
it does through the accessibility bus: typing at start-up replaces the first
field's text, Tab selects the text of the field it reaches, Return and the
keypad's Enter press the focused button (open and close the help overlay),
and Return on "Х" ends the program.
Usage: keyboard.py APPLICATION_NAME"""
import subprocess
import sys

from sheet_bus import find_application, focused, nodes, showing, text, wait_for


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


# Letters of the keyboard map only: xdotool types others by remapping a spare key for each
# one, which a program may read before the new map and lose.
def type_text(value):
    subprocess.run(["xdotool", "type", "--delay", "50", value], check=True)


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("the program did not appear on the accessibility bus")
        return 1
    everything = list(nodes(app))

    def named(name):
        return next(n for n in everything if n.name == name)

    failures = []

    def expect(what, condition):
        if not wait_for(condition):
            failures.append(what)
            return False
        return True

    def focus_on(name):
        return expect(f"the focus is not on {name}", lambda: focused(named(name)))

    fighter1, fighter2 = named("Имя бойца №1"), named("Имя бойца №2")
    if focus_on("Имя бойца №1"):
        type_text("Ivan")
        expect(f"typing at start-up made the first field '{text(fighter1)}', not 'Ivan'",
               lambda: text(fighter1) == "Ivan")
    keys("Tab")
    if focus_on("Имя бойца №2"):
        type_text("Petr")
        expect(f"typing after Tab made the second field '{text(fighter2)}', not 'Petr'",
               lambda: text(fighter2) == "Petr")

    back = [n for n in everything if n.name == "Вернуться"]
    # From the second field Shift+Tab twice wraps round to "?".
    keys("shift+Tab", "shift+Tab")
    if focus_on("Справка"):
        keys("Return")
        expect("Return on ? shows no overlay", lambda: any(showing(n) for n in back))
        # The next Tab stop is the overlay's own button.
        keys("Tab")
        keys("KP_Enter")
        expect("the keypad's Enter on Вернуться leaves the overlay open", lambda: not any(showing(n) for n in back))
    print(f"first field '{text(fighter1)}', second '{text(fighter2)}'")
    keys("shift+Tab", "shift+Tab")
    if focus_on("Закрыть программу"):
        keys("Return")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


sys.exit(main())
