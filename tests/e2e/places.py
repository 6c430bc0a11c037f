# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The sheet's designed places, and what a user does at them."""


def _places():
    """Each control's designed place in the window's client area (x, y, width, height), in
    device-independent pixels: the layout's tables, written again here from the design so that
    a control that moves fails the tests that reach it."""
    fight = (8, 8)  # the fight panel; controls' places are within their panel
    places = {
        "NameBatleMan1": (16, 24, 353, 27), "NameBatleMan2": (432, 24, 353, 27),
        "VS": (392, 32, 20, 18),  # lbl1, the blue "VS"
        "Win1": (104, 72, 105, 17), "NoWin": (400, 80, 17, 17), "Win2": (584, 72, 105, 17),
        "Kurs1": (328, 120, 41, 26), "Kurs2": (432, 120, 41, 26),
        # The outcome buttons' round indicators: Win1's text is to its left, Win2's to its right.
        "Win1Dot": (187, 72, 22, 17), "Win2Dot": (584, 72, 22, 17),
    }
    places = {name: (x + fight[0], y + fight[1], w, h) for name, (x, y, w, h) in places.items()}
    for row in range(1, 8):
        panel = (8, 168 + 80 * (row - 1))
        row_places = {
            f"Gamer{row}": (104, 8, 257, 24), f"Stavka{row}": (168, 40, 193, 24),
            f"Vib{row}_1": (512, 8, 97, 17), f"Vib{row}_2": (608, 8, 105 if row in (2, 3) else 97, 17),
            f"Vib{row}_3": (712, 8, 73, 17), f"Fake{row}": (696, 40, 107, 25),
            # The amount label's corner is at 512, 40; this much of it holds a short amount.
            f"SummaItog{row}": (512, 40, 120, 18),
        }
        places |= {name: (x + panel[0], y + panel[1], w, h) for name, (x, y, w, h) in row_places.items()}
    overlay = (8, 8)
    places |= {
        "ForClose": (824, 168, 65, 553), "About": (824, 8, 65, 73), "HelpInf": (824, 88, 65, 73),
        # Both overlays' "Вернуться" lie at the same place.
        "CloseHelpPanel": (776 + overlay[0], 664 + overlay[1], 99, 41),
        "CloseAboutPanel": (776 + overlay[0], 664 + overlay[1], 99, 41),
        # The help picture's red ring round the fighter fields (its item 1), and the About link.
        "HelpRing": (48 + overlay[0], 36 + overlay[1], 780, 30),
        "Orvanel": (224 + overlay[0], 376 + overlay[1], 443, 58),
    }
    return places


PLACES = _places()


def overlap(a, b):
    """Where two places overlap: one control lying over another."""
    ax, ay, aw, ah = PLACES[a] if isinstance(a, str) else a
    bx, by, bw, bh = PLACES[b] if isinstance(b, str) else b
    x, y = max(ax, bx), max(ay, by)
    return (x, y, min(ax + aw, bx + bw) - x, min(ay + ah, by + bh) - y)


def middle(place):
    x, y, w, h = PLACES[place] if isinstance(place, str) else place
    return (x + w // 2, y + h // 2)


def enter_example(window):
    """Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 stakes 12 on fighter 2, fighter 2 wins:
    row 1 has lost 6 (in red), row 2 has won 18 (in blue)."""
    for field, value in (("Kurs1", "2"), ("Kurs2", "3")):
        window.click(field)
        window.key("ctrl+a")
        window.type(value)
    for field, value in (("Stavka1", "6"), ("Stavka2", "12")):
        window.click(field)
        window.type(value)
    window.click("Vib2_2")
    window.click("Win2")


# The program's three message boxes, as a user raises them.
def raise_no_stake(window, row=1):
    """The reset of a row without a stake: "Ставка не назначена!", titled "velmora"."""
    window.click(f"Fake{row}")


def raise_question(window, row=1, stake=None):
    """The reset of a row with a stake (typed first when given): the untitled question."""
    if stake is not None:
        window.click(f"Stavka{row}")
        window.type(stake)
    window.click(f"Fake{row}")


def raise_input_error(window):
    """Fighter 1's name emptied, then an outcome selected: the input error, titled "velmora"."""
    window.click("NameBatleMan1")
    window.key("ctrl+a", "BackSpace")
    window.click("Win1")


def open_about(window):
    window.click("CloseHelpPanel")
    window.wait_without("HelpRing", "red")
    window.click("About")


# The sheet's looks, one after the other from the start: the screenshot's file, what leads to
