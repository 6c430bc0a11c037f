# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""What a screen reader speaks of a settlement, under Xvfb and openbox, read from the
accessibility bus as Orca 43 (Debian 12's screen reader) reads it: Orca speaks a notification
that is shown, and a change of the focused control's description where the event carries the
new text, and nothing of a label whose name changes elsewhere. Settled with the keyboard, the
user hears every result tied to its player; with no stake, that there is none; after the input
error's box, which fields are wrong. The amount labels and the row panels carry their player in
their names."""
import time

import pytest

from waiting import expect

EVENTS = ["object:state-changed:showing", "object:state-changed:focused",
          "object:property-change:accessible-description"]


class Speech:
    """The texts Orca 43 would speak from the program's events, in their order: its rules for a
    shown notification and for a description change of the object that has the focus."""

    def __init__(self, pyatspi):
        self.pyatspi, self.spoken, self.focus = pyatspi, [], None
        pyatspi.Registry.registerEventListener(self._hear, *EVENTS)

    def _hear(self, event):
        try:
            role = event.source.getRole()
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focus = event.source
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and role == self.pyatspi.ROLE_NOTIFICATION:
                    self.spoken.append(event.source.name)
            # Orca hands the event's value to speech, which speaks only text.
            elif event.source == self.focus and isinstance(event.any_data, str) and event.any_data:
                self.spoken.append(event.any_data)
        except Exception:  # a source gone meanwhile: Orca skips it too
            pass

    def pump(self):
        from gi.repository import GLib

        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, text, timeout=10.0):
        def heard():
            self.pump()
            return text in self.spoken

        expect(heard, lambda _: f"a screen reader heard {self.spoken}, not {text!r}", timeout)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._hear, *EVENTS)


@pytest.fixture
def speech(atspi):
    heard = Speech(atspi.pyatspi)
    yield heard
    heard.close()


# The fields typed (by accessible name), the key that settles, whether the input error's box
# comes, and what is heard.
CASES = [
    ("settled", {"Соотношение ставок: доля бойца №1": "2", "Соотношение ставок: доля бойца №2": "3",
                 "Игрок №1: величина ставки": "6", "Игрок №2: величина ставки": "12",
                 "Игрок №4: величина ставки": "100"},
     "ctrl+1", False, "Игрок №1: выиграно 4; Игрок №2: выиграно 8; Игрок №4: выиграно 50 (MAX)."),
    ("no stake", {}, "ctrl+3", False, "Ни у одного игрока нет ставки."),
    ("input error", {"Имя бойца №1": "", "Соотношение ставок: доля бойца №2": "0",
                     "Игрок №3: величина ставки": "x"},
     "ctrl+2", True, "Неверно заполнено: Имя бойца №1; Соотношение ставок: доля бойца №2; Игрок №3: величина ставки."),
]


@pytest.mark.parametrize("name, fields, keys, box, heard", CASES, ids=[c[0] for c in CASES])
def test_a_settlement_is_spoken(x11, velmora, program_env, atspi, speech, shots, name, fields, keys, box, heard):
    program = x11.start([velmora], program_env, name="velmora")
    sheet = x11.window(program).settled()
    reader = atspi.application(program)
    for field, text in fields.items():
        reader.set_text(reader.named(field), text)
    sheet.key(keys)
    if box:
        # Answered as a screen reader's user may, by the button's own action: a key could
        # race openbox's moving the focus to the box.
        sheet.box()
        reader.press(expect(lambda: next(iter(reader.all_named("OK")), None), "the box has no OK button"))
        expect(lambda: len(x11.windows(pid=program.pid)) == 1, "the box did not close")
    speech.wait(heard)
    sheet.screenshot(shots / f"spoken-{name.replace(' ', '-')}.png")
    # Said once, and nothing else.
    time.sleep(0.5)
    speech.pump()
    assert speech.spoken == [heard]
    assert sheet.close() == 0


def test_amounts_name_their_player(x11, velmora, program_env, atspi):
    program = x11.start([velmora], program_env, name="velmora")
    sheet = x11.window(program).settled()
    reader = atspi.application(program)
    for field, text in CASES[0][1].items():
        reader.set_text(reader.named(field), text)
    reader.press(reader.named("Игрок №2: ставка на бойца №2"))
    sheet.key("ctrl+2")
    for row, said in ((1, "Игрок №1: потеряно 6"), (2, "Игрок №2: выиграно 18")):
        amount = expect(lambda: next(iter(reader.all_named(said)), None), f"no amount named {said!r}")
        assert amount.getRoleName() == "label"
        assert amount.parent.name == f"Игрок №{row}", f"{said!r} lies on {amount.parent.name!r}"
    # Each row's panel says whose row it is.
    panels = [n for n in reader.nodes() if n.name.startswith("Игрок №") and n.childCount > 5]
    assert [p.name for p in panels] == [f"Игрок №{row}" for row in range(1, 8)]
    assert sheet.close() == 0
