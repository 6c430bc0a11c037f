# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""On Windows, under Wine in Xvfb with openbox: the NSIS package installed silently in a fresh
prefix that sees none of the host's fonts. What it installs; the installed program started in a
Russian session, a sheet settled with the mouse and keyboard and its looks checked as on Linux
(the payout's blue, the lost stake's red, the selected outcome button's dot, both overlays); the
About link opened through the shell (Wine's shell hands it to a stand-in xdg-open that writes
it down); the three message boxes (the question untitled); "Х"; then a silent uninstall that
leaves nothing of the program."""
from pictures import LOOKS, check_look
from places import raise_input_error, raise_no_stake, raise_question
from waiting import expect, wait_for

# Exactly what the program loads, its licences and the uninstaller (of Qt's translations only the
# Russian one is named: all of them ship).
INSTALLED = {
    "LICENSE.txt", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Uninstall.exe",
    "fonts/DejaVuSansCondensed-Bold.ttf", "fonts/DejaVuSansCondensed.ttf", "fonts/LICENSE-DejaVu.txt",
    "imageformats/qjpeg.dll", "libgcc_s_seh-1.dll", "libssp-0.dll", "libstdc++-6.dll", "libwinpthread-1.dll",
    "platforms/qwindows.dll", "qt.conf", "styles/qwindowsvistastyle.dll", "translations/qtbase_ru.qm", "velmora.exe",
}
ADDRESS = "https://orvanel.example/"


# name, how it is raised, its title, the key that answers it
BOXES = [
    ("no-stake", lambda sheet: raise_no_stake(sheet, row=3), "velmora", "Return"),  # row 3 has no stake
    ("reset-question", raise_question, "", "Escape"),  # row 1 stakes 6
    ("input-error", raise_input_error, "velmora", "Return"),
]


def test_installed_package(x11, wine, given, shots):
    assert wine.install(given("installer")) == 0
    home = wine.drive / "Program Files" / "Velmora"
    menu = wine.drive / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Velmora"
    installed = {str(p.relative_to(home)) for p in home.rglob("*") if p.is_file()}
    other_translations = {p for p in installed if p.startswith("translations/qtbase_")} - {"translations/qtbase_ru.qm"}
    assert installed - other_translations == INSTALLED
    assert (menu / "Velmora.lnk").exists(), "no Start-menu entry"

    process = wine.start(["C:\\Program Files\\Velmora\\velmora.exe"], {"LANG": "ru_RU.UTF-8"})
    sheet = x11.window(process, cls="velmora.exe", timeout=60, by_pid=False).settled(icon=False)

    (initial, _, initial_checks), (settled, lead, settled_checks), help_look, about_look = LOOKS
    check_look(sheet, shots / initial, initial_checks)
    lead(sheet)
    check_look(sheet, shots / settled, settled_checks)
    # The two indicators are drawn alike but for the selected one's dot.
    unselected, selected = (sheet.count(dot, "dark", sheet.shot) for dot in ("Win1Dot", "Win2Dot"))
    assert selected >= unselected + 9, f"the selected outcome button shows no dot ({selected} against {unselected})"
    for name, lead, checks in (help_look, about_look):
        lead(sheet)
        check_look(sheet, shots / name, checks)

    sheet.click("Orvanel")
    expect(wine.browser.opened, "the link opened nothing")
    assert wine.browser.opened() == [ADDRESS]
    sheet.click("CloseAboutPanel")
    sheet.wait_without("Orvanel", "red")

    for name, raise_box, title, key in BOXES:
        box = sheet.box(raise_box)
        # Mapped and framed; painted a moment later.
        wait_for(lambda: False, 1.0)
        assert (box.text("_NET_WM_NAME") or "") == title, f"{name}: titled {box.text('_NET_WM_NAME')!r}"
        x11.screenshot(shots / f"box-{name}.png")
        box.answer(key)

    assert sheet.close(timeout=20) == 0
    wine.idle()
    assert wine.install(home / "Uninstall.exe") == 0
    assert not home.exists(), f"left after uninstalling: {list(home.rglob('*'))}"
    assert not menu.exists(), "the Start-menu folder is left"
    assert not wine.registry_mentions("velmora"), f"registry entries left: {wine.registry_mentions('velmora')}"
