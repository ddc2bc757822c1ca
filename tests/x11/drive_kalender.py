#!/usr/bin/python3
"""Drives kalender under a real X server as a person would and compares what it copies
with what kal prints for the same inputs.

Every click and key is a real X event (see x_session.py); the copies are read back from the X
clipboard. A screenshot of the whole screen lands in OUT after each step.

    drive_kalender.py KALENDER KAL OUT
"""

import subprocess
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
from x_session import TIMEOUT, Session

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

x = None  # the running Session


def session():
    main = x.window("Sommerzeit")
    x.settle()
    x.shot("main-window")

    x.click(main, MAIN_OPEN_CALENDAR)
    popup = x.window("Kalender")
    x.shot("calendar-open")

    x.click(popup, POPUP_SHEET_CELL)
    x.shot("day-picked")

    # "P" goes through the programs one by one; the window title names the one on display.
    for _ in range(12):
        shown = x.title_of(popup)
        x.click(popup, POPUP_PROGRAM)
        # Each program has its own title; a busy machine may take a moment to show the next.
        x.try_for(5.0, lambda: x.title_of(popup) != shown)
        if x.title_of(popup).startswith("Fristenberechnung"):
            break
    else:
        x.failures.append("deadline program")
        print("x11 session: the deadline program never showed (title %r)" % x.title_of(popup))
        return
    x.shot("deadline-program")
    deadlines = x.copied_after(lambda: x.click(popup, POPUP_COPY), x.clipboard())
    x.shot("deadlines-copied")
    x.same_text("deadlines of %s" % EVENT_DAY, deadlines,
                x.run(KAL, "frist", EVENT_DAY, "--land", "D-NI", "--text"))

    before = set(x.visible_windows("Zinsen berechnen \\(Wertpapiere\\)"))
    x.click(main, MAIN_INTEREST)
    interest = x.wait_for("a new interest window", lambda: next(
        iter(set(x.visible_windows("Zinsen berechnen \\(Wertpapiere\\)")) - before), None))
    x.run("xdotool", "windowactivate", "--sync", interest, check=False)
    x.settle()
    x.shot("interest-window")

    x.click(interest, INTEREST_CAPITAL)
    x.type_text(CAPITAL)
    x.click(interest, INTEREST_RATE)
    x.type_text(RATE)
    x.click(interest, INTEREST_START_DAY)
    x.type_text(START_DIGITS)
    x.click(interest, INTEREST_END)
    x.click(interest, INTEREST_END_DAY)
    x.type_text(END_DIGITS)
    x.shot("interest-typed")

    x.click(interest, INTEREST_RUN)
    x.shot("interest-calculated")
    x.click(interest, INTEREST_TEXT)
    x.shot("interest-report")
    report = x.copied_after(lambda: x.click(interest, INTEREST_COPY), x.clipboard())
    x.shot("interest-report-copied")
    x.same_text("interest report", report,
                x.run(KAL, "zinsen", "--kapital", CAPITAL, "--zins", RATE, "--von", START, "--bis",
                      END, "--methode", "3", "--bericht"))

    # A second interest window in its percent view: it refuses its own close (it leads back to
    # the interest view first), which must not keep the program alive.
    before = set(x.visible_windows("Zinsen berechnen \\(Wertpapiere\\)"))
    x.click(main, MAIN_INTEREST)
    second = x.wait_for("a second interest window", lambda: next(
        iter(set(x.visible_windows("Zinsen berechnen \\(Wertpapiere\\)")) - before), None))
    x.run("xdotool", "windowactivate", "--sync", second, check=False)
    x.settle()
    x.click(second, INTEREST_PERCENT)
    x.wait_for("the percent view", lambda: x.title_of(second) == "Prozentrechnung")
    # Beside the main window: lying wholly over it, the small window would come out black.
    x.run("xdotool", "windowmove", "--sync", second, "500", "520", check=False)
    x.settle()
    x.shot("percent-view")
    return main


def close_main_window(main, program):
    # As a person closes it: the window manager's close key on the active main window.
    x.run("xdotool", "windowactivate", "--sync", main, check=False)
    x.settle()
    x.run("xdotool", "key", "--clearmodifiers", "alt+F4")
    try:
        code = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        x.shot("main-window-closed")
        x.failures.append("closing the main window")
        print("x11 session: kalender went on after its main window was closed")
        return
    if code != 0:
        x.failures.append("exit code %d after closing the main window" % code)
    print("x11 session: closing the main window ended kalender (exit %d)" % code)


def main():
    global x
    with Session(OUT, "x11 session") as session_:
        x = session_
        program = x.start_program(KALENDER)
        try:
            main_window = session()
            if program.poll() is not None:
                x.failures.append("kalender ended by itself (exit %d)" % program.returncode)
            elif main_window:
                close_main_window(main_window, program)
        finally:
            x.print_program_output()
    x.finish()


main()
