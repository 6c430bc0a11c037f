# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Windows programs under Wine, each test in a fresh prefix on an X session."""
import os
from pathlib import Path

from processes import BrowserStandIn, Processes, run
from waiting import require

# Wine's loader maps parts of every Windows process at fixed addresses. In an address space laid out
# at random, now and then one of them is taken and the program fails before it starts ("failed to map
# the shared user data", status 1, nothing of the program's own said); laid out alike every time, as
# setarch (util-linux) makes it, they are free every time.
STEADY = ("setarch", "--addr-no-randomize")


class Wine:
    """A fresh Wine prefix on an X session. Without host_fonts, fontconfig shows Wine no host
    font, as on a Windows without DejaVu."""

    def __init__(self, folder, x11, host_fonts=False):
        require("wine", "wineboot", "wineserver", "setarch")
        self.folder = Path(folder)
        self.prefix = self.folder / "wine"
        self.drive = self.prefix / "drive_c"
        home = self.folder / "wine-home"
        home.mkdir(exist_ok=True)
        # The browser Wine's shell starts for a web address.
        self.browser = BrowserStandIn(self.folder)
        bin_dir = self.browser.folder
        # No Mono and no Gecko (Wine would offer to download them), and no menu entries made on
        # the host's desktop for the Windows Start menu.
        self.env = dict(x11.env, WINEPREFIX=str(self.prefix), HOME=str(home), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        PATH=f"{bin_dir}:{os.environ.get('PATH', '')}")
        if not host_fonts:
            fonts = self.folder / "fonts.conf"
            fonts.write_text('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
            self.env["FONTCONFIG_FILE"] = str(fonts)
        self.processes = Processes(self.folder)
        self.tool("wineboot", "--init", timeout=300)
        self.idle()

    def tool(self, *argv, timeout=120, cwd=None):
        """Runs a command in the prefix to its end: (status, stdout, stderr)."""
        steady = STEADY if argv[0] in ("wine", "wineboot") else ()
        return run([*steady, *argv], self.env, timeout, cwd)

    def idle(self, timeout=120):
        """Waits until the prefix's server has ended, and with it every Windows program: a
        client that starts while the server is ending fails at once."""
        self.tool("wineserver", "-w", timeout=timeout)

    def start(self, argv, env=None, name=None, cwd=None):
        """Starts a Windows program (the command line after "wine")."""
        return self.processes.start([*STEADY, "wine", *argv], dict(self.env, **(env or {})), name, cwd)

    def install(self, installer, *args, timeout=120):
        """Runs an NSIS installer or uninstaller silently to its end (an uninstaller runs on
        from a copy of itself): its exit status."""
        status = self.tool("wine", installer, "/S", *args, timeout=timeout)[0]
        self.idle(timeout)
        return status

    def registry_mentions(self, word):
        """The registry's lines that name word (in any case)."""
        return [line for reg in self.prefix.glob("*.reg") for line in reg.read_text(errors="replace").splitlines()
                if word.lower() in line.lower()]

    def close(self):
        self.processes.stop()
        self.tool("wineserver", "-k", timeout=60)
        self.idle(60)


def unpack_portable(zip_path, folder):
    """Unpacks the Windows portable ZIP: the folder that holds velmora.exe."""
    import zipfile

    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(Path(folder) / "unpacked")
    return next((Path(folder) / "unpacked").rglob("velmora.exe")).parent
