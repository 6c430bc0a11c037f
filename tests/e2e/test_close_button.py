# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The real program under openbox: what the window manager is told of its window, and "Х"
ends it with status 0."""


def test_window_properties_and_close(sheet, shots):
    sheet.screenshot(shots / "velmora-screenshot.png")
    assert sheet.text("WM_NAME") == "Velmora"
    assert sheet.text("_NET_WM_NAME") == "Velmora"
    assert sheet.atoms("_NET_WM_WINDOW_TYPE") == ["_NET_WM_WINDOW_TYPE_NORMAL"]
    assert (32, 32) in sheet.icon_sizes()
    # A normal window the user may resize.
    allowed = sheet.atoms("_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        assert action in allowed
    assert sheet.close() == 0
