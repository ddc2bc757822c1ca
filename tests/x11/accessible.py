"""kalender as a screen reader sees it: the AT-SPI tree read with pyatspi, and the keyboard
driven by xdotool with the focus followed through that tree.

Import this only after the Session started its buses: pyatspi joins the accessibility bus
of the environment when it is imported.
"""

import time

import pyatspi
from gi.repository import GLib

from x_session import TIMEOUT

_focus = {"node": None}  # the object that last reported taking the focus


def _focus_taken(event):
    if event.detail1:
        _focus["node"] = event.source


# Walking a window's tree for the focused object costs a round trip per object; the focus
# events say it at once.
pyatspi.Registry.registerEventListener(_focus_taken, "object:state-changed:focused")


def pump():
    """Takes in the events the program sent so far."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)

# Roles a person operates; each needs a name to be spoken. Anything that takes the focus
# counts as well, whatever role it claims.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
}


def name_of(node):
    """The object's name as it is now, after the events that may have changed it."""
    pump()
    return node.name


def role(node):
    return node.getRoleName()


def has(node, state):
    try:
        return node.getState().contains(state)
    except Exception:  # the object went away while we looked
        return False


def showing(node):
    return has(node, pyatspi.STATE_SHOWING)


def label(node):
    """How a failure message names an object: role and name."""
    try:
        return "%s %r" % (role(node), node.name)
    except Exception:
        return "(gone)"


def chain(node):
    """The object with its parents up to the window, innermost first."""
    parts = []
    while node is not None and role(node) != "application":
        parts.append(label(node))
        node = node.parent
    return " < ".join(parts)


def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def walk(node):
    """Every showing object below node, in the tree's order."""
    for child in children(node):
        if showing(child):
            yield child
            yield from walk(child)


def interactive(node):
    return node.getRole() in INTERACTIVE_ROLES or has(node, pyatspi.STATE_FOCUSABLE)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return None


def details(node):
    """What else identifies an object without a name: its text, description and states."""
    parts = []
    text = text_of(node)
    if text:
        parts.append("text %r" % text[:40])
    if node.description:
        parts.append("description %r" % node.description.split("\n")[0][:40])
    states = [s for s, on in (("focusable", has(node, pyatspi.STATE_FOCUSABLE)),
                              ("editable", has(node, pyatspi.STATE_EDITABLE))) if on]
    if states:
        parts.append("/".join(states))
    return ", ".join(parts)


def nameless(window):
    """Every showing object a person operates that a screen reader could not name."""
    pump()
    return [n for n in walk(window) if interactive(n) and not n.name.strip()]


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise SystemExit("accessibility: gave up waiting for " + what)
        time.sleep(0.1)


def application(pid):
    """The accessible application of the process pid, once it has registered."""
    def find():
        for app in children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        return None
    return wait_for("kalender on the accessibility bus", find)


def window(app, name):
    """The showing top-level object named name (its window title)."""
    return wait_for("the accessible window %r" % name, lambda: next(
        (w for w in children(app) if w.name == name and showing(w)), None))


def active_window(app):
    return next((w for w in children(app) if has(w, pyatspi.STATE_ACTIVE)), None)


def focused(app):
    """The object with the keyboard focus, or None."""
    pump()
    node = _focus["node"]
    if node is not None and has(node, pyatspi.STATE_FOCUSED):
        return node
    win = active_window(app)
    if win is None:
        return None
    return next((n for n in walk(win) if has(n, pyatspi.STATE_FOCUSED)), None)


def find(root, predicate):
    pump()
    return next((n for n in walk(root) if predicate(n)), None)


def find_all(root, predicate):
    pump()
    return [n for n in walk(root) if predicate(n)]


def table_cells(table):
    """A table's shape (rows, columns) and its cells row by row, through its table
    interface; (None, None) without one."""
    try:
        grid = table.queryTable()
    except NotImplementedError:
        return None, None
    shape = (grid.nRows, grid.nColumns)
    return shape, [grid.getAccessibleAt(r, c) for r in range(shape[0]) for c in range(shape[1])]


def headers_of(table, cell):
    """The row and the column header names of a cell of table."""
    grid = table.queryTable()
    for r in range(grid.nRows):
        for c in range(grid.nColumns):
            if same(grid.getAccessibleAt(r, c), cell):
                row, column = grid.getRowHeader(r), grid.getColumnHeader(c)
                return (row.name if row else None, column.name if column else None)
    return None, None


def selected_cells(table):
    pump()
    return [c for c in (table_cells(table)[1] or []) if c is not None and
            has(c, pyatspi.STATE_SELECTED)]


def named(name, *roles):
    return lambda n: n.name == name and (not roles or n.getRole() in roles)


def same(a, b):
    # Two proxies of one object: the same application path.
    try:
        return a is not None and b is not None and a.path == b.path
    except Exception:
        return False


def tab_to(x, app, predicate, what, limit=40, key="Tab"):
    """Presses Tab (or key) until the focus is on an object that fits predicate; gives it."""
    for _ in range(limit):
        focus = focused(app)
        if focus is not None and predicate(focus):
            return focus
        x.key(key)
        x.try_for(2.0, lambda: not same(focused(app), focus))
    x.shot("tab-to")
    x.give_up("Tab never reached " + what)


def spoken(node):
    """What a screen reader reads of an object: name, role, description, states."""
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    text = text_of(node)
    return "name %r, role %r,%s description %r, states %s" % (
        node.name, role(node), " text %r," % text if text else "", node.description,
        ", ".join(states))


class Checks:
    """Checks of one run. A check named in `known` that fails is a fault this build still
    has: reported on every run, not failed on; one that passes is reported as mended."""

    def __init__(self, x, known):
        self.x = x
        self.known = known
        self.seen = {}  # reason -> places where a known fault showed

    def note_known(self, reason, where):
        self.seen.setdefault(reason, []).append(where)

    def __call__(self, what, ok, detail=""):
        if ok:
            if what in self.known:
                print("%s: %s: mended now (%s); drop it from the known faults"
                      % (self.x.name, what, self.known[what]))
            return ok
        if what in self.known:
            self.note_known(self.known[what], detail)
        else:
            self.x.fail(what, "%s: %s" % (what, detail))
        return ok

    def report(self):
        for reason, places in self.seen.items():
            counts = {}
            for place in places:
                counts[place] = counts.get(place, 0) + 1
            print("%s: known fault: %s\n  in: %s" % (self.x.name, reason, "; ".join(
                p + (" (%d)" % n if n > 1 else "") for p, n in counts.items())))
