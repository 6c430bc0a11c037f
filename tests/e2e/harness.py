# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The end-to-end harness: every test that runs the real program, on X11
(Xvfb and openbox), Wayland (a headless weston) or Windows (Wine), is a
pytest module here, tests/e2e/test_*.py, and uses the fixtures of conftest.py.
CMake makes each module a CTest test (tests/e2e/CMakeLists.txt; by hand:
/usr/bin/python3 -m pytest tests/e2e/test_NAME.py --velmora build/test/app/velmora,
one case with -k or test_NAME.py::test_case).

Usage, in a module of its own (test_usage_note.py runs this example as written):

    import pytest

    # Two cases: the screen and the program's scale factor are parameters of the fixtures.
    @pytest.mark.parametrize("screen, factor", [("1280x1024", "1"), ("1920x1080", "1.25")])
    def test_a_reset_with_a_stake_asks(sheet):  # the program under openbox, its window up and placed
        sheet.click("Stavka1")          # a control's designed place, from places.PLACES
        sheet.type("10")
        sheet.click("Fake1")            # row 1's "Сбросить ставку"
        box = sheet.box()               # the program's message box: .text("_NET_WM_NAME"), .frame()
        assert box.text("_NET_WM_NAME") == ""   # the reset question has no title
        box.answer("Escape")            # or box.destroy(): waits until it is gone
        assert sheet.count("SummaItog1", "red") == 0   # pixels of a fresh screenshot
        assert sheet.close() == 0       # a click on "Х", then the program's exit status

What drives what, one file each:
    waiting.py      wait_for(condition, timeout) and expect(condition, what, timeout) poll
                    with a deadline; require(tool...), require_module(), require_file()
                    skip naming what is missing
    processes.py    Process, Processes (ended with their fixture), run(), stacks() (gdb),
                    BrowserStandIn (an xdg-open that writes down what it is asked to open)
    places.py       PLACES, each control's designed place; what a user does at them
                    (enter_example, raise_no_stake, raise_question, raise_input_error)
    pictures.py     count(image, rect, colour) counts plainly red, blue or dark pixels;
                    LOOKS and check_look(), the sheet's looks
    xsession.py     XSession (Xvfb, openbox, a session bus of its own; XTest input,
                    screenshots) and Window, the sheet or a box on it
    buses.py        SessionBus, a D-Bus session bus of the harness's own
    accessibility.py  Accessibility (AT-SPI through pyatspi) and Application
    wayland.py      Weston, a headless weston
    wine.py         Wine, a fresh prefix; unpack_portable()

Fixtures (conftest.py; each test gets its own; screen and factor are parameters
with the defaults 1280x1024 and 1, overridden by a parametrize of that name):
    x11        an X server and openbox: .start(argv, env) a process on it,
               .window(process, name=, cls=) wait for a window, .screenshot(),
               .key(), .type(), .click_at(), .root_property(), .workarea()
    program    velmora started on x11 (QT_SCALE_FACTOR=factor), not yet waited for;
               program_env is what its environment adds
    sheet      program's main window, mapped, framed and painted: a Window
    atspi      the accessibility bus of the run's own session bus (a program the
               test starts is put on it): .application(process) reads a running
               program as a screen reader does
    reader     atspi.application of the sheet's program: .named(), .press(), .text()
    bus        a session bus of the test's own (.env for the program; .stop(), .resume())
    weston     a headless weston (output_scale, default 1): .env for the program,
               .screenshot(), .views(kind) where its scene shows them
    wine       a fresh Wine prefix on x11 (no host fonts unless
               the test is marked @pytest.mark.host_fonts): .start(), .install(), .idle()
    shots      the folder for screenshots (--shots, else the test's temporary folder)
    given      given("installer") the path CMake passed for it, or the test is skipped

Outside the tests, `harness.py session -- COMMAND...` runs a command on an X session of its
own (scripts/startup-figures measures the program there).

Each X session has an Xvfb of its own, on the lowest free display; with VELMORA_DISPLAYS=FIRST-LAST
(VELMORA_DISPLAYS=200-299 ctest ...) on the first free display of that range, and a session that
finds the range taken fails, so that runs on a shared machine keep apart. Each has a D-Bus session
bus of its own too, given to what runs on it and ended with it.

A test that cannot run here (a tool, a plugin, a file missing) is skipped,
naming it; a module whose every case is skipped ends with status 77, which
CTest reports as skipped. Controls are reached by accessible name through
atspi where it serves, by their designed place (PLACES) where it cannot
(under Wine, and for clicks at a pixel).
"""
import subprocess
import sys
import tempfile

try:
    import pytest
except ImportError:
    # Run as CTest's command without pytest: the module is skipped.
    if __name__ == "__main__":
        print(f"SKIPPED: not installed: pytest for {sys.executable} (python3-pytest)")
        sys.exit(77)
    raise

from xsession import XSession  # noqa: E402 (after the check for pytest, which it needs)


def run_in_session(argv):
    """harness.py session [--screen WIDTHxHEIGHT] -- COMMAND...: runs a command on an X session
    of its own (Xvfb and openbox), for scripts that measure the program there; its status."""
    screen = "1280x1024"
    if argv[:1] == ["--screen"]:
        screen, argv = argv[1], argv[2:]
    if argv[:1] == ["--"]:
        argv = argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        try:
            session = XSession(folder, screen)
        except pytest.skip.Exception as skipped:
            print(f"SKIPPED: {skipped}")
            return 77
        except pytest.fail.Exception as failed:
            print(failed)
            return 1
        try:
            return subprocess.run(argv, env=session.env).returncode
        finally:
            session.close()


if __name__ == "__main__":
    if sys.argv[1:2] == ["session"]:
        sys.exit(run_in_session(sys.argv[2:]))
    # CTest's command: harness.py MODULE.py [pytest's arguments...]
    sys.exit(pytest.main(sys.argv[1:]))
