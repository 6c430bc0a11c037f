# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Bursts of presses (each within the double-click interval of the one before) that close a
window or open one, under openbox: none of a burst's presses may land on what the burst itself
put under the pointer or the focus.

- A double click, or a longer burst of clicks, on an overlay's "Вернуться": its first click
  hides the overlay and uncovers what lay beneath, "Х" or the last row's reset button; the
  others must press neither: the program keeps running and shows no box, so the other overlay
  then opens and shows its picture, and a single click on "Х" still ends the program.
- A double click on the upper of two sheets at the same place closes that one only.
- The reset question takes no press of the burst that opened it (Yes is its default, Enter its
  key, and it is still answered so once it could be read).
- A double or triple click on the About link, or Return pressed twice on it, opens the page
  once.
- A burst costs no other press: a context menu takes the burst that opened it, and a box takes
  any answer but Yes from the burst that opened it (Escape, the OK of a plain box).
- From the click on "Х" the sheet is greyed out and takes no press until it closes, one
  interval after the burst's last press; each press it keeps back rings the bell.

Each case is a row of one table: what the burst is made on (a function of the test's fixtures),
the gaps between its presses in ms, and what that function needs besides."""
import os
import time

import pytest

from places import overlap
from processes import BrowserStandIn
from waiting import expect
from xsession import Bells, Right, double_click_interval

# overlay: the button that opens it, its "Вернуться", and a place its picture paints red
OVERLAYS = {
    "help": ("HelpInf", "CloseHelpPanel", "HelpRing"),
    "about": ("About", "CloseAboutPanel", "Orvanel"),
}
OTHER = {"help": "about", "about": "help"}


def presses(what, gaps):
    """A burst on one place or key: the first press, then one after each gap."""
    return [(0, what)] + [(gap, what) for gap in gaps]


def back_of(fixture, gaps, overlay, beneath):
    sheet = fixture("sheet")
    opener, back, red = OVERLAYS[overlay]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    sheet.burst(presses(overlap(back, beneath), gaps))
    # Had a later click pressed what lay beneath, the program would have ended, or a box
    # would block the window.
    opener, back, red = OVERLAYS[OTHER[overlay]]
    sheet.click(opener)
    sheet.wait_colour(red, "red", 200)
    sheet.click(back)
    assert sheet.close() == 0


def the_upper_sheets_close_button(fixture, gaps):
    x11, velmora, program_env, sheet = (fixture(name) for name in ("x11", "velmora", "program_env", "sheet"))
    upper_process = x11.start([velmora], program_env, name="velmora-upper")
    upper = x11.window(upper_process).settled()
    if upper.origin() != sheet.origin():
        pytest.fail(f"the second sheet opened at {upper.origin()}, the first at {sheet.origin()}")
    stacking = x11.root_property("_NET_CLIENT_LIST_STACKING")
    assert stacking.index(upper.id) > stacking.index(sheet.id), "the second sheet is not above the first"
    upper.burst(presses("ForClose", gaps))
    assert upper_process.wait() == 0
    # Had the second click reached the sheet beneath, it would be ending by now.
    time.sleep(2 * double_click_interval(x11) / 1000)
    assert sheet.process.running() and sheet.exists(), "the sheet beneath closed: the double click reached it"
    assert sheet.close() == 0


def asked(box):
    """The reset question has no title; the box for a row without a stake has one."""
    return box.text("_NET_WM_NAME") == ""


def the_reset_question(fixture, gaps, first, second):
    """The burst's first press opens the question from row 7's "Сбросить ставку" (a click on it,
    or Return with the focus on it); its second comes the gap later. (A second Return 30 ms after
    the first comes here before the box is up, and goes nowhere: the Qt tests try that one.)"""
    sheet = fixture("sheet")
    sheet.click("Stavka7")
    sheet.type("5")
    # The focus to the reset button: a click on it asks, and Escape answers No.
    sheet.click("Fake7")
    sheet.box().answer("Escape")
    sheet.burst([(0, first), (gaps[0], second)])
    box = sheet.box()
    assert asked(box), "the reset question did not come"
    time.sleep(2 * double_click_interval(sheet.session) / 1000)
    assert box.exists(), "the question was answered by the burst that opened it"
    # Read, it is answered by Enter, with its default: Yes empties the row.
    box.answer("Return")
    sheet.click("Fake7")
    box = sheet.box()
    assert not asked(box), "Yes did not reset the stake"
    box.answer("Escape")
    assert sheet.close() == 0


@pytest.fixture
def browser(tmp_path):
    return BrowserStandIn(tmp_path)


@pytest.fixture
def program_env(program_env, browser):
    return dict(program_env, PATH=f"{browser.folder}:{os.environ.get('PATH', '')}")


def the_about_link(fixture, gaps, by="click"):
    """A burst of clicks on the link, or of Return while it has the focus, opens the page once;
    each press it keeps back rings the bell."""
    sheet, browser = fixture("sheet"), fixture("browser")
    sheet.click("About")
    sheet.wait_colour("Orvanel", "red", 200)
    if by == "Return":
        sheet.key("Tab", "Tab", "Tab")  # from "About..." past "?" and "Вернуться" to the link
    with Bells(sheet.session) as bells:
        sheet.burst(presses("Orvanel" if by == "click" else by, gaps))
        expect(browser.opened, "the link opened nothing")
        # Any second opening would have been asked for with the burst's next press.
        time.sleep(1)
    assert browser.opened() == ["https://orvanel.example/"]
    # A press stamped at the very millisecond of the one before does not always reach the program.
    arrived = len([gap for gap in gaps if gap > 0])
    assert arrived <= bells.rung <= len(gaps), f"{bells.rung} bell(s) for {len(gaps)} press(es) kept back"
    sheet.click("CloseAboutPanel")
    assert sheet.close() == 0


def others(sheet):
    """The program's windows besides the sheet: its boxes."""
    return [w for w in sheet.session.windows(**sheet.match) if w != sheet.id]


def a_box_answer(fixture, gaps, stake, first, second):
    """Row 7's reset button asks the question where the row has a stake, and says "Ставка не
    назначена!" where it has none. The burst's second press answers either box at once, with No
    or OK, and rings no bell: the box closes, the stake stays, and the sheet takes the next
    click at once."""
    sheet = fixture("sheet")
    if stake:
        sheet.click("Stavka7")
        sheet.type(stake)
    # The focus to the reset button: a click on it asks, and Escape answers.
    sheet.click("Fake7")
    sheet.box().answer("Escape")
    with Bells(sheet.session) as bells:
        sheet.burst([(0, first), (gaps[0], second)])
        expect(lambda: not others(sheet), "the box is still up: the burst's answer was kept back",
               2 * double_click_interval(sheet.session) / 1000)
    assert bells.rung == 0, f"{bells.rung} bell(s) for a press taken"
    sheet.click("Fake7")
    box = sheet.box()
    assert asked(box) == bool(stake), "the stake was reset" if stake else "a stake appeared"
    box.answer("Escape")
    assert sheet.close() == 0


def a_context_menu(fixture, gaps):
    """A right click in a stake field opens its menu; the burst goes on in the menu, with Up to
    its last entry, "Select All", and Return. The menu takes it: the digit typed next replaces
    what the field held, and no bell rang. (A click on the entry: the Qt tests.)"""
    fixture("atspi")
    sheet, reader = fixture("sheet"), fixture("reader")
    sheet.click("Stavka3")
    sheet.type("12")
    field = reader.named("Игрок №3: величина ставки")
    with Bells(sheet.session) as bells:
        sheet.burst([(0, Right("Stavka3")), (gaps[0], "Up"), (gaps[1], "Return")])
        sheet.type("7")
        expect(lambda: reader.text(field) == "7", lambda _: f"the field holds {reader.text(field)!r}, not '7'")
    assert bells.rung == 0, f"{bells.rung} bell(s) for presses taken"
    assert sheet.close() == 0


def the_closing_sheet(fixture, gaps, then):
    """After a click on "Х" the sheet is greyed out ("Х" itself draws no black) and takes no
    press until it closes: a click on row 1's reset button, whose row has a stake, asks nothing.
    Each press rings the bell once."""
    sheet = fixture("sheet")
    sheet.click("Stavka1")
    sheet.type("5")
    assert sheet.count("ForClose", "dark") > 0, '"Х" draws no black before the click'
    with Bells(sheet.session) as bells:
        sheet.burst([(0, "ForClose")] + [(gap, then) for gap in gaps])
        greyed = sheet.count("ForClose", "dark")
        end = time.monotonic() + 5
        while sheet.process.running() and time.monotonic() < end:
            assert not others(sheet), "the closing sheet opened a box"
            time.sleep(0.02)
        assert sheet.process.wait() == 0
        expect(lambda: bells.rung >= len(gaps), lambda _: f"{bells.rung} bell(s) for {len(gaps)} press(es) kept back",
               2)
    assert greyed == 0, f'"Х" still draws {greyed} black pixels while the sheet closes'
    assert bells.rung == len(gaps), f"{bells.rung} bell(s) for {len(gaps)} press(es) kept back"


def case(made_on, gaps, **details):
    name = " ".join([made_on.__name__.replace("_", " "), *details.values(), "+".join(map(str, gaps))])
    return pytest.param(made_on, gaps, details, id=name)


CASES = [
    # One double click on "Вернуться", or a burst of three or five clicks.
    case(back_of, [0], overlay="help", beneath="ForClose"),
    case(back_of, [0], overlay="about", beneath="Fake7"),
    case(back_of, [0], overlay="help", beneath="Fake7"),
    case(back_of, [0], overlay="about", beneath="ForClose"),
    case(back_of, [40, 40], overlay="help", beneath="ForClose"),
    case(back_of, [150, 150], overlay="about", beneath="ForClose"),
    case(back_of, [40, 40], overlay="about", beneath="Fake7"),
    case(back_of, [100] * 4, overlay="help", beneath="ForClose"),
    case(back_of, [100] * 4, overlay="help", beneath="Fake7"),
    case(the_upper_sheets_close_button, [40]),
    case(the_upper_sheets_close_button, [150]),
    case(the_upper_sheets_close_button, [300]),
    case(the_reset_question, [200], first="Return", second="Return"),
    case(the_reset_question, [150], first="Return", second="space"),
    case(the_reset_question, [150], first="Fake7", second="Return"),
    case(the_reset_question, [150], first="Fake7", second="y"),  # Yes's letter
    case(the_about_link, [0]),
    case(the_about_link, [40, 40]),
    case(the_about_link, [150]),
    case(the_about_link, [40], by="Return"),
    case(the_about_link, [150, 150], by="Return"),
    case(the_upper_sheets_close_button, [250, 250]),
    case(a_context_menu, [150, 150]),
    case(a_context_menu, [300, 100]),
    case(a_box_answer, [300], stake="5", first="Fake7", second="Escape"),
    case(a_box_answer, [300], stake="", first="Return", second="Return"),
    case(a_box_answer, [300], stake="", first="Fake7", second="Escape"),
    case(the_closing_sheet, [150], then="Fake1"),
    case(the_closing_sheet, [150, 150, 150], then="5"),
    case(the_closing_sheet, [150], then="F1"),  # a shortcut key
]


@pytest.mark.parametrize("made_on, gaps, details", CASES)
def test_a_burst(request, made_on, gaps, details):
    made_on(request.getfixturevalue, gaps, **details)
