# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The maker's link on the About picture without a mouse, under Xvfb and openbox: Tab reaches
it (past "?" and "Вернуться"), framed, and Enter opens the site once; a screen reader reads it
as a link and opens it with its Press action."""
import os

import pytest

from processes import BrowserStandIn
from waiting import expect

LINK = "Сайт Orvanel.example"
SITE = ["https://orvanel.example/"]


@pytest.fixture
def browser(tmp_path):
    return BrowserStandIn(tmp_path)


@pytest.fixture
def program_env(program_env, browser, atspi):
    return dict(program_env, **atspi.env, PATH=f"{browser.folder}:{os.environ.get('PATH', '')}")


def focused_name(reader):
    return next((n.name for n in reader.nodes() if reader.focused(n)), None)


def test_tab_and_enter_open_the_site(sheet, reader, browser, shots):
    sheet.key("F1")  # the help, then About over it: "?" and both "Вернуться" lie on the way
    reader.press(reader.named("О программе"))
    sheet.wait_colour("Orvanel", "red", 200)
    reader.named("О программе").queryComponent().grabFocus()
    for name in ("Справка", "Вернуться", "Вернуться", LINK):
        sheet.key("Tab")
        expect(lambda: focused_name(reader) == name, lambda _: f"Tab went to {focused_name(reader)!r}, not {name!r}")
    sheet.screenshot(shots / "link-focused.png")
    assert browser.opened() == []
    sheet.key("Return")
    expect(browser.opened, "Enter on the link opened nothing")
    assert browser.opened() == SITE
    sheet.key("Escape", "Escape")  # both pictures closed, "Х" uncovered
    sheet.wait_colour("VS", "blue", 10)
    assert sheet.close() == 0


def test_a_screen_reader_presses_the_link(sheet, reader, browser):
    reader.press(reader.named("О программе"))
    link = reader.named(LINK)
    assert link.getRoleName() == "link"
    reader.press(link)
    expect(browser.opened, "the link's Press opened nothing")
    assert browser.opened() == SITE
    sheet.key("Escape")
    sheet.wait_colour("VS", "blue", 10)
    assert sheet.close() == 0
