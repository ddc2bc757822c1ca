#!/usr/bin/python3
"""Uses kalender with the keyboard alone, as a person who cannot use a mouse does, and
follows the focus and reads the results as a screen reader does: xdotool sends keys (no
pointer event at all), pyatspi reads the accessibility tree.

The deadlines read from the pop-up and the interest report copied from the interest window
must equal what kal gives for the same inputs.

    keys_only.py KALENDER KAL OUT
"""

import datetime
import importlib
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
from x_session import Session

KALENDER, KAL, OUT = sys.argv[1:4]

MAIN_TITLE = "Sommerzeit"
INTEREST_TITLE = "Zinsen berechnen (Wertpapiere)"
# A whole date typed into the pop-up's date field: the typed year moves the focus on to the
# region, and Enter there takes the day (and opens nothing).
EVENT_DIGITS, EVENT_DAY = "14041916", "14.04.1916"

# The interest run: each control (found by its accessible name, or a list by the value it
# starts with), what is typed or chosen there, and the same for kal.
CAPITAL, RATE = "10000,00", "4,5"
START_DIGITS, START = "01032024", "01.03.2024"
END_DIGITS, END = "31122024", "31.12.2024"
DUE_DIGITS, DUE = "06012025", "06.01.2025"  # Epiphany: a holiday in Bayern only
LISTS = (  # starting value, value to choose, kal's option
    ("EUR", "DEM", ("--waehrung", "DEM")),
    ("actual/actual im Kalenderjahr", "30/360 im Kalenderjahr", ("--methode", "0")),
    ("kaufm.", "mathe.", ("--rundung", "mathe")),
    ("excl.", "incl.", ("--erster", "inkl")),
    ("Niedersachsen", "Bayern", ("--zahlungsland", "D-BY")),
    ("Werktag ohne Samstag", "Werktag", ("--valuta", "1")),
)

# The month sheet by keys, from the day shown at the start: each key and the day it selects.
# The sheet is drawn transposed (a column per week), so left and right go by a week.
START_DAY = datetime.date(1916, 4, 30)
SHEET_KEYS = (
    ("Right", datetime.date(1916, 5, 7)),
    ("Down", datetime.date(1916, 5, 8)),
    ("Left", datetime.date(1916, 5, 1)),
    ("Up", datetime.date(1916, 4, 30)),
    ("Next", datetime.date(1916, 5, 30)),  # PageDown: a month on
    ("End", datetime.date(1916, 5, 31)),
    ("Home", datetime.date(1916, 5, 1)),
    ("Prior", datetime.date(1916, 4, 1)),  # PageUp: a month back
)
WEEKDAYS = ("Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag")
MONTHS = ("Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
          "Oktober", "November", "Dezember")


x = None  # the running Session
A = pyatspi = check = None  # imported once the buses run: they join the bus at import


def focus(app):
    return A.focused(app)


def tab_to(app, predicate, what, **kwargs):
    return A.tab_to(x, app, predicate, what, **kwargs)


def is_piece(name):
    """A piece (Tag, Monat, Jahr) of a date field."""
    return lambda n: (n is not None and n.name == name and n.getRole() == pyatspi.ROLE_TEXT
                      and n.parent.name == "Datum")


def wait_focus_change(app, before):
    x.try_for(3.0, lambda: not A.same(focus(app), before))


def type_date(app, digits):
    """Types a date into the date field whose day piece has the focus: the pieces move on by
    themselves."""
    x.run("xdotool", "type", "--delay", "60", digits)
    x.settle()


def replace_text(text):
    # An edit the focus enters, at window start or by Tab, has its text selected.
    x.type_text(text)


def labels(node):
    """The names of the labels a label relation ties to node: what a list is for."""
    return [target.name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


def date_of_field(window):
    pieces = {p.name: A.text_of(p) for p in A.find_all(
        window, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.parent.name == "Datum")}
    return "%s.%s.%s" % (pieces.get("Tag"), pieces.get("Monat"), pieces.get("Jahr"))


def deadlines_shown(popup):
    ends = re.compile(r"^\d\d\.\d\d\.\d{4}, \w\w( \*)?$")
    return [n.name.removesuffix(" *") for n in A.find_all(
        popup, lambda n: n.getRole() == pyatspi.ROLE_LABEL and ends.match(n.name))]


def deadlines_by_kal(day):
    rows = json.loads(x.run(KAL, "frist", day, "--land", "D-NI", "--json"))["deadlines"]
    return ["%s, %s" % (row["end"], row["weekday"]) for row in rows]


def spoken_day(day):
    return "%s, %d. %s %d" % (WEEKDAYS[day.weekday()], day.day, MONTHS[day.month - 1], day.year)


def sheet_by_keys(app, popup):
    """Tab to the sheet; arrows, PageUp/PageDown and Home/End move the selected day, Enter
    takes it."""
    tables = A.find_all(popup, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if not check("sheet by keys", len(tables) == 1, "%d tables in the pop-up" % len(tables)):
        return
    sheet = tables[0]
    tab_to(app, lambda n: A.same(n, sheet) or A.same(n.parent, sheet), "the month sheet")

    def selected():
        cells = A.selected_cells(sheet)
        return cells[0].name if len(cells) == 1 else "%d cells selected" % len(cells)

    check("sheet selection at the start", selected().startswith(spoken_day(START_DAY)),
          "selected: %r" % selected())
    for key, day in SHEET_KEYS:
        before = selected()
        x.key(key)
        x.try_for(2.0, lambda: selected() != before)
        check("sheet key " + key, selected().startswith(spoken_day(day)),
              "after %s the selected cell is %r, not %s" % (key, selected(), spoken_day(day)))
    cell = A.selected_cells(sheet)[0]
    print("keys only: the selected day cell as a screen reader reads it: %s; in the table %r, "
          "row and column headers %r" % (A.spoken(cell), sheet.name, A.headers_of(sheet, cell)))
    x.key("Return")
    last = SHEET_KEYS[-1][1].strftime("%d.%m.%Y")
    x.try_for(2.0, lambda: date_of_field(popup) == last)
    check("sheet Enter", date_of_field(popup) == last,
          "the date field shows %s after Enter, not %s" % (date_of_field(popup), last))


def choose_region(app, popup, region):
    """Alt+Down in the date field opens the holiday and region list; Enter on its first line
    turns to the regions, Down walks to the region, Enter takes it, Escape closes the list."""
    tab_to(app, is_piece("Tag"), "the day piece in the pop-up")
    x.key("alt+Down")
    first = A.wait_for("the list's first line", lambda: (
        lambda f: f if f is not None and f.getRole() == pyatspi.ROLE_LIST_ITEM else None)(
            focus(app)))
    print("keys only: the list's first line as a screen reader reads it: " + A.spoken(first))
    x.key("Return")
    x.try_for(2.0, lambda: focus(app) is not None and focus(app).name != first.name)
    for _ in range(40):
        now = focus(app)
        if now is not None and now.name.strip() == region:
            break
        x.key("Down")
        x.try_for(2.0, lambda: not A.same(focus(app), now))
    x.key("Return")
    shown = A.find(popup, A.named("Region"))
    x.try_for(3.0, lambda: A.text_of(shown) == region)
    x.shot("region-" + region)
    check("region %s by keys" % region, A.text_of(shown) == region,
          "the region shows %r" % A.text_of(shown))
    x.key("Escape")
    x.try_for(2.0, lambda: is_piece("Tag")(focus(app)))
    check("Escape closes the list", is_piece("Tag")(focus(app)),
          "focus on %s" % A.label(focus(app)))


def holiday_by_keys(app, popup, keys, name):
    """On the sheet the keys move to a holiday; its name shows at the cell without a mouse."""
    tables = A.find_all(popup, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    sheet = tables[0]
    tab_to(app, lambda n: A.same(n, sheet) or A.same(n.parent, sheet), "the month sheet")
    for key in keys:
        x.key(key)
        x.settle()

    def tip():
        node = A.find(app, lambda n: n.getRole() == pyatspi.ROLE_TOOL_TIP)
        return node.name if node is not None else ""

    x.try_for(3.0, lambda: name in tip())
    x.shot("holiday-hint")
    if check("holiday read from the screen", name in tip(), "the hint shows %r" % tip()):
        print("keys only: the hint at the focused day reads %r" % tip())


def year_pdf_by_menu_key(app, popup):
    """The year in the sheet's title is a Tab stop; the menu key opens the year menu there, Up
    reaches its last entry ("als PDF speichern"), Enter asks for the file, Enter saves it."""
    year = tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == "1916",
                  "the year in the sheet's title", key="shift+Tab")
    print("keys only: the year as a screen reader reads it: " + A.spoken(year))
    x.key("Menu")
    x.settle()
    x.key("Up")
    x.settle()
    x.shot("year-menu")
    x.key("Return")
    dialog = x.window("Jahreskalender als PDF speichern")
    x.shot("save-dialog")
    x.key("Return")
    path = os.path.join(x.env["HOME"], "Kalender_1916_D-NI.pdf")
    x.try_for(10.0, lambda: not x.visible_windows("Jahreskalender als PDF speichern"))
    x.try_for(5.0, lambda: os.path.exists(path))
    ok = os.path.exists(path) and open(path, "rb").read(5) == b"%PDF-"
    if check("year PDF by the menu key", ok, "no PDF at %s (dialog %s)" % (path, dialog)):
        print("keys only: the year planner saved through the menu key: %s, %d bytes"
              % (os.path.basename(path), os.path.getsize(path)))


def show_deadline_program(app, popup_xid):
    """Return on "P" until the deadline program shows; the title names the one shown."""
    next_program = tab_to(app, A.named("Nächstes Programm", pyatspi.ROLE_PUSH_BUTTON),
                          "the button for the next program")
    for _ in range(15):
        if x.title_of(popup_xid).startswith("Fristenberechnung"):
            return
        before = x.title_of(popup_xid)
        x.key("Return")
        x.try_for(5.0, lambda: x.title_of(popup_xid) != before)
        check("focus stays on \"P\"", A.same(focus(app), next_program),
              "focus on %s" % A.label(focus(app)))
    x.give_up("the deadline program never showed")


def pop_up_by_keys(app, main):
    """Enter in the docked date field opens the pop-up; there the deadline program is chosen,
    a date typed and taken with Enter; Escape closes it again."""
    opener = tab_to(app, is_piece("Tag"), "the day piece of the docked date field")
    print("keys only: the day piece as a screen reader reads it: " + A.spoken(opener))
    print("keys only: its date field: " + A.spoken(opener.parent))
    opener_chain = A.chain(opener)
    x.key("Return")
    popup_xid = x.window("Kalender")
    popup = A.window(app, "Kalender")
    x.shot("pop-up")
    sheet_by_keys(app, popup)
    x.shot("sheet-by-keys")
    choose_region(app, popup, "Bayern")
    # From 01.04.1916, a Saturday: three weeks on and a day back is Good Friday.
    holiday_by_keys(app, popup, ("Right", "Right", "Right", "Up"), "Karfreitag")
    choose_region(app, popup, "Niedersachsen")

    show_deadline_program(app, popup_xid)
    x.shot("deadline-program")
    shown_day = date_of_field(popup)
    check("deadlines before a date is typed", deadlines_shown(popup) == deadlines_by_kal(
        shown_day), "shown: %s for %s" % (deadlines_shown(popup), shown_day))

    tab_to(app, is_piece("Tag"), "the day piece in the pop-up")
    type_date(app, EVENT_DIGITS)
    now = focus(app)
    check("typing into the date field", now is not None and now.name == "Region",
          "the focus went on to %s" % A.label(now))
    x.key("Return")
    x.try_for(2.0, lambda: not x.title_of(popup_xid).startswith("Fristenberechnung"))
    if not check("deadline program after Enter",
                 x.title_of(popup_xid).startswith("Fristenberechnung"),
                 "the pop-up shows \"%s\"" % x.title_of(popup_xid)):
        x.shot("left-deadline-program")
        show_deadline_program(app, popup_xid)
    wanted = deadlines_by_kal(EVENT_DAY)
    x.try_for(5.0, lambda: deadlines_shown(popup) == wanted)
    x.shot("deadlines-typed")
    check("date field after Enter", date_of_field(popup) == EVENT_DAY,
          "the field shows %s" % date_of_field(popup))
    shown = deadlines_shown(popup)
    if check("deadlines of the typed day", shown == wanted,
             "\n  shown: %s\n  kal:   %s" % (shown, wanted)):
        print("keys only: the %d deadlines of %s read from the pop-up equal kal's"
              % (len(shown), EVENT_DAY))

    x.key("Escape")
    x.wait_for("the pop-up to close", lambda: not x.visible_windows("Kalender"))
    x.try_for(3.0, lambda: focus(app) is not None and A.chain(focus(app)) == opener_chain)
    now = focus(app)
    check("focus back on the opener", now is not None and A.chain(now) == opener_chain,
          "focus on %s, opened from %s" % (A.chain(now) if now else None, opener_chain))
    check("date after Escape", date_of_field(main) == EVENT_DAY,
          "the docked field shows %s" % date_of_field(main))

    # Once more, for the year menu: back to the sheet with "K". Saving leaves the pop-up,
    # which then docks the field back.
    x.key("Return")
    # The pop-up is titled after the program it shows.
    popup = A.wait_for("the pop-up again", lambda: (lambda w: w if w is not None and
                       w.name != MAIN_TITLE else None)(A.active_window(app)))
    tab_to(app, A.named("Zum Kalender", pyatspi.ROLE_PUSH_BUTTON), "the button \"K\"")
    x.key("Return")
    year_pdf_by_menu_key(app, popup)
    x.wait_for("the pop-up to close", lambda: A.active_window(app) is None or
               A.active_window(app).name == MAIN_TITLE)


def choose(app, start, value):
    """Chooses value in the list that starts as start: Tab to it, then Home and Down."""
    box = tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == start,
                 "the list showing %r" % start)
    x.key("Home")
    for _ in range(40):
        if A.name_of(box) == value:
            return True
        before = box.name
        x.key("Down")
        x.try_for(2.0, lambda: A.name_of(box) != before)
        if box.name == before:
            break
    return check("list %r" % start, box.name == value, "shows %r, not %r" % (box.name, value))


def date_by_tab(app, window, field, digits, date):
    """Tab to the interest window's date field named field, type digits into the calendar's
    date field that takes its place as the focus comes, and give the date the run will use."""
    for _ in range(40):
        now = focus(app)
        if is_piece("Tag")(now) and A.find(window, A.named(field)) is None:
            break
        x.key("Tab")
        wait_focus_change(app, now)
    else:
        x.give_up("Tab never reached the date %r" % field)
    type_date(app, digits)
    return date


def interest_by_keys(app, main):
    tab_to(app, A.named("Zinsen", pyatspi.ROLE_PUSH_BUTTON), "the button \"Zinsen\"")
    x.key("Return")
    x.window(INTEREST_TITLE.replace("(", "\\(").replace(")", "\\)"))
    window = A.window(app, INTEREST_TITLE)
    x.shot("interest-window")

    # One pass of Tab in reading order, as a person fills the form.
    options = []
    tab_to(app, A.named("Kapital", pyatspi.ROLE_TEXT), "Kapital")
    replace_text(CAPITAL)
    if choose(app, *LISTS[0][:2]):
        options += LISTS[0][2]
    tab_to(app, A.named("Zinssatz in Prozent", pyatspi.ROLE_TEXT), "Zinssatz")
    replace_text(RATE)
    for start, value, option in LISTS[1:3]:
        if choose(app, start, value):
            options += option
    x.shot("interest-upper-part")
    options += ["--von", date_by_tab(app, window, "Zinsbeginn", START_DIGITS, START)]
    if choose(app, *LISTS[3][:2]):
        options += LISTS[3][2]
    options += ["--bis", date_by_tab(app, window, "Zinsende", END_DIGITS, END)]
    options += ["--faellig", date_by_tab(app, window, "Fällig am", DUE_DIGITS, DUE)]
    for start, value, option in LISTS[4:]:
        if choose(app, start, value):
            options += option
    x.shot("interest-typed")
    # Round once more, through "bis" to the end-day list: passing the end date keeps the
    # typed due date.
    tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and labels(n) == ["Endtag"],
           "the list \"Endtag\"")
    # Enter in an input runs the calculation.
    x.key("Return")
    text = A.wait_for("the report button", lambda: A.find(
        window, A.named("Text", pyatspi.ROLE_PUSH_BUTTON)))
    x.shot("interest-calculated")
    tab_to(app, lambda n: A.same(n, text), "the button \"Text\"")
    x.key("Return")
    copy = A.wait_for("the copy button", lambda: A.find(
        window, A.named("Text in die Zwischenablage kopieren", pyatspi.ROLE_PUSH_BUTTON)))
    x.shot("interest-report")
    # The report takes the focus; Tab goes on to the copy button.
    tab_to(app, lambda n: A.same(n, copy), "the copy button")
    report = x.copied_after(lambda: x.key("Return"), x.clipboard())
    x.shot("interest-report-copied")
    x.same_text("interest report", report, x.run(
        KAL, "zinsen", "--kapital", CAPITAL, "--zins", RATE, *options, "--bericht"))
    print("keys only: interest run with " + " ".join(options))


def main():
    global x, A, pyatspi, check
    with Session(OUT, "keys only", with_bus=True) as session_:
        x = session_
        A = importlib.import_module("accessible")
        pyatspi = importlib.import_module("pyatspi")
        check = A.Checks(x, {})
        program = x.start_program(KALENDER)
        try:
            app = A.application(program.pid)
            main_window = A.window(app, MAIN_TITLE)
            x.window(MAIN_TITLE)
            pop_up_by_keys(app, main_window)
            interest_by_keys(app, main_window)
            check.report()
        finally:
            x.print_program_output()
    x.finish()


main()
