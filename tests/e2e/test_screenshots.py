# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The real program under openbox driven with the mouse and keyboard: screenshots of the sheet
at start, settled, and with the help and the About overlay, each checked for a few pixels, so
that a broken look fails."""
from pictures import LOOKS, check_look


def test_looks(sheet, shots):
    for name, lead, checks in LOOKS:
        if lead is not None:
            lead(sheet)
        check_look(sheet, shots / name, checks)
    sheet.click("CloseAboutPanel")
    sheet.wait_without("Orvanel", "red")
    assert sheet.close() == 0
