#!/usr/bin/python3
"""Drives kalender under a real X server as a person would and compares what it copies
with what kal prints for the same inputs.

Xvfb is the X server and openbox the window manager (without one, Qt's transient windows
are never composed onto the screen). Every click and key is a real X event sent by xdotool;
the copies are read back from the X clipboard with xclip. A screenshot of the whole screen
lands in OUT after each step.

    drive_kalender.py KALENDER KAL OUT
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

KALENDER, KAL, OUT = sys.argv[1:4]

# Inputs of the session; the same go to kal.
EVENT_DAY = "14.04.1916"  # a Friday: one week later is Good Friday, then Easter
CAPITAL = "10000,00"
RATE = "4,5"
START_DIGITS, START = "01032024", "01.03.2024"
END_DIGITS, END = "31122024", "31.12.2024"

# Places inside the windows' client areas, from their fixed layouts.
MAIN_OPEN_CALENDAR = (64, 401)  # Btn_OpenCal
MAIN_INTEREST = (248, 401)  # Btn_Zins
POPUP_PROGRAM = (243, 43)  # "P" of the tool panel
POPUP_COPY = (229, 43)  # "C" of the tool panel
POPUP_SHEET_CELL = (131, 208)  # April 1916: column of week 15, row "Fr"
INTEREST_CAPITAL = (160, 22)  # Edt_Capital
INTEREST_RATE = (122, 54)  # Edt_rent
INTEREST_START_DAY = (91, 117)  # day piece of the date field over "seit"
INTEREST_END = (130, 149)  # Edt_Ende
INTEREST_END_DAY = (91, 149)  # day piece of the date field once it moved over "bis"
INTEREST_RUN = (55, 450)  # Button1 "berechnen"
INTEREST_TEXT = (136, 450)  # Btn_Text
INTEREST_COPY = (236, 450)  # Btn_Clip, where Btn_Text was
INTEREST_PERCENT = (420, 448)  # Btn_Percent "% Rechnung"

TIMEOUT = 20.0
failures = []
step_number = 0
env = None


def run(*args, check=True, timeout=TIMEOUT):
    return subprocess.run(args, env=env, check=check, timeout=timeout, capture_output=True,
                          text=True).stdout


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            shot("timeout")
            raise SystemExit("x11 session: gave up waiting for " + what)
        time.sleep(0.1)


def pnm_of(*xwd_args):
    xwd = subprocess.run(["xwd", "-silent", *xwd_args], env=env, check=True,
                         capture_output=True)
    return subprocess.run(["xwdtopnm"], input=xwd.stdout, check=True,
                          capture_output=True).stdout


def absolute_place(win):
    info = run("xwininfo", "-id", win)
    def field(name):
        return int(info.split(name + ":", 1)[1].split()[0])
    return field("Absolute upper-left X"), field("Absolute upper-left Y")


def try_for(seconds, probe):
    end = time.monotonic() + seconds
    while not probe() and time.monotonic() < end:
        time.sleep(0.1)


def shot(name):
    # The screen, with every managed window's own contents laid over it from the bottom up:
    # read from the root, Xvfb gives black for a window lying wholly over a larger one (any
    # Qt dialog; read from the window itself its contents are right), so the picture is put
    # together as a compositor would.
    global step_number
    step_number += 1
    screen = pnm_of("-root")
    stacking = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=False)
    for win in stacking.split("#", 1)[-1].replace(",", " ").split():
        if "IsViewable" not in run("xwininfo", "-id", win, check=False):
            continue
        x, y = absolute_place(win)
        with tempfile.NamedTemporaryFile(suffix=".pnm") as part:
            part.write(pnm_of("-id", win))
            part.flush()
            screen = subprocess.run(["pnmpaste", part.name, str(x), str(y)], input=screen,
                                    check=True, capture_output=True).stdout
    path = os.path.join(OUT, "%02d-%s.png" % (step_number, name))
    with open(path, "wb") as f:
        f.write(subprocess.run(["pnmtopng"], input=screen, check=True,
                               capture_output=True).stdout)


def visible_windows(title):
    out = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title, check=False)
    return [w for w in out.split()]


def window(title):
    return wait_for("the window \"%s\"" % title, lambda: (visible_windows(title) or [None])[-1])


def title_of(win):
    return run("xdotool", "getwindowname", win, check=False).strip()


def settle():
    # Lets the program handle what it was sent before the next look at the screen.
    time.sleep(0.4)


def click(win, place):
    run("xdotool", "mousemove", "--sync", "--window", win, str(place[0]), str(place[1]))
    run("xdotool", "click", "1")
    settle()


def type_text(text):
    run("xdotool", "type", "--delay", "60", text)
    settle()


def clipboard():
    return run("xclip", "-selection", "clipboard", "-o", check=False)


def copied_after(action, before):
    action()
    return wait_for("a new text in the clipboard", lambda: (lambda t: t if t != before else "")(
        clipboard()))


def same_text(what, copied, printed):
    # The clipboard keeps the Windows line ends of the copied blocks; kal prints plain ones.
    copied = copied.replace("\r\n", "\n").rstrip("\n")
    printed = printed.rstrip("\n")
    if copied == printed:
        print("x11 session: %s: the copy equals kal's text (%d lines)"
              % (what, copied.count("\n") + 1))
        return
    failures.append(what)
    a, b = copied.split("\n"), printed.split("\n")
    for i in range(max(len(a), len(b))):
        left = a[i] if i < len(a) else "<none>"
        right = b[i] if i < len(b) else "<none>"
        if left != right:
            print("x11 session: %s differs from line %d:\n  copied: %r\n  kal:    %r"
                  % (what, i + 1, left, right))
            break


def start_display(home):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        raise SystemExit("x11 session: Xvfb did not start")
    global env
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND"))}
    env.update(DISPLAY=":" + number, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home,
               LANG="de_DE.UTF-8", LC_ALL="", LANGUAGE="")
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    wait_for("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(
        "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))
    return server, wm


def session():
    main = window("Sommerzeit")
    settle()
    shot("main-window")

    click(main, MAIN_OPEN_CALENDAR)
    popup = window("Kalender")
    shot("calendar-open")

    click(popup, POPUP_SHEET_CELL)
    shot("day-picked")

    # "P" goes through the programs one by one; the window title names the one on display.
    for _ in range(12):
        shown = title_of(popup)
        click(popup, POPUP_PROGRAM)
        # Each program has its own title; a busy machine may take a moment to show the next.
        try_for(5.0, lambda: title_of(popup) != shown)
        if title_of(popup).startswith("Fristenberechnung"):
            break
    else:
        failures.append("deadline program")
        print("x11 session: the deadline program never showed (title %r)" % title_of(popup))
        return
    shot("deadline-program")
    deadlines = copied_after(lambda: click(popup, POPUP_COPY), clipboard())
    shot("deadlines-copied")
    same_text("deadlines of %s" % EVENT_DAY, deadlines,
              run(KAL, "frist", EVENT_DAY, "--land", "D-NI", "--text"))

    before = set(visible_windows("Zinsen berechnen \\(Wertpapiere\\)"))
    click(main, MAIN_INTEREST)
    interest = wait_for("a new interest window", lambda: next(
        iter(set(visible_windows("Zinsen berechnen \\(Wertpapiere\\)")) - before), None))
    run("xdotool", "windowactivate", "--sync", interest, check=False)
    settle()
    shot("interest-window")

    click(interest, INTEREST_CAPITAL)
    type_text(CAPITAL)
    click(interest, INTEREST_RATE)
    type_text(RATE)
    click(interest, INTEREST_START_DAY)
    type_text(START_DIGITS)
    click(interest, INTEREST_END)
    click(interest, INTEREST_END_DAY)
    type_text(END_DIGITS)
    shot("interest-typed")

    click(interest, INTEREST_RUN)
    shot("interest-calculated")
    click(interest, INTEREST_TEXT)
    shot("interest-report")
    report = copied_after(lambda: click(interest, INTEREST_COPY), clipboard())
    shot("interest-report-copied")
    same_text("interest report", report,
              run(KAL, "zinsen", "--kapital", CAPITAL, "--zins", RATE, "--von", START, "--bis",
                  END, "--methode", "3", "--bericht"))

    # A second interest window in its percent view: it refuses its own close (it leads back to
    # the interest view first), which must not keep the program alive.
    before = set(visible_windows("Zinsen berechnen \\(Wertpapiere\\)"))
    click(main, MAIN_INTEREST)
    second = wait_for("a second interest window", lambda: next(
        iter(set(visible_windows("Zinsen berechnen \\(Wertpapiere\\)")) - before), None))
    run("xdotool", "windowactivate", "--sync", second, check=False)
    settle()
    click(second, INTEREST_PERCENT)
    wait_for("the percent view", lambda: title_of(second) == "Prozentrechnung")
    # Beside the main window: lying wholly over it, the small window would come out black.
    run("xdotool", "windowmove", "--sync", second, "500", "520", check=False)
    settle()
    shot("percent-view")
    return main


def close_main_window(main, program):
    # As a person closes it: the window manager's close key on the active main window.
    run("xdotool", "windowactivate", "--sync", main, check=False)
    settle()
    run("xdotool", "key", "--clearmodifiers", "alt+F4")
    try:
        code = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        shot("main-window-closed")
        failures.append("closing the main window")
        print("x11 session: kalender went on after its main window was closed")
        return
    if code != 0:
        failures.append("exit code %d after closing the main window" % code)
    print("x11 session: closing the main window ended kalender (exit %d)" % code)


def main():
    for tool in ("Xvfb", "openbox", "xdotool", "xclip", "xprop", "xwininfo", "xwd", "xwdtopnm",
                 "pnmpaste", "pnmtopng"):
        if not shutil.which(tool):
            raise SystemExit("x11 session: %s is missing (scripts/lib.sh installs it)" % tool)
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    with tempfile.TemporaryDirectory() as home:
        os.chmod(home, 0o700)
        server, wm = start_display(home)
        program = None
        log_path = os.path.join(home, "kalender.log")
        try:
            with open(log_path, "w") as log:
                program = subprocess.Popen([KALENDER], env=env, stdout=log, stderr=log)
            main_window = session()
            if program.poll() is not None:
                failures.append("kalender ended by itself (exit %d)" % program.returncode)
            elif main_window:
                close_main_window(main_window, program)
        finally:
            with open(log_path) as log:
                sys.stdout.write(log.read())
            if program and program.poll() is None:
                program.terminate()
                program.wait(timeout=10)
            for p in (wm, server):
                p.terminate()
                p.wait(timeout=10)
    print("x11 session: screenshots in %s" % OUT)
    if failures:
        raise SystemExit("x11 session: failed: " + ", ".join(failures))


main()
