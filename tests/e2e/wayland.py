# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Drives the program running natively on Wayland through the accessibility
bus, the way in that Wayland leaves to tools from outside (no program may
move another's pointer or type into it): checks the sheet in the
compositor's screenshots, fills in ratio 2 : 3, row 1's stake 6 on fighter 1
and row 2's 12 on fighter 2, selects fighter 2 as winner, reads the result
slots, sees the amounts in red and blue on the screen, and presses "Х".
Usage: wayland.py APPLICATION_NAME WAYLAND_SH PIXELCOUNT OUTDIR (WAYLAND_SH --shoot FILE takes a screenshot)"""
import subprocess
import sys

from sheet_bus import find_application, nodes, showing, text, wait_for


def main():
    app = find_application(sys.argv[1])
    shoot, pixelcount, outdir = sys.argv[2], sys.argv[3], sys.argv[4]
    if app is None:
        print("the program did not appear on the accessibility bus")
        return 1
    everything = list(nodes(app))

    def named(name):
        return next(n for n in everything if n.name == name)

    def count(shot, colour):
        """Plainly red or blue pixels anywhere on the output: the sheet's colours."""
        result = subprocess.run([pixelcount, shot, "0", "0", "100000", "100000", colour],
                                check=True, capture_output=True, text=True)
        return int(result.stdout)

    def screenshot(name, colour, minimum):
        """Screenshots until one shows at least `minimum` pixels of the colour; the last one's count."""
        shot = f"{outdir}/{name}"
        found = []

        def enough():
            subprocess.run([shoot, "--shoot", shot], check=True)
            found[:] = [count(shot, colour)]
            return found[0] >= minimum

        wait_for(enough)
        print(f"{shot}: {found[0]} {colour} pixels")
        return shot, found[0]

    failures = []
    # The blue "VS" shows once the sheet is drawn; nothing is red.
    shot, blue_before = screenshot("wayland-initial.png", "blue", 10)
    if blue_before < 10:
        failures.append("the sheet's blue VS is not on the screen")
    if count(shot, "red") != 0:
        failures.append("red on the screen before anything was settled")

    def press(name):
        action = named(name).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        verb = "Toggle" if "Toggle" in names else "Press"
        action.doAction(names.index(verb))

    for name, value in (("Соотношение ставок: доля бойца №1", "2"), ("Соотношение ставок: доля бойца №2", "3"),
                        ("Игрок №1: величина ставки", "6"), ("Игрок №2: величина ставки", "12")):
        named(name).queryEditableText().setTextContents(value)
        if text(named(name)) != value:
            failures.append(f"{name} reads '{text(named(name))}', not '{value}'")
    press("Игрок №2: ставка на бойца №2")
    press("Итог боя: победил боец №2")

    labels = [n for n in everything if n.getRoleName() == "label"]
    if not wait_for(lambda: {"Выиграно:", "Потеряно:", "18", "6"} <= {n.name for n in labels if showing(n)}):
        failures.append("the result slots do not show 6 lost and 18 won: "
                        + ", ".join(n.name for n in labels if showing(n)))
    shot, red = screenshot("wayland-settled.png", "red", 10)
    if red < 10:
        failures.append("the lost stake is not red on the screen")
    if count(shot, "blue") < blue_before + 10:
        failures.append("the won amount is not blue on the screen")

    press("Закрыть программу")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


sys.exit(main())
