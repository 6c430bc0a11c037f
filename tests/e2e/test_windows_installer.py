# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The Windows installer and uninstaller as a user drives them, under Wine in a Russian session:
installing afresh, installing again over the installed copy (as it is, while it runs, cancelled)
and uninstalling (as it is, while it runs). Whatever the user does, an installed Velmora is left
whole or not at all: nothing is removed before the user has gone through the wizard, nothing is
touched while the program runs. Also what Windows reads from the files themselves: the
installer's version information and the program's manifest.

The wizard's pages cannot be read from outside; its welcome and finish pages are told from the
others by the emblem's blue that fills their side picture."""
import json
import re
import struct
import subprocess
from pathlib import Path
from xml.etree import ElementTree

import pytest
from processes import run
from waiting import expect, require, wait_for
from wine import STEADY, unpack_portable

# Wine draws the wizard only in a face fontconfig finds (without one its window stays 1 x 1 px),
# as every Windows has its own.
pytestmark = pytest.mark.host_fonts

PROGRAM = Path("Program Files/Velmora")
MENU = Path("ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora")
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
INSTALLER_TITLE, UNINSTALLER_TITLE = "^Установка Velmora", "^Удаление Velmora"


@pytest.fixture(scope="module")
def russian(tmp_path_factory):
    """LANG and LOCPATH of a Russian session: the system's ru_RU.UTF-8, or one made for the test
    from the locales package's sources (Wine shows its own and NSIS's texts in the locale's
    language)."""
    if "ru_RU.utf8" in run(["locale", "-a"])[1].split():
        return {"LANG": "ru_RU.UTF-8"}
    require("localedef")
    if not Path("/usr/share/i18n/locales/ru_RU").exists():
        pytest.skip("not installed: the ru_RU locale's sources (locales)")
    folder = tmp_path_factory.mktemp("locale")
    status, _, said = run(["localedef", "-i", "ru_RU", "-f", "UTF-8", folder / "ru_RU.UTF-8"])
    if status != 0:
        pytest.skip(f"localedef could not make ru_RU.UTF-8: {said}")
    return {"LANG": "ru_RU.UTF-8", "LOCPATH": str(folder)}


@pytest.fixture
def prefix(wine, russian):
    wine.env.update(russian)
    return wine


@pytest.fixture
def installer(given):
    return given("installer")


def installed_files(wine, folder=PROGRAM):
    folder = wine.drive / folder
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file()) if folder.exists() else []


def uninstall_entry(wine):
    """The program's Uninstall key as regedit exports it: {name: value as written}, or None."""
    export = wine.folder / "uninstall-entry.reg"
    export.unlink(missing_ok=True)
    wine.tool("wine", "regedit", "/E", "Z:" + str(export).replace("/", "\\"), "HKEY_LOCAL_MACHINE\\" + UNINSTALL_KEY)
    if not export.exists():
        return None
    return dict(re.findall(r'^"([^"]+)"=(.*?)\r?$', export.read_text(encoding="utf-16"), re.M))


def whole(wine, files, folder=PROGRAM):
    """The installed copy is all there: the same files, its Start-menu entry and its Uninstall
    entry."""
    assert installed_files(wine, folder) == files, "files of the installed copy are gone"
    assert (wine.drive / MENU / "Velmora.lnk").exists(), "the Start-menu entry is gone"
    assert uninstall_entry(wine) is not None, "the Uninstall entry is gone"


def blue(image):
    """The pixels of the side picture's blue (the emblem's shield, dark at its foot)."""
    return sum(1 for r, g, b in image.getdata() if b >= 80 and b >= r + 50 and b >= g + 40)


class Wizard:
    """An NSIS wizard and the boxes it raises, all titled alike; found by title, since the
    uninstaller runs on from a copy of itself."""

    def __init__(self, x11, title):
        self.x11, self.title = x11, title
        ids = expect(lambda: x11.windows(name=title), f"no window {title}", 60)
        self.id, self.seen = ids[0], set(ids)

    def activate(self, window):
        self.x11.tool("xdotool", "windowactivate", "--sync", str(window))

    def key(self, *keys, window=None):
        self.activate(window or self.id)
        self.x11.key(*keys)

    def picture(self):
        """The wizard's window as it is on the screen; None once it is gone."""
        from Xlib import error

        try:
            g = self.x11.x.create_resource_object("window", self.id).get_geometry()
            place = self.x11.x.create_resource_object("window", self.id).translate_coords(self.x11.root, 0, 0)
        except error.BadWindow:
            return None
        x, y = -place.x, -place.y
        return self.x11.screenshot().crop((x, y, x + g.width, y + g.height)).convert("RGB")

    def side_picture(self):
        """The welcome or finish page is up: the window is mostly the dark blue side picture."""
        picture = self.picture()
        return picture is not None and blue(picture) > 20000

    def turn(self, key="Return", timeout=30):
        """Takes the wizard to its next page with a key and waits until the page has changed: a
        key that comes while the wizard is still turning a page is lost, on a busy machine."""
        before = self.picture()
        self.key(key)

        def turned():
            now = self.picture()
            if now is None or now.size != before.size:
                return True
            changed = sum(1 for a, b in zip(now.getdata(), before.getdata()) if a != b)
            return changed > now.size[0] * now.size[1] // 20

        expect(turned, f"the page did not change on {key}", timeout)

    def wait_side_picture(self, what, timeout=60):
        expect(self.side_picture, what, timeout)

    def box(self, timeout=30):
        """A window of the wizard's title not seen before: its box. Its id."""
        def new():
            fresh = [w for w in self.x11.windows(name=self.title) if w not in self.seen]
            return fresh[0] if fresh else None

        box = expect(new, "no box appeared", timeout)
        self.seen.add(box)
        return box

    def gone(self, timeout=60):
        expect(lambda: not self.x11.windows(name=self.title), "the wizard did not end", timeout)

    def close(self, key, timeout=60):
        """Ends the wizard on its last page with its one button's key, pressed until it ends: the
        button takes keys only once the step running behind the page has ended."""
        def ended():
            if not self.x11.windows(name=self.title):
                return True
            self.key(key)
            return False

        if not wait_for(ended, timeout, interval=1.0):
            pytest.fail(f"the wizard did not end on {key}", pytrace=False)


def start_installer(prefix, x11, installer, env=None):
    """Starts the installer and waits for its welcome page: the first thing it shows."""
    process = prefix.start([installer], env, name="installer")
    wizard = Wizard(x11, INSTALLER_TITLE)
    wizard.wait_side_picture("the first window is not the wizard's welcome page (a question before it?)", 30)
    return process, wizard


def to_install_step(wizard):
    # Welcome, the licence ("Принимаю"), the folder, the Start-menu folder: each page's default.
    for _ in range(4):
        wizard.turn()


def start_program(prefix, x11, program=r"C:\Program Files\Velmora\velmora.exe"):
    process = prefix.start([program], name="velmora")
    return process, x11.window(process, cls="velmora.exe", timeout=60, by_pid=False).settled(icon=False)


def check_registered(prefix, version):
    """What Settings' list of programs reads: CPack's values, and where the program is, its size in
    KiB and that it can be neither changed nor repaired, as DWORDs."""
    entry = uninstall_entry(prefix)
    assert entry is not None, "no Uninstall entry"
    assert entry.get("DisplayVersion") == f'"{version}"'
    assert entry.get("InstallLocation") == r'"C:\\Program Files\\Velmora"'
    assert entry.get("NoModify") == "dword:00000001" and entry.get("NoRepair") == "dword:00000001", \
        f"NoModify {entry.get('NoModify')}, NoRepair {entry.get('NoRepair')}"
    size = entry.get("EstimatedSize", "")
    assert size.startswith("dword:"), f"EstimatedSize is {size or 'missing'}"
    on_disk = sum(p.stat().st_size for p in (prefix.drive / PROGRAM).rglob("*") if p.is_file()) / 1024
    estimated = int(size[6:], 16)
    assert abs(estimated - on_disk) <= on_disk / 100, f"EstimatedSize {estimated} KiB, {on_disk:.0f} on disk"
    assert sorted(p.name for p in (prefix.drive / MENU).iterdir()) == ["Velmora.lnk"], "not the one Start-menu entry"


def started_by(trace, image):
    """The command line of the process that started a program, read from Wine's trace of process
    starts (WINEDEBUG=+pid,+process): each line begins with the id of the process that wrote it,
    and a start writes the command line, then the id the new process got. None: the first
    process (the one Wine was given) started it, or nothing did."""
    creator = next((pid for pid, name in re.findall(
        r'^([0-9a-f]+):[0-9a-f]+:trace:process:NtCreateUserProcess .* image L"([^"]*)"', trace, re.M)
        if name.lower().endswith(image.lower())), None)
    asked, started = {}, {}
    for pid, what in re.findall(r"^([0-9a-f]+):[0-9a-f]+:trace:process:CreateProcessInternalW (.*)$", trace, re.M):
        if given := re.match(r"started process pid ([0-9a-f]+)", what):
            started[given[1]] = asked.get(pid)
        else:
            asked[pid] = what
    return started.get(creator)


# --- Installing ---------------------------------------------------------------------------------


def nothing(prefix, x11, installer):
    return None


def installed(prefix, x11, installer):
    assert prefix.install(installer) == 0
    return None


def installed_and_running(prefix, x11, installer):
    installed(prefix, x11, installer)
    return start_program(prefix, x11)


# What is there before, then the wizard taken to its end; with the program running, the install
# step asks to close it (again while it runs), and goes on once it is closed.
@pytest.mark.parametrize("before", [nothing, installed, installed_and_running],
                         ids=["fresh", "over-the-installed-copy", "while-it-runs"])
def test_install(prefix, x11, installer, given, shots, before):
    running = before(prefix, x11, installer)
    process, wizard = start_installer(prefix, x11, installer, {"WINEDEBUG": "+pid,+process"})
    files_before = installed_files(prefix)
    wizard.turn()  # past the welcome page: nothing removed
    assert installed_files(prefix) == files_before
    for _ in range(3):
        wizard.turn()
    if running:
        _, sheet = running
        box = wizard.box()
        x11.screenshot(shots / "installer-program-running.png")
        assert installed_files(prefix) == files_before, "files touched while the program runs"
        wizard.key("Return", window=box)  # "Повтор" while it still runs: asked again
        box = wizard.box()
        # A Windows program ends through Wine's server, shared by its prefix's processes: as long
        # as the installed package's test gives it.
        assert sheet.close(timeout=20) == 0
        wizard.key("Return", window=box)
    wizard.wait_side_picture("the finish page did not come", 120)
    x11.screenshot(shots / "installer-finish.png")
    # The finish page keeps the wizard's title, with nothing after it (the page sets a blank).
    assert wizard.id in x11.windows(name=INSTALLER_TITLE + "$"), "the finish page's title is not the wizard's"
    check_registered(prefix, given("velmora_version"))
    # The finish page's "Запустить Velmora", ticked: the program starts as the wizard ends, as the
    # user: through Explorer, not from the installer, which runs as administrator.
    wizard.key("Return")
    wizard.gone()
    expect(lambda: x11.windows(name="^Velmora$"), "the finish page did not start Velmora", 60)
    parent = started_by(process.stderr, r"\velmora.exe")
    assert parent and "explorer.exe" in parent.lower(), f"Velmora was started by {parent or 'the installer'}"


# The installed copy is left whole when the user cancels: on the welcome page (the cancel
# question answered "Да"), or at the install step while the program runs ("Отмена").
def cancel_on_welcome(prefix, x11, wizard):
    wizard.key("Escape")
    wizard.key("Return", window=wizard.box())


def cancel_while_running(prefix, x11, wizard):
    start_program(prefix, x11)
    to_install_step(wizard)
    wizard.key("Escape", window=wizard.box())
    wizard.close("Escape")  # the aborted wizard's only button, "Отмена"


@pytest.mark.parametrize("cancel", [cancel_on_welcome, cancel_while_running], ids=["on-welcome", "while-it-runs"])
def test_install_cancelled(prefix, x11, installer, cancel):
    installed(prefix, x11, installer)
    files = installed_files(prefix)
    process, wizard = start_installer(prefix, x11, installer)
    cancel(prefix, x11, wizard)
    wizard.gone()
    process.wait(60, "the installer did not end")
    whole(prefix, files)


def test_install_over_another_folder(prefix, x11, installer):
    """Installing again lands in the folder of the installed copy, not in a second one."""
    assert prefix.install(installer, r"/D=C:\Apps\Velmora") == 0
    assert prefix.install(installer) == 0
    assert not (prefix.drive / PROGRAM).exists(), "a second copy in Program Files"
    assert uninstall_entry(prefix).get("InstallLocation") == r'"C:\\Apps\\Velmora"'


# --- Uninstalling -------------------------------------------------------------------------------


def test_uninstall(prefix, x11, installer):
    installed(prefix, x11, installer)
    prefix.start([r"C:\Program Files\Velmora\Uninstall.exe"], name="uninstaller")
    wizard = Wizard(x11, UNINSTALLER_TITLE)
    wizard.key("Return")  # "Удалить"
    wizard.close("Return")  # "Закрыть"
    assert not (prefix.drive / PROGRAM).exists(), "the program's folder is left"
    assert not (prefix.drive / MENU).exists(), "the Start-menu folder is left"
    prefix.idle()  # the registry written out
    assert not prefix.registry_mentions("velmora"), "registry entries are left"


def test_uninstall_while_running(prefix, x11, installer, shots):
    """The uninstaller asks to close the running program before it removes anything; cancelled,
    the installed copy stays whole."""
    installed(prefix, x11, installer)
    files = installed_files(prefix)
    start_program(prefix, x11)
    prefix.start([r"C:\Program Files\Velmora\Uninstall.exe"], name="uninstaller")
    wizard = Wizard(x11, UNINSTALLER_TITLE)
    wizard.key("Return")
    box = wizard.box()
    x11.screenshot(shots / "uninstaller-program-running.png")
    assert installed_files(prefix) == files, "files removed while the program runs"
    wizard.key("Escape", window=box)
    wizard.close("Escape")
    whole(prefix, files)


# --- Uninstalling silently, as a script or a package manager does -------------------------------


def as_written(prefix, runner, line):
    """Runs a Windows command line as written (run_command_line.exe), to its end: its status. Its
    output is not read: a process the command leaves running keeps it open after the end."""
    return subprocess.run([*STEADY, "wine", str(runner)], env=dict(prefix.env, COMMAND_LINE=line), timeout=180,
                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


# A folder of its own, in a folder that the install makes too.
FOLDER, MADE = Path("Программы/Velmora Test"), Path("Программы")


# The Uninstall entry's silent command, run as a package manager runs it, ends once its work is
# done, with its status: 0 once the program and its entries are gone (its own file, which it
# reads while it runs, and the folders, empty by then, go a moment later, not even the folder
# above that the install made left); 2 while the program runs, which it leaves whole.
@pytest.mark.parametrize("running, status", [(False, 0), (True, 2)], ids=["not-running", "while-it-runs"])
def test_silent_uninstall(prefix, x11, installer, given, running, status):
    runner = given("run_command_line")
    folder = "C:\\" + str(FOLDER).replace("/", "\\")
    assert as_written(prefix, runner, f'"{windows_path(installer)}" /S /D={folder}') == 0
    files = installed_files(prefix, FOLDER)
    assert "velmora.exe" in files, f"not installed in {folder}: {files}"
    if running:
        start_program(prefix, x11, folder + "\\velmora.exe")
    command = uninstall_entry(prefix).get("QuietUninstallString")
    assert command, "the Uninstall entry has no silent command (QuietUninstallString)"
    # regedit writes a text value quoted, with JSON's escapes for backslash and quote.
    assert as_written(prefix, runner, json.loads(command)) == status
    if running:
        whole(prefix, files, FOLDER)
        return
    assert installed_files(prefix, FOLDER) in ([], ["Uninstall.exe"]), "the program is left"
    assert not (prefix.drive / MENU).exists(), "the Start-menu folder is left"
    assert uninstall_entry(prefix) is None, "the Uninstall entry is left"
    expect(lambda: not (prefix.drive / MADE).exists(),
           f"left: {sorted(p.name for p in (prefix.drive / MADE).rglob('*'))}", 30)
    prefix.idle()  # the registry written out
    assert not prefix.registry_mentions("velmora"), "registry entries are left"


# --- What Windows reads from the files ----------------------------------------------------------


def resource(path, kind):
    """The raw resource number 1 of a type in a Windows program (wrestool, icoutils)."""
    require("wrestool")
    done = subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}", "--name=1", str(path)], capture_output=True,
                          timeout=60)
    return done.stdout


def version_strings(data, start=0, end=None):
    """The texts of a version resource: each node is its length, its value's length, its type
    (1: text), its UTF-16 key, then its value and its children, each aligned to 4 bytes."""
    found, at, end = {}, start, len(data) if end is None else end
    while at + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        if length == 0:
            break
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[at + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        size = value_length * 2 if kind == 1 else value_length
        if kind == 1 and value_length:
            found[key] = data[value:value + size].decode("utf-16-le").rstrip("\0")
        found |= version_strings(data, (value + size + 3) & ~3, at + length)
        at = (at + length + 3) & ~3
    return found


def test_installer_version_information(installer, given):
    """Explorer's Details and the UAC prompt read the installer's version information."""
    values = version_strings(resource(installer, 16))
    version = given("velmora_version")
    assert values.get("ProductName") == "Velmora"
    assert values.get("ProductVersion") == version and values.get("FileVersion") == version
    assert "Velmora" in values.get("FileDescription", ""), "no description for the UAC prompt"


def test_program_manifest(given, tmp_path):
    """The manifest Windows reads as it starts velmora.exe: per-monitor v2 DPI awareness (what Qt 6
    sets and expects), Windows 10 and 11 supported, common controls 6, run as the user."""
    manifest = resource(unpack_portable(given("portable_zip"), tmp_path) / "velmora.exe", 24)
    assert manifest, "velmora.exe has no manifest (resource type 24, number 1)"
    root = ElementTree.fromstring(manifest)
    ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
          "c": "urn:schemas-microsoft-com:compatibility.v1",
          "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
    assert root.findtext("v3:application/v3:windowsSettings/ws16:dpiAwareness", namespaces=ns) == "PerMonitorV2"
    systems = {e.get("Id") for e in root.findall("c:compatibility/c:application/c:supportedOS", ns)}
    assert "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in systems, "Windows 10 and 11 not supported"
    versions = {e.get("name"): e.get("version")
                for e in root.findall("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns)}
    assert versions.get("Microsoft.Windows.Common-Controls") == "6.0.0.0", "not the common controls 6"
    level = root.find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", ns)
    assert level is not None and level.get("level") == "asInvoker"
