# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""X11: a private X server (Xvfb) with openbox, its windows, and input made with XTest."""
import os
import re
import select
import shlex
import subprocess
import time
from pathlib import Path

import pytest

from buses import SessionBus
from pictures import count
from places import PLACES, middle
from processes import Processes, run, stacks
from waiting import expect, require, require_module, wait_for


def display_numbers():
    """The display numbers the X sessions may take: VELMORA_DISPLAYS, a range FIRST-LAST (such
    as 200-299) that keeps runs on a shared machine inside it, tried from its first; None where
    it is unset: the lowest free display."""
    value = os.environ.get("VELMORA_DISPLAYS", "")
    if not value:
        return None
    found = re.fullmatch(r"(\d+)-(\d+)", value.strip())
    if not found or int(found.group(1)) > int(found.group(2)):
        pytest.fail(f"VELMORA_DISPLAYS={value!r} is no range FIRST-LAST of display numbers, such as 200-299",
                    pytrace=False)
    return range(int(found.group(1)), int(found.group(2)) + 1)


class XSession:
    """A private X server (Xvfb) with the openbox window manager, and what a test does on it."""

    def __init__(self, folder, screen="1280x1024"):
        require("Xvfb", "openbox", "xdotool")
        require_module("Xlib", "python3-xlib")
        from Xlib import display as xdisplay

        self.folder = Path(folder)
        self.home = self.folder / "home"
        self.home.mkdir(exist_ok=True)
        self.processes = Processes(self.folder)
        self.screen = tuple(int(n) for n in screen.split("x"))
        numbers = display_numbers()
        # A session bus of its own for what runs on it, as a desktop has: without one libdbus
        # launches a bus for each program that asks (dbus-launch, where installed), which
        # outlives the program when the test kills it.
        self.bus = SessionBus(self.folder / "x11-bus")
        for display in [None] if numbers is None else numbers:
            number = self.start_xvfb(display, screen)
            if number is not None or self.xvfb.returncode is None:
                break
        if number is None:
            log = (self.folder / "xvfb.log").read_text(errors="replace")
            self.close()
            taken = f"no display free in VELMORA_DISPLAYS={os.environ['VELMORA_DISPLAYS']}; " if numbers else ""
            pytest.fail(f"Xvfb did not start: {taken}{log}", pytrace=False)
        self.display_name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display_name, **self.bus.env)
        for variable in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            self.env.pop(variable, None)
        self.x = xdisplay.Display(self.display_name)
        self.root = self.x.screen().root
        # A home of its own, so openbox reads no user's configuration. openbox names itself on
        # the root window (_NET_SUPPORTING_WM_CHECK) before it has set up: a window mapped then
        # can stay unmapped, its request unread, until some other event wakes openbox. The
        # startup command runs once openbox is set up (slower under load than the claim).
        ready = self.folder / "openbox-ready"
        self.openbox = self.processes.start(
            ["openbox", "--sm-disable", "--startup", f"touch {shlex.quote(str(ready))}"],
            dict(self.env, HOME=str(self.home)), name="openbox")
        wait_for(lambda: ready.exists() or not self.openbox.running(), 30)
        if not ready.exists():
            said = self.openbox.stderr
            alive = "runs" if self.xvfb.poll() is None else "has ended"
            self.close()
            pytest.fail(f"openbox did not start on {self.display_name}: {said}\nXvfb {alive}, it said: "
                        + (self.folder / "xvfb.log").read_text(errors="replace"), pytrace=False)

    def start_xvfb(self, display, screen):
        """Starts Xvfb on the display given, or (None) on the lowest free one, which it picks
        itself, so that sessions started side by side never share one: the display's number once
        it takes clients, or None (.xvfb.returncode tells whether it ended, as it does at once on
        a display that is taken). -noreset: by default the server resets when its last client
        leaves, and drops any client it is still connecting then."""
        read_end, write_end = os.pipe()
        with open(self.folder / "xvfb.log", "wb") as log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", *([f":{display}"] if display is not None else []), "-displayfd", str(write_end),
                 "-screen", "0", f"{screen}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        said = b""
        end = time.monotonic() + 10
        while not said.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                said += chunk
        os.close(read_end)
        if said.strip():
            return int(said)
        try:
            self.xvfb.wait(1)
        except subprocess.TimeoutExpired:
            pass
        return None

    def close(self):
        self.processes.stop()
        self.bus.close()
        if getattr(self, "x", None) is not None:
            self.x.close()
            self.x = None
        # The server is waited for: one still ending removes the socket of the next session's
        # server that took its display.
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
        self.xvfb.wait()

    def start(self, argv, env=None, name=None, cwd=None):
        """Starts a program on this display; env adds to the session's environment."""
        return self.processes.start(argv, dict(self.env, **(env or {})), name, cwd)

    def tool(self, *argv, timeout=30):
        """Runs an X tool (xdotool, xprop...) on this display: its standard output."""
        return run(argv, self.env, timeout)[1]

    def atom(self, name):
        return self.x.intern_atom(name)

    def property(self, window_id, name):
        """A window's property as Xlib reads it (None when unset): .value is text or numbers."""
        from Xlib import X, error

        try:
            return self.x.create_resource_object("window", window_id).get_full_property(self.atom(name),
                                                                                       X.AnyPropertyType)
        except error.BadWindow:
            return None

    def root_property(self, name):
        found = self.property(self.root.id, name)
        return None if found is None else list(found.value) if not isinstance(found.value, (str, bytes)) \
            else found.value

    def workarea(self):
        """The available area (x, y, width, height) the window manager reports."""
        return tuple(self.root_property("_NET_WORKAREA")[:4])

    def windows(self, pid=None, name=None, cls=None):
        """The visible top-level windows the window manager manages, in the order they came: of
        a process, with a name that matches a pattern (re.search), of a class; their ids."""
        from Xlib import X, error

        found = []
        for window_id in self.root_property("_NET_CLIENT_LIST") or []:
            window = Window(self, window_id)
            try:
                if self.x.create_resource_object("window", window_id).get_attributes().map_state != X.IsViewable:
                    continue
                if pid is not None and (window.property("_NET_WM_PID") or [None])[0] != pid:
                    continue
                title = window.text("_NET_WM_NAME")
                if name is not None and not re.search(name, title if title is not None else window.text("WM_NAME") or ""):
                    continue
                if cls is not None and cls not in (window.text("WM_CLASS") or "").split("\0"):
                    continue
            except error.BadWindow:
                continue
            found.append(window_id)
        return found

    def window(self, process=None, name="^Velmora$", cls=None, timeout=60.0, factor=1.0, by_pid=True):
        """Waits for a visible window of the process, by its pid (not under Wine: by_pid=False),
        its name (a pattern; None: any) and its class; the process is watched for its end."""
        pid = process.pid if process is not None and by_pid else None

        def found():
            if process is not None and not process.running():
                pytest.fail(f"the program ended with status {process.popen.returncode} before its window "
                            f"was up; it said:\n{process.stderr}", pytrace=False)
            ids = self.windows(pid=pid, name=name, cls=cls)
            return ids[0] if ids else None

        def missing(_):
            others = [(w, Window(self, w).text("_NET_WM_NAME")) for w in self.windows()]
            said = f"; it said:\n{process.stderr}" if process is not None else ""
            tree = run(["xwininfo", "-root", "-tree"], self.env, 30)[1]
            wm = "runs" if self.openbox.running() else "has ended"
            return (f"no window {name} within {timeout:g} s (windows: {others}){said}{stacks(process)}"
                    f"\nthe X server's windows:\n{tree}\nopenbox {wm}{stacks(self.openbox)}")

        window = expect(found, missing, timeout)
        return Window(self, window, process, factor, {"pid": pid, "cls": cls})

    def screenshot(self, path=None):
        """A picture of the whole screen (a PIL image), saved as PNG when a path is given."""
        require_module("PIL.ImageGrab", "python3-pil")
        from PIL import ImageGrab

        image = ImageGrab.grab(xdisplay=self.display_name)
        if path is not None:
            Path(path).parent.mkdir(parents=True, exist_ok=True)
            image.save(path)
        return image

    def key(self, *keys):
        self.tool("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        """Types text: keys of the keyboard map only (xdotool types others by remapping a spare
        key, which a program may read before the new map and lose)."""
        self.tool("xdotool", "type", "--delay", "50", text)

    def move_to(self, x, y):
        from Xlib import X
        from Xlib.ext import xtest

        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def click_at(self, x, y, button=1):
        """A click at a point of the screen (XTest, as xdotool does, without starting it)."""
        from Xlib import X
        from Xlib.ext import xtest

        self.move_to(x, y)
        # Held a moment, as a hand holds it: a press and release the server stamps alike, then
        # another click at once, can leave the first without its effect.
        xtest.fake_input(self.x, X.ButtonPress, button)
        self.x.sync()
        time.sleep(0.01)
        xtest.fake_input(self.x, X.ButtonRelease, button)
        self.x.sync()


class Right:
    """A click of the right button at a place, in a burst."""

    def __init__(self, place):
        self.place = place


class Bells:
    """Counts the bells the X server is asked to ring (XBell, which Qt's beep sends), through
    the RECORD extension, while it is entered as a context."""

    def __init__(self, session):
        require_module("Xlib.ext.record", "python3-xlib")
        from Xlib import display as xdisplay

        self.session, self.rung = session, 0
        self.control, self.data = (xdisplay.Display(session.display_name) for _ in range(2))
        if not self.control.has_extension("RECORD"):
            pytest.skip("the X server has no RECORD extension")

    def __enter__(self):
        import threading

        from Xlib.ext import record

        bell = 104  # X_Bell
        self.context = self.control.record_create_context(0, [record.AllClients], [{
            "core_requests": (bell, bell), "core_replies": (0, 0), "ext_requests": (0, 0, 0, 0),
            "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0), "device_events": (0, 0),
            "errors": (0, 0), "client_started": False, "client_died": False}])
        self.control.sync()  # the context exists before the other connection enables it

        started = threading.Event()

        def heard(reply):
            if reply.category == record.StartOfData:
                started.set()
            elif reply.category == record.FromClient:
                self.rung += sum(1 for i in range(0, len(reply.data), 4) if reply.data[i] == bell)

        self.thread = threading.Thread(target=self.data.record_enable_context, args=(self.context, heard))
        self.thread.start()
        # The server records from its first reply on: a bell asked for before that is not heard.
        if not started.wait(10):
            pytest.fail("the X server did not start recording", pytrace=False)
        return self

    def __exit__(self, *_):
        self.control.record_disable_context(self.context)
        self.control.flush()
        self.thread.join(10)
        self.control.record_free_context(self.context)
        self.control.close()


class Window:
    """A top-level window on the X server: the sheet or one of its boxes."""

    def __init__(self, session, window_id, process=None, factor=1.0, match=None):
        # match: how the program's windows are found (pid, cls), this one and its boxes.
        self.session, self.id, self.process, self.factor = session, window_id, process, factor
        self.match = match or {}

    def property(self, name):
        found = self.session.property(self.id, name)
        return None if found is None else found.value

    def text(self, name):
        """A text property (WM_NAME, _NET_WM_NAME): "" when empty, None when unset."""
        value = self.property(name)
        return value.decode(errors="replace") if isinstance(value, bytes) else value

    def atoms(self, name):
        """An atom-list property (_NET_WM_STATE, _NET_WM_WINDOW_TYPE...) as names."""
        return [self.session.x.get_atom_name(a) for a in (self.property(name) or [])]

    def icon_sizes(self):
        """The sizes in _NET_WM_ICON: width, height, then that many pixels, for each icon."""
        data, sizes = list(self.property("_NET_WM_ICON") or []), []
        while len(data) >= 2:
            w, h = data[0], data[1]
            sizes.append((w, h))
            data = data[2 + w * h:]
        return sizes

    def exists(self):
        return self.id in self.session.windows(**self.match)

    def origin(self):
        """The client area's top left corner on the screen."""
        window = self.session.x.create_resource_object("window", self.id)
        place = window.translate_coords(self.session.root, 0, 0)
        return (-place.x, -place.y)

    def geometry(self):
        """The client area (x, y, width, height) on the screen."""
        x, y = self.origin()
        g = self.session.x.create_resource_object("window", self.id).get_geometry()
        return (x, y, g.width, g.height)

    def frame(self):
        """The outer frame (x, y, width, height): the client area widened by the frame extents the
        window manager reports; None before it has framed the window."""
        extents = self.property("_NET_FRAME_EXTENTS")
        if not extents:
            return None
        left, right, top, bottom = extents
        x, y, w, h = self.geometry()
        return (x - left, y - top, w + left + right, h + top + bottom)

    def settled(self, icon=True, timeout=10.0):
        """Waits until the window is painted (the program sets its icon after its first frame)
        and its frame reads the same twice in a row: the program places its window once the
        window manager has framed it, and clicks go in after that."""
        if icon:
            expect(lambda: self.icon_sizes(), "no icon after the first frame", timeout)
        last = [None]

        def steady():
            now = (self.frame(), self.origin())
            same = now[0] is not None and now == last[0]
            last[0] = now
            return same

        expect(steady, "the window's frame did not settle", timeout)
        return self

    def point(self, place):
        """A place of the client area (a name in PLACES, a rectangle or a point) on the screen."""
        if isinstance(place, str) or len(place) == 4:
            place = middle(place)
        x, y = self.origin()
        return (x + round(place[0] * self.factor), y + round(place[1] * self.factor))

    def rect(self, place):
        """A place of the client area as a rectangle of the screen, in screen pixels."""
        px, py, w, h = PLACES[place] if isinstance(place, str) else place
        x, y = self.origin()
        f = self.factor
        return (x + round(px * f), y + round(py * f), round(w * f), round(h * f))

    def click(self, place, button=1):
        self.session.click_at(*self.point(place), button=button)

    def burst(self, presses, interval_ms=None):
        """Presses in quick succession, as a hand makes them: each (gap, what) comes `gap` ms
        after the press before it; what is a place (a click of button 1 there, held 10 ms where
        the gap allows), Right(place) (a click of button 3) or a key's name ("Return", "space").
        All go to the server in one write,
        and the server itself waits the gaps (XTest's delay), so a busy machine stretches them
        little. Skips the test when the server's own times put two presses an interval or more
        apart: what was sent then was no burst, and the program rightly saw it as two. Returns
        the presses' gaps as the server stamped them."""
        from Xlib import X, XK
        from Xlib.ext import ge, xinput, xtest
        from Xlib.protocol import rq

        interval = interval_ms if interval_ms is not None else double_click_interval(self.session)
        d = self.session.x
        opcode = d.query_extension("XInputExtension").major_opcode
        head = rq.Struct(rq.Card16("deviceid"), rq.Card32("time"), rq.Card32("detail"))
        raw = (xinput.RawButtonPress, xinput.RawKeyPress)
        for kind in raw:
            d.ge_add_event_data(opcode, kind, head)
        masks = xinput.RawButtonPressMask | xinput.RawKeyPressMask
        d.screen().root.xinput_select_events([(xinput.AllMasterDevices, masks)])
        d.sync()
        delay = 0  # until the next event, from the one before
        for i, (gap, what) in enumerate(presses):
            after = presses[i + 1][0] if i + 1 < len(presses) else 10
            hold = min(10, after)
            delay += gap
            if isinstance(what, str) and what not in PLACES:
                code = d.keysym_to_keycode(XK.string_to_keysym(what))
                xtest.fake_input(d, X.KeyPress, code, time=delay)
                xtest.fake_input(d, X.KeyRelease, code, time=hold)
            else:
                button, place = (3, what.place) if isinstance(what, Right) else (1, what)
                x, y = self.point(place)
                xtest.fake_input(d, X.MotionNotify, time=delay, x=x, y=y)
                xtest.fake_input(d, X.ButtonPress, button)
                xtest.fake_input(d, X.ButtonRelease, button, time=hold)
            delay = -hold
        d.sync()
        times, end = [], time.monotonic() + 10 + sum(gap for gap, _ in presses) / 1000
        while len(times) < len(presses) and time.monotonic() < end:
            if not d.pending_events():
                time.sleep(0.01)
                continue
            event = d.next_event()
            if event.type == ge.GenericEventCode and event.extension == opcode and event.evtype in raw:
                times.append(event.data.time)
        d.screen().root.xinput_select_events([(xinput.AllMasterDevices, 0)])
        d.sync()
        if len(times) < len(presses):
            pytest.fail(f"the X server reported {len(times)} of the burst's {len(presses)} presses", pytrace=False)
        gaps = [(b - a) & 0xFFFFFFFF for a, b in zip(times, times[1:])]
        if any(gap >= interval for gap in gaps):
            pytest.skip(f"the machine sent the presses {gaps} ms apart, not all within the {interval} ms "
                        f"double-click interval: no burst was made")
        return gaps

    def key(self, *keys):
        """Keys to this window, made the active one first (keys go to the active window)."""
        self.activate()
        self.session.key(*keys)

    def type(self, text):
        self.activate()
        self.session.type(text)

    def activate(self):
        if (self.session.root_property("_NET_ACTIVE_WINDOW") or [None])[0] != self.id:
            self.session.tool("xdotool", "windowactivate", "--sync", str(self.id))

    def screenshot(self, path=None):
        self.shot = self.session.screenshot(path)
        return self.shot

    def count(self, place, colour, shot=None):
        """Pixels of colour in a place of the client area, in a fresh screenshot (or the given one)."""
        return count(shot or self.screenshot(), self.rect(place), colour)

    def wait_colour(self, place, colour, minimum, path=None, timeout=10.0):
        """Screenshots until the place shows at least `minimum` pixels of the colour (the program
        paints in its own time): the count. Fails saying how many it saw; the last shot is kept
        as self.shot and saved at path."""
        seen = [0]

        def enough():
            if self.process is not None and not self.process.running():
                pytest.fail(f"the program ended before {place} showed {colour}", pytrace=False)
            seen[0] = count(self.screenshot(), self.rect(place), colour)
            return seen[0] >= minimum

        found = wait_for(enough, timeout, 0.2)
        if path is not None:
            Path(path).parent.mkdir(parents=True, exist_ok=True)
            self.shot.save(path)
        if not found:
            pytest.fail(f"{place}: {seen[0]} {colour} pixels, not {minimum}", pytrace=False)
        return seen[0]

    def wait_without(self, place, colour, timeout=10.0):
        """Screenshots until the place shows none of the colour: an overlay closed, say."""
        expect(lambda: count(self.screenshot(), self.rect(place), colour) == 0,
               f"{place} still shows {colour}", timeout)

    def box(self, raise_it=None, timeout=10.0):
        """The program's one visible window besides this one: a message box, framed. With
        raise_it, what raises it is done first, and again every 2 s until the box is there, as a
        user clicks again: a click that comes while the last box is still ending is dropped."""

        def found():
            if self.process is not None and not self.process.running():
                pytest.fail("the program ended instead of showing a box", pytrace=False)
            others = [w for w in self.session.windows(**self.match) if w != self.id]
            return others[0] if others else None

        end = time.monotonic() + timeout
        while raise_it is not None and time.monotonic() < end:
            raise_it(self)
            if wait_for(found, 2.0):
                break
        box = Window(self.session, expect(found, "no box appeared", max(end - time.monotonic(), 0.1)), self.process,
                     self.factor, self.match)
        expect(lambda: box.frame() is not None, "openbox did not frame the box")
        return box

    def answer(self, key, timeout=10.0):
        """Answers a box with a key and waits until it is gone. The key comes a double-click
        interval after the box was found: a box takes no press that came before it could be
        read. Under Wine the program has Windows' interval, 500 ms unless set otherwise, so
        the wait is the longer of the two."""
        time.sleep(max(double_click_interval(self.session), 500) / 1000)
        self.activate()
        self.key(key)
        expect(lambda: not self.exists(), f"the box did not close on {key}", timeout)

    def destroy(self, timeout=10.0):
        """Another program destroys the window (XDestroyWindow), as a task manager may."""
        self.session.tool("xdotool", "windowclose", str(self.id))
        expect(lambda: not self.exists(), "the window is still there", timeout)

    def close(self, timeout=10.0):
        """A click on "Х": the program's exit status."""
        self.click("ForClose")
        return self.process.wait(timeout, 'the program did not end on "Х"')


def double_click_interval(session):
    """The double-click interval Qt's X11 platform uses on this display: the desktop's setting
    when an XSETTINGS manager runs (read from it), else Qt's default, 400 ms."""
    owner = session.x.get_selection_owner(session.atom("_XSETTINGS_S0"))
    if not owner:
        return 400
    data = session.property(owner.id, "_XSETTINGS_SETTINGS")
    value = data.value if data is not None else b""
    found = re.search(rb"Net/DoubleClickTime.{0,8}?(....)", value, re.S) if value else None
    if found is None:
        pytest.skip("an XSETTINGS manager runs, and its double-click interval cannot be read")
    return int.from_bytes(found.group(1), "little" if value[:1] == b"\0" else "big")
