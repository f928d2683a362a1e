"""A desktop of its own for the built programs: Xvfb, a window manager and an empty HOME, driven with xdotool.

    with Desktop() as desktop:
        morvek = desktop.start_morvek()
        desktop.type("Grüße\n")
        desktop.key("ctrl+s")
        desktop.wait_for_window("Speichern")
        desktop.screenshot("/tmp/save.png")
"""
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

BUILD = pathlib.Path(os.environ.get("MORVEK_BUILD", pathlib.Path(__file__).resolve().parents[2] / "build"))
PATIENCE = 60  # seconds; only a failing test waits that long


def wait_until(condition, what, timeout=PATIENCE):
    """Polls until the condition gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)
    return result


class Desktop:
    def __init__(self, width=1280, height=900, keyboard="de", **environment):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="morvek-e2e-"))
        self.home, self.temp = self.root / "home", self.root / "tmp"
        self.config = self.home / ".config/morvek"
        self.texts = self.home / ".local/share/morvek/TEXTE"
        self.home.mkdir()
        self.temp.mkdir()
        self.processes = []
        # Without a print server, and without the system bus on which printers in the network are discovered, the
        # printer is a PDF file: no journey reaches a printer of the desktop it runs on.
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "TMPDIR": str(self.temp),
                            "XDG_RUNTIME_DIR": str(self.root), "XDG_CACHE_HOME": str(self.root / "cache"),
                            "CUPS_SERVER": str(self.root / "no-print-server"),
                            "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={self.root / 'no-system-bus'}",
                            "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb", **environment}
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-dpi", "96", "-screen", "0", f"{width}x{height}x24",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with server.stdout:
            self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        self.run("setxkbmap", keyboard)
        # Without key bindings of its own, the window manager passes every key on.
        settings = self.root / "openbox.xml"
        settings.write_text('<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/></openbox_config>')
        ready = self.root / "ready"
        self.start("openbox", "--config-file", settings, "--startup", f"touch {ready}", stderr=subprocess.DEVNULL)
        wait_until(ready.exists, "the window manager")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def start(self, *command, **options):
        process = subprocess.Popen(list(map(str, command)), env=self.environment, cwd=self.home, **options)
        self.processes.append(process)
        return process

    def run(self, *command, check=True, **options):
        return subprocess.run(list(map(str, command)), env=self.environment, cwd=self.home, check=check,
                              stdout=subprocess.PIPE, text=True, **options).stdout

    def start_morvek(self, *arguments, program=None, title="MORVEK"):
        process = self.start(program or BUILD / "bin/morvek", *arguments)
        self.wait_for_window(title)
        self.settle()
        return process

    def active_title(self):
        return self.run("xdotool", "getactivewindow", "getwindowname", check=False, stderr=subprocess.DEVNULL).strip()

    def wait_for_window(self, title, timeout=PATIENCE):
        """Waits until the title of the active window matches the regular expression."""
        try:
            wait_until(lambda: re.search(title, self.active_title()), title, timeout)
        except AssertionError:
            raise AssertionError(f"expected the window {title!r}, but {self.active_title()!r} is active") from None

    def window_geometry(self):
        """x, y, width and height of the active window's contents."""
        facts = self.run("xwininfo", "-id", self.run("xdotool", "getactivewindow").strip())
        return tuple(int(re.search(name + r":\s+(-?\d+)", facts)[1])
                     for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def key(self, *keys):
        """Keys by their X names: "ctrl+s", "Return", "alt+d"."""
        self.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text, delay=8):
        self.run("xdotool", "type", "--delay", delay, "--", text.replace("\n", "\r"))

    def move(self, x, y):
        self.run("xdotool", "mousemove", x, y)

    def click(self, x, y, button=1, times=1):
        self.run("xdotool", "mousemove", x, y, "click", "--repeat", times, "--delay", "40", button)

    def drag(self, x1, y1, x2, y2, button=1):
        self.run("xdotool", "mousemove", x1, y1, "mousedown", button, "sleep", 0.05, "mousemove", (x1 + x2) // 2,
                 (y1 + y2) // 2, "sleep", 0.05, "mousemove", x2, y2, "sleep", 0.05, "mouseup", button)

    def clipboard(self):
        return self.run("xclip", "-selection", "clipboard", "-out", check=False, stderr=subprocess.DEVNULL)

    def set_clipboard(self, text):
        owner = self.start("xclip", "-selection", "clipboard", "-quiet", stdin=subprocess.PIPE,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with owner.stdin:
            owner.stdin.write(text.encode())
        wait_until(lambda: self.clipboard() == text, "the clipboard")

    def settle(self):
        """Waits until none of the started programs has had anything to do for a moment."""
        def busy(process):
            status = pathlib.Path(f"/proc/{process.pid}/stat")
            return process.poll() is None and status.read_text().rpartition(")")[2].split()[0] in "RD"

        deadline = time.monotonic() + PATIENCE
        quiet = 0
        while quiet < 12 and time.monotonic() < deadline:
            quiet = 0 if any(map(busy, self.processes)) else quiet + 1
            time.sleep(0.02)

    def screenshot(self, file, window=False):
        """Of the screen, or of the active window alone."""
        self.settle()
        source = self.run("xdotool", "getactivewindow").strip() if window else "root"
        self.run("import", "-silent", "-window", source, file)


class Journey(unittest.TestCase):
    """A test with a fresh desktop."""

    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def open(self, keys, title):
        """Presses the keys, given with blanks between them, and waits until the window they lead to is ready."""
        self.desktop.key(*keys.split())
        self.desktop.wait_for_window(title)
        self.desktop.settle()
