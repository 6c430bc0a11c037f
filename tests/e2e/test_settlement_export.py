# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The settlement taken out of the real program under Xvfb and openbox: copied by its key and
by the sheet's context menu (a right click on a label, the menu key, Shift+F10) and read back
from the X clipboard with xclip, in both of its forms; the sheet saved through Qt's save dialog
and the picture compared with a grab of the window, at the scale factors 1 and 2."""
import re
import time
from datetime import date, timedelta
from pathlib import Path

import pytest

from pictures import count
from places import enter_example
from processes import run
from waiting import expect, require, require_module
from xsession import double_click_interval


def clipboard(sheet, target):
    """The clipboard's content in one form, as another program reads it ("" while none)."""
    status, out, _ = run(["xclip", "-selection", "clipboard", "-o", "-t", target], sheet.session.env, 10)
    return out if status == 0 else ""


def settlement(name):
    """The table of enter_example, row 1's player named `name`."""
    return "\n".join([
        "Боец №1\tБоец №2\tСоотношение ставок: 2 : 3\tПобедитель: Боец №2",
        f"1\t{name}\t6\tБоец №1\tПотеряно:\t6",
        "2\t\t12\tБоец №2\tВыиграно:\t18",
    ])


def focus_outcome(sheet):
    sheet.click("Win2Dot")  # selected already: it takes the focus, and settles nothing again


def shown_windows(sheet):
    """The program's visible windows, a menu among them (the window manager keeps no list of
    those)."""
    found = run(["xdotool", "search", "--onlyvisible", "--pid", str(sheet.process.pid)], sheet.session.env, 10)[1]
    return set(found.split())


def from_the_menu(sheet, open_it):
    """Opens the sheet's menu and clicks its first item once the menu is drawn (its texts
    there)."""
    before = shown_windows(sheet)
    open_it()
    place = [None]

    def drawn():
        new = shown_windows(sheet) - before
        if len(new) != 1:
            return False
        geometry = dict(line.split("=") for line in sheet.session.tool(
            "xdotool", "getwindowgeometry", "--shell", new.pop()).split())
        place[0] = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        return count(sheet.session.screenshot(), place[0], "dark") > 100

    expect(drawn, "no menu was drawn")
    x, y, width, height = place[0]
    sheet.session.click_at(x + width // 2, y + height // 4)  # the first of its two items
    expect(lambda: not shown_windows(sheet) - before, "the menu stayed open")


# Each way of copying, from the focus on the outcome selected.
ROUTES = {
    "its key": lambda sheet: sheet.key("ctrl+shift+c"),
    "a right click on a label": lambda sheet: from_the_menu(sheet, lambda: sheet.click("VS", button=3)),
    "the menu key": lambda sheet: from_the_menu(sheet, lambda: sheet.key("Menu")),
    "Shift+F10": lambda sheet: from_the_menu(sheet, lambda: sheet.key("shift+F10")),
}


def test_the_settlement_is_copied_in_both_forms(sheet):
    require("xclip")
    enter_example(sheet)
    sheet.wait_colour("SummaItog2", "blue", 20)
    name = ""
    for route, copy in ROUTES.items():
        # Each copy differs from the one before: row 1's player gets a letter more.
        name += "a"
        sheet.click("Gamer1")
        sheet.type("a")
        focus_outcome(sheet)
        copy(sheet)
        expect(lambda: clipboard(sheet, "UTF8_STRING") == settlement(name),
               lambda _: f"{route}: the clipboard holds {clipboard(sheet, 'UTF8_STRING')!r}")
    assert "text/html" in clipboard(sheet, "TARGETS").split()
    html = clipboard(sheet, "text/html")
    assert "<td>Победитель: Боец №2</td>" in html and html.count("<tr>") == 3, html
    assert sheet.count("SummaItog2", "blue") >= 20 and sheet.count("SummaItog1", "red") >= 10
    assert sheet.close() == 0


@pytest.fixture
def program_env(program_env, tmp_path):
    """The program's home is the test's folder: the save dialog opens there, and whatever the
    program would store goes there too."""
    home = tmp_path / "program-home"
    home.mkdir()
    return dict(program_env, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"))


@pytest.mark.parametrize("screen, factor", [("1280x1024", "1"), ("2560x2048", "2")])
def test_the_picture_is_the_window_as_drawn(sheet, program_env, shots, factor):
    require_module("PIL.ImageChops", "python3-pil")
    from PIL import Image, ImageChops

    enter_example(sheet)
    sheet.wait_colour("SummaItog2", "blue", 20 * float(factor) ** 2)
    sheet.key("ctrl+s")
    dialog = sheet.box()
    assert dialog.text("_NET_WM_NAME") == "Сохранить снимок листа"
    # It opens in the home folder (there is no pictures folder), the proposed name taken as it
    # is; like a box, it takes no key within a double-click interval of its appearing.
    time.sleep(double_click_interval(sheet.session) / 1000)
    dialog.screenshot(shots / f"export-dialog-{factor}.png")
    dialog.key("Return")
    expect(lambda: not dialog.exists(), "the save dialog stayed open")
    home = Path(program_env["HOME"])
    expect(lambda: list(home.glob("*.png")), "no picture written")
    [path] = home.glob("*.png")
    # Nothing is stored: the picture asked for is the only file written, Qt's dialog keeps no
    # folder or history in the user's configuration.
    assert [p for p in home.rglob("*") if p.is_file()] == [path]
    day = date.fromisoformat(re.fullmatch(r"Боец №1 - Боец №2 (\d{4}-\d\d-\d\d)\.png", path.name)[1])
    assert date.today() - day in (timedelta(0), timedelta(1)), path.name
    saved = Image.open(path).convert("RGB")
    x, y, width, height = sheet.geometry()
    # The window keeps its focus frame once the dialog has gone: the grab is taken then.
    sheet.wait_colour("SummaItog2", "blue", 20 * float(factor) ** 2)
    grab = sheet.screenshot().crop((x, y, x + width, y + height)).convert("RGB")
    grab.save(shots / f"export-window-{factor}.png")
    saved.save(shots / f"export-picture-{factor}.png")
    assert saved.size == grab.size
    differ = ImageChops.difference(saved, grab).getbbox()
    assert differ is None, f"the picture differs from the window within {differ}"
    assert sheet.close() == 0
