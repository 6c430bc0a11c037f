# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program natively on Wayland, in a headless weston, driven through the accessibility bus:
the way in that Wayland leaves to tools from outside (no program may move another's pointer or
type into it). The sheet is checked in the compositor's screenshots, settled (ratio 2 : 3, row
1 stakes 6 on fighter 1, row 2 stakes 12 on fighter 2, fighter 2 wins), its result slots read,
the amounts seen in red and blue, and "Х" pressed, which ends it with status 0."""
import os

from pictures import count
from waiting import require_file, wait_for


def test_settled_on_wayland(weston, atspi, given, velmora, shots):
    require_file(given("wayland_plugin"), "Qt's Wayland platform plugin (qt6-wayland)")
    # Mesa unloads its EGL driver before a sanitized build's leak check, which then sees the
    # driver's allocations only in full stacks, where the suppressions find libEGL_mesa.
    asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "fast_unwind_on_malloc=0"]))
    program = weston.start([velmora], {**atspi.env, "LANG": "C.UTF-8", "ASAN_OPTIONS": asan})
    reader = atspi.application(program)

    def screenshot(name, colour, least):
        """Screenshots until one shows enough of the colour anywhere: that shot."""
        shot = [None]

        def enough():
            shot[0] = weston.screenshot(shots / name)
            return shot[0] is not None and count(shot[0], None, colour) >= least

        wait_for(enough, 10, 0.2)
        assert shot[0] is not None, "weston took no screenshot"
        return shot[0]

    # The blue "VS" shows once the sheet is drawn; nothing is red.
    initial = screenshot("wayland-initial.png", "blue", 10)
    blue_before = count(initial, None, "blue")
    assert blue_before >= 10, "the sheet's blue VS is not on the screen"
    assert count(initial, None, "red") == 0, "red on the screen before anything was settled"

    for name, value in (("Соотношение ставок: доля бойца №1", "2"), ("Соотношение ставок: доля бойца №2", "3"),
                        ("Игрок №1: величина ставки", "6"), ("Игрок №2: величина ставки", "12")):
        reader.set_text(reader.named(name), value)
        assert reader.text(reader.named(name)) == value
    reader.press(reader.named("Игрок №2: ставка на бойца №2"))
    reader.press(reader.named("Итог боя: победил боец №2"))

    labels = [n for n in reader.nodes() if n.getRoleName() == "label"]
    shown = lambda: {n.name for n in labels if reader.showing(n)}  # noqa: E731
    assert wait_for(lambda: {"Выиграно:", "Потеряно:", "Игрок №1: потеряно 6", "Игрок №2: выиграно 18"} <= shown()), \
        f"the result slots do not show 6 lost and 18 won: {shown()}"
    settled = screenshot("wayland-settled.png", "red", 10)
    assert count(settled, None, "red") >= 10, "the lost stake is not red on the screen"
    assert count(settled, None, "blue") >= blue_before + 10, "the won amount is not blue on the screen"

    reader.press(reader.named("Закрыть программу"))
    assert program.wait(10) == 0, program.stderr
