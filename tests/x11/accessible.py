"""kalender as a screen reader sees it: the AT-SPI tree read with pyatspi, and the keyboard
driven by xdotool with the focus followed through that tree.

Import this only after the Session started its buses: pyatspi joins the accessibility bus
of the environment when it is imported.
"""

import time

import pyatspi

from x_session import TIMEOUT

# Roles a person operates; each needs a name to be spoken. Anything that takes the focus
# counts as well, whatever role it claims.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
}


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
    win = active_window(app)
    if win is None:
        return None
    return next((n for n in walk(win) if has(n, pyatspi.STATE_FOCUSED)), None)


def find(root, predicate):
    return next((n for n in walk(root) if predicate(n)), None)


def find_all(root, predicate):
    return [n for n in walk(root) if predicate(n)]


def named(name, *roles):
    return lambda n: n.name == name and (not roles or n.getRole() in roles)


def same(a, b):
    # Two proxies of one object: the same application path.
    try:
        return a is not None and b is not None and a.path == b.path
    except Exception:
        return False
