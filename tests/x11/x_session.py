"""A private X desktop for driving kalender: Xvfb as the X server, openbox as the window
manager (without one, Qt's transient windows are never composed onto the screen), and on
request a private session bus carrying the accessibility bus that screen readers listen on.

Every click and key is a real X event sent by xdotool; copies are read back from the X
clipboard with xclip.
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0
X_TOOLS = ("Xvfb", "openbox", "xdotool", "xclip", "xprop", "xwininfo", "xwd", "xwdtopnm",
           "pnmpaste", "pnmtopng")
BUS_TOOLS = ("dbus-daemon", "dbus-send")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Session:
    """Xvfb, openbox and (with_bus) the buses; a screenshot of the screen lands in `out` at
    every shot(). Use it as a context manager: leaving it ends everything it started."""

    def __init__(self, out, name, with_bus=False):
        self.out = out
        self.name = name
        self.with_bus = with_bus
        self.env = None
        self.step_number = 0
        self.failures = []
        self._processes = []
        self._logs = []
        self._home = None

    # --- starting and ending -------------------------------------------------------------

    def __enter__(self):
        tools = X_TOOLS + (BUS_TOOLS if self.with_bus else ())
        for tool in tools:
            if not shutil.which(tool):
                self.give_up("%s is missing (scripts/lib.sh installs it)" % tool)
        if self.with_bus and not os.access(BUS_LAUNCHER, os.X_OK):
            self.give_up("%s is missing (at-spi2-core; scripts/lib.sh installs it)"
                         % BUS_LAUNCHER)
        if self.with_bus and importlib.util.find_spec("pyatspi") is None:
            self.give_up("pyatspi is missing (python3-pyatspi; scripts/lib.sh installs it)")
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        self._home = tempfile.TemporaryDirectory()
        os.chmod(self._home.name, 0o700)
        try:
            self._start_display()
            if self.with_bus:
                self._start_buses()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _start_display(self):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   "1024x768x24", "-nolisten", "tcp"], pass_fds=[write],
                                  stderr=subprocess.DEVNULL)
        self._processes.append(server)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.give_up("Xvfb did not start")
        home = self._home.name
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "WAYLAND", "DBUS_", "AT_SPI"))}
        self.env.update(DISPLAY=":" + number, HOME=home, XDG_RUNTIME_DIR=home,
                        XDG_CONFIG_HOME=home, LANG="de_DE.UTF-8", LC_ALL="", LANGUAGE="")
        self._processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL))
        self.wait_for("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))

    def _start_buses(self):
        # A session bus of our own, so nothing of the machine's desktop answers; the
        # accessibility bus is launched on it as a desktop session does, and Qt is told to
        # speak on it even though no screen reader has announced itself.
        read, write = os.pipe()
        self._processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%d" % write],
            pass_fds=[write], env=self.env, stderr=subprocess.DEVNULL))
        os.close(write)
        with os.fdopen(read) as f:
            address = f.readline().strip()
        if not address:
            self.give_up("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately",
                                                 "--a11y=1"], env=self.env,
                                                stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL))
        self.wait_for("the accessibility bus", lambda: "boolean true" in self.run(
            "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus", check=False))
        self.env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        # The reading side (pyatspi, imported after this) finds the buses in our environment.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _stop(self):
        for p in reversed(self._processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self._processes.clear()
        if self._home:
            self._home.cleanup()
            self._home = None

    def start_program(self, *args):
        """Starts a program on the desktop; its output is printed when the session ends."""
        log = tempfile.TemporaryFile(mode="w+")
        program = subprocess.Popen(list(args), env=self.env, stdout=log, stderr=log)
        self._processes.append(program)
        self._logs.append(log)
        return program

    def print_program_output(self):
        for log in self._logs:
            log.seek(0)
            sys.stdout.write(log.read())

    # --- looking and acting --------------------------------------------------------------

    def give_up(self, why):
        raise SystemExit("%s: %s" % (self.name, why))

    def fail(self, what, message):
        self.failures.append(what)
        print("%s: %s" % (self.name, message))

    def run(self, *args, check=True, timeout=TIMEOUT):
        return subprocess.run(args, env=self.env, check=check, timeout=timeout,
                              capture_output=True, text=True).stdout

    def wait_for(self, what, probe, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while True:
            value = probe()
            if value:
                return value
            if time.monotonic() > end:
                if self.env:
                    self.shot("timeout")
                self.give_up("gave up waiting for " + what)
            time.sleep(0.1)

    @staticmethod
    def try_for(seconds, probe):
        end = time.monotonic() + seconds
        while not probe() and time.monotonic() < end:
            time.sleep(0.1)
        return probe()

    def _pnm_of(self, *xwd_args):
        xwd = subprocess.run(["xwd", "-silent", *xwd_args], env=self.env, check=True,
                             capture_output=True)
        return subprocess.run(["xwdtopnm"], input=xwd.stdout, check=True,
                              capture_output=True).stdout

    def _absolute_place(self, win):
        info = self.run("xwininfo", "-id", win)

        def field(name):
            return int(info.split(name + ":", 1)[1].split()[0])
        return field("Absolute upper-left X"), field("Absolute upper-left Y")

    def shot(self, name):
        # The screen, with every managed window's own contents laid over it from the bottom
        # up: read from the root, Xvfb gives black for a window lying wholly over a larger one
        # (any Qt dialog; read from the window itself its contents are right), so the picture
        # is put together as a compositor would.
        self.step_number += 1
        screen = self._pnm_of("-root")
        stacking = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=False)
        windows = stacking.split("#", 1)[-1].replace(",", " ").split()
        for win in (w for w in windows if w.startswith("0x")):
            if "IsViewable" not in self.run("xwininfo", "-id", win, check=False):
                continue
            x, y = self._absolute_place(win)
            with tempfile.NamedTemporaryFile(suffix=".pnm") as part:
                part.write(self._pnm_of("-id", win))
                part.flush()
                screen = subprocess.run(["pnmpaste", part.name, str(x), str(y)], input=screen,
                                        check=True, capture_output=True).stdout
        path = os.path.join(self.out, "%02d-%s.png" % (self.step_number, name))
        with open(path, "wb") as f:
            f.write(subprocess.run(["pnmtopng"], input=screen, check=True,
                                   capture_output=True).stdout)

    def visible_windows(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                       check=False)
        return out.split()

    def window(self, title):
        return self.wait_for("the window \"%s\"" % title,
                             lambda: (self.visible_windows(title) or [None])[-1])

    def title_of(self, win):
        return self.run("xdotool", "getwindowname", win, check=False).strip()

    @staticmethod
    def settle():
        # Lets the program handle what it was sent before the next look at the screen.
        time.sleep(0.4)

    def click(self, win, place):
        self.run("xdotool", "mousemove", "--sync", "--window", win, str(place[0]),
                 str(place[1]))
        self.run("xdotool", "click", "1")
        self.settle()

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "60", text)
        self.settle()

    def key(self, *keys):
        # To whichever window has the focus, as a keyboard sends it.
        self.run("xdotool", "key", "--delay", "40", *keys)

    def clipboard(self):
        return self.run("xclip", "-selection", "clipboard", "-o", check=False)

    def copied_after(self, action, before):
        action()
        return self.wait_for("a new text in the clipboard",
                             lambda: (lambda t: t if t != before else "")(self.clipboard()))

    def same_text(self, what, copied, printed):
        # The clipboard keeps the Windows line ends of the copied blocks; kal prints plain
        # ones.
        copied = copied.replace("\r\n", "\n").rstrip("\n")
        printed = printed.rstrip("\n")
        if copied == printed:
            print("%s: %s: the copy equals kal's text (%d lines)"
                  % (self.name, what, copied.count("\n") + 1))
            return
        self.failures.append(what)
        # Both texts beside the screenshots, for a diff.
        stem = os.path.join(self.out, re.sub(r"\W+", "-", what))
        for suffix, text in ((".copied.txt", copied), (".kal.txt", printed)):
            with open(stem + suffix, "w") as f:
                f.write(text + "\n")
        a, b = copied.split("\n"), printed.split("\n")
        for i in range(max(len(a), len(b))):
            left = a[i] if i < len(a) else "<none>"
            right = b[i] if i < len(b) else "<none>"
            if left != right:
                print("%s: %s differs from line %d:\n  copied: %r\n  kal:    %r"
                      % (self.name, what, i + 1, left, right))
                break

    def finish(self):
        print("%s: screenshots in %s" % (self.name, self.out))
        if self.failures:
            raise SystemExit("%s: failed: %s" % (self.name, ", ".join(self.failures)))
