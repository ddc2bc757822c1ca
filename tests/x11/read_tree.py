#!/usr/bin/python3
"""Reads kalender's accessibility tree as a screen reader does, on a real X server with an
accessibility bus: the program's and the windows' names and roles, a name on every control
a person operates in every window and program, and the month sheet as a table. Windows are
opened with keys only.

    read_tree.py KALENDER OUT
"""

import importlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
from x_session import Session

KALENDER, OUT = sys.argv[1:3]

MAIN_TITLE = "Sommerzeit"
INTEREST_TITLE = "Zinsen berechnen (Wertpapiere)"
SHOWN_DAY_SPOKEN = "Sonntag, 30. April 1916"  # the day the program starts on
# The interest window's results shown for an amount in euros: read-only text named by their
# captions.
RESULTS = ("Valuta", "Zinsjahre", "Zinstage", "Zins pro Jahr", "Zins pro Tag",
           "Zinsen der Zinsjahre", "Zinsen der Zinstage", "Zinsen", "Summe", "Zeitdifferenz")

# Faults of the controls that this build still has, each reported on every run instead of
# failing it; a fault that is gone is reported too, so the entry can be dropped. KNOWN is by
# check name, KNOWN_NAMELESS by what the nameless object is: (reason, predicate of the node).
KNOWN = {}
KNOWN_NAMELESS = ()
# Names that focusable controls of one window still share in this build (the clock's hours and
# minutes, the pieces of the interest window's three date fields, the step arrows of every
# date and time field, "Minute später"): reported, not failed on.
# Any other name two focusable controls of a window share fails the run.
KNOWN_SHARED_NAMES = {"Stunde", "Minute", "Tag", "Monat", "Jahr"}

x = None  # the running Session
A = pyatspi = None  # imported once the buses run: they join the bus at import
check = None  # the run's Checks


def check_names(where, window):
    unknown = []
    for node in A.nameless(window):
        reason = next((r for r, fits in KNOWN_NAMELESS if fits(node)), None)
        if reason:
            check.note_known(reason, where)
        else:
            unknown.append("%s [%s]" % (A.chain(node), A.details(node)))
    if unknown:
        x.fail("names in " + where, "%s: %d controls without a name:\n  %s"
               % (where, len(unknown), "\n  ".join(unknown)))
    else:
        print("read tree: %s: no other control without a name" % where)


def check_shared_names(where, window):
    """Focusable controls a screen reader cannot tell apart: one name for two of them."""
    seen = {}
    for node in A.find_all(window, lambda n: A.has(n, pyatspi.STATE_FOCUSABLE) and
                           A.has(n, pyatspi.STATE_SHOWING) and n.name.strip()):
        seen.setdefault(node.name, []).append(node)
    for name, nodes in sorted(seen.items()):
        if len(nodes) < 2:
            continue
        if name in KNOWN_SHARED_NAMES or name.endswith((" später", " vorher")):
            check.note_known("focusable controls share the name %r" % name, where)
            continue
        x.fail("shared names", "%s: %d focusable controls named %r: %s" % (
            where, len(nodes), name, "; ".join(A.chain(n) for n in nodes)))


def check_lists(where, window):
    # A list's name on this platform is its chosen value; what it is for reaches a screen
    # reader only through a label relation.
    for node in A.find_all(window, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX):
        labels = [target.name for relation in node.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        check("list labels", any(name.strip() for name in labels),
              "%s: %s [%s]" % (where, A.chain(node), A.details(node)))


def check_results(window):
    for name in RESULTS:
        found = A.find_all(window, A.named(name, pyatspi.ROLE_TEXT))
        if not check("result " + name, len(found) == 1, "%d text objects named so" % len(found)):
            continue
        # Qt marks every line edit editable; "read only" is what a screen reader says.
        check("result %s read-only" % name, A.has(found[0], pyatspi.STATE_READ_ONLY),
              A.spoken(found[0]))


def report_known():
    check.report()
    for reason, _ in KNOWN_NAMELESS:
        if reason not in check.seen:
            print("read tree: mended now (%s); drop it from KNOWN_NAMELESS" % reason)


def check_window(what, node, xid, roles):
    title = x.title_of(xid)
    check(what + " title", node.name == title,
          "accessible name %r, window title %r" % (node.name, title))
    check(what + " role", node.getRole() in roles, "role %s" % A.role(node))


def tab_to(app, predicate, what):
    return A.tab_to(x, app, predicate, what)


def check_sheet(popup):
    tables = A.find_all(popup, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if not check("sheet table", len(tables) == 1, "%d tables" % len(tables)):
        return
    shape, cells = A.table_cells(tables[0])
    if not check("sheet grid", shape == (7, 6), "rows and columns: %s" % (shape,)):
        return
    nameless = [i for i, c in enumerate(cells) if c is None or not c.name.strip()]
    check("sheet cell names", not nameless, "cells without a name: %s" % nameless)
    selected = [c for c in cells if c is not None and A.has(c, pyatspi.STATE_SELECTED)]
    check("sheet selection", len(selected) == 1, "selected: %s" % [c.name for c in selected])
    if len(selected) == 1:
        check("selected cell name", selected[0].name.startswith(SHOWN_DAY_SPOKEN),
              "named %r" % selected[0].name)
        print("read tree: the selected day cell as a screen reader reads it: "
              + A.spoken(selected[0]))


def session(program):
    app = A.application(program.pid)
    check("application name", app.name == "Kalender", "named %r" % app.name)
    main = A.window(app, MAIN_TITLE)
    main_xid = x.window(MAIN_TITLE)
    x.shot("main-window")
    check_window("main window", main, main_xid, {pyatspi.ROLE_FRAME})
    check_names("main window", main)
    check_shared_names("main window", main)
    for piece in A.find_all(main, lambda n: n.name in ("Tag", "Monat", "Jahr")):
        # The long day description belongs to the date field, said once, not per piece.
        check("description of " + piece.name, "\n" not in piece.description,
              "%d lines" % (piece.description.count("\n") + 1))

    tab_to(app, A.named("Kalenderblatt öffnen", pyatspi.ROLE_PUSH_BUTTON),
           "the button \"Kalenderblatt öffnen\"")
    x.key("Return")
    popup_xid = x.window("Kalender")
    popup = A.window(app, "Kalender")
    x.shot("pop-up")
    check_window("pop-up", popup, popup_xid, {pyatspi.ROLE_FRAME})
    check_names("pop-up, calendar", popup)
    check_shared_names("pop-up, calendar", popup)
    check_sheet(popup)

    # "P" shows the programs in turn; each names itself in the title, the last leads back.
    next_program = tab_to(app, A.named("Nächstes Programm", pyatspi.ROLE_PUSH_BUTTON),
                          "the button for the next program")
    try:
        actions = next_program.queryAction().nActions
    except NotImplementedError:
        actions = 0
    check("\"P\" can be pressed", actions > 0, "no action offered to a screen reader")
    titles = []
    while True:
        before = x.title_of(popup_xid)
        x.key("Return")
        title = x.wait_for("the next program", lambda: (lambda t: t if t != before else "")(
            x.title_of(popup_xid)), timeout=5.0)
        if title == "Kalender" or title in titles or len(titles) > 20:
            break
        titles.append(title)
        x.try_for(5.0, lambda: A.name_of(popup) == title)
        check("pop-up title", popup.name == title,
              "accessible name %r, window title %r" % (popup.name, title))
        check_names("pop-up, program \"%s\"" % title, popup)
        check_shared_names("pop-up, program \"%s\"" % title, popup)
        cells = A.find_all(popup, lambda n: n.getRole() == pyatspi.ROLE_TABLE_CELL)
        check("sheet hidden under a program", not cells,
              "%d day cells showing under \"%s\"" % (len(cells), title))
    check("programs", len(titles) >= 8, "programs shown: %s" % titles)
    print("read tree: %d programs read: %s" % (len(titles), ", ".join(titles)))
    x.key("Escape")
    x.wait_for("the pop-up to close", lambda: not x.visible_windows("Kalender"))

    tab_to(app, A.named("Zinsen", pyatspi.ROLE_PUSH_BUTTON), "the button \"Zinsen\"")
    x.key("Return")
    title = INTEREST_TITLE.replace("(", "\\(").replace(")", "\\)")
    interest_xid = x.window(title)
    interest = A.window(app, INTEREST_TITLE)
    x.shot("interest-window")
    check_window("interest window", interest, interest_xid, {pyatspi.ROLE_FRAME})
    check_names("interest window", interest)
    check_shared_names("interest window", interest)
    check_lists("interest window", interest)
    check_results(interest)


def main():
    global x, A, pyatspi, check
    with Session(OUT, "read tree", with_bus=True) as session_:
        x = session_
        A = importlib.import_module("accessible")
        pyatspi = importlib.import_module("pyatspi")
        check = A.Checks(x, KNOWN)
        program = x.start_program(KALENDER)
        try:
            session(program)
            report_known()
            check.report()
        finally:
            x.print_program_output()
    x.finish()


main()
