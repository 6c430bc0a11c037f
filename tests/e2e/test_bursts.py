# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Bursts of presses (each within the double-click interval of the one before) that close a
window or open one, under openbox: none of a burst's presses may land on what the burst itself
put under the pointer or the focus. A double click on the upper of two sheets at the same place
closes that one only; the reset question takes no press of the burst that opened it (Yes is its
default, Enter its key, and it is still answered so once it could be read); a double or triple
click on the About link opens the page once."""
import os
import time

import pytest

from processes import BrowserStandIn
from waiting import expect
from xsession import double_click_interval


@pytest.mark.parametrize("gap", [40, 150, 300])
def test_a_double_click_on_the_upper_sheets_close_button(x11, velmora, program_env, sheet, gap):
    upper_process = x11.start([velmora], program_env, name="velmora-upper")
    upper = x11.window(upper_process).settled()
    if upper.origin() != sheet.origin():
        pytest.fail(f"the second sheet opened at {upper.origin()}, the first at {sheet.origin()}")
    stacking = x11.root_property("_NET_CLIENT_LIST_STACKING")
    assert stacking.index(upper.id) > stacking.index(sheet.id), "the second sheet is not above the first"
    upper.burst([(0, "ForClose"), (gap, "ForClose")])
    assert upper_process.wait() == 0
    # Had the second click reached the sheet beneath, it would be ending by now.
    time.sleep(2 * double_click_interval(x11) / 1000)
    assert sheet.process.running() and sheet.exists(), "the sheet beneath closed: the double click reached it"
    assert sheet.close() == 0


def asked(box):
    """The reset question has no title; the box for a row without a stake has one."""
    return box.text("_NET_WM_NAME") == ""


# The burst's first press opens the question from row 7's "Сбросить ставку" (a click on it, or
# Return with the focus on it); its second comes `gap` ms later. (A second Return 30 ms after
# the first comes here before the box is up, and goes nowhere: the Qt tests try that one.)
@pytest.mark.parametrize("first, gap, second", [
    ("Return", 200, "Return"), ("Return", 150, "space"), ("Fake7", 150, "Return"),
])
def test_the_reset_question_takes_no_press_of_the_burst_that_opened_it(sheet, first, gap, second):
    sheet.click("Stavka7")
    sheet.type("5")
    # The focus to the reset button: a click on it asks, and Escape answers No.
    sheet.click("Fake7")
    sheet.box().answer("Escape")
    sheet.burst([(0, first), (gap, second)])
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


@pytest.mark.parametrize("gaps", [[0], [40, 40], [150]])
def test_a_burst_on_the_link_opens_the_page_once(sheet, browser, gaps):
    sheet.click("About")
    sheet.wait_colour("Orvanel", "red", 200)
    sheet.burst([(0, "Orvanel")] + [(gap, "Orvanel") for gap in gaps])
    expect(browser.opened, "the link opened nothing")
    # Any second opening would have been asked for with the burst's next click.
    time.sleep(1)
    assert browser.opened() == ["https://orvanel.example/"]
    sheet.click("CloseAboutPanel")
    assert sheet.close() == 0
