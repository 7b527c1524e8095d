#!/usr/bin/python3
"""Reads Sonavex's accessibility tree over AT-SPI, as a screen reader does.

Usage: atspi_tree.py check        fails on an unnamed control or a combo box named
                                  by its value, prints the names
       atspi_tree.py checked NAME prints whether the toggle NAME is checked
       atspi_tree.py value NAME   prints the text of the element NAME
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

INTERACTIVE = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
    Atspi.Role.COMBO_BOX, Atspi.Role.LIST, Atspi.Role.TREE, Atspi.Role.TABLE, Atspi.Role.TEXT,
    Atspi.Role.ENTRY, Atspi.Role.SPIN_BUTTON, Atspi.Role.SLIDER, Atspi.Role.SCROLL_BAR,
    Atspi.Role.PAGE_TAB, Atspi.Role.LIST_BOX,
}


def application():
    for _ in range(50):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == "sonavex":
                return app
        time.sleep(0.2)
    sys.exit("no Sonavex on the accessibility bus")


def walk(node, inside_scroll_area=False):
    """Yields (node, belongs to a list or edit) for showing nodes."""
    states = node.get_state_set()
    if not states.contains(Atspi.StateType.SHOWING):
        return
    yield node, inside_scroll_area
    role = node.get_role()
    owned = role in (Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TABLE, Atspi.Role.TREE, Atspi.Role.TEXT)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, owned)


def main_window(app):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name().startswith("Sonavex"):
            return window
    sys.exit("no main window in the tree")


def find(window, name):
    for node, _ in walk(window):
        if node.get_name() == name:
            return node
    sys.exit(f"nothing named {name!r}")


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else None


def named_by_value(node):
    """A combo box reads its value as its text; named by it, nothing says what it is."""
    if node.get_role() != Atspi.Role.COMBO_BOX:
        return False
    value = text_of(node)
    return value is None or (value != "" and node.get_name() == value)


def check(window):
    unnamed, by_value, names = [], [], []
    for node, owned in walk(window):
        if node.get_role() in INTERACTIVE and not owned:
            name = node.get_name().strip()
            if not name:
                unnamed.append(node.get_role_name())
            elif named_by_value(node):
                by_value.append(name)
            else:
                names.append(name)
    print("\n".join(names))
    if unnamed:
        sys.exit("unnamed controls: " + ", ".join(unnamed))
    if by_value:
        sys.exit("combo boxes named by their value, or with no value as text: " + ", ".join(by_value))


def main():
    window = main_window(application())
    what = sys.argv[1]
    if what == "check":
        check(window)
    elif what == "checked":
        print(find(window, sys.argv[2]).get_state_set().contains(Atspi.StateType.CHECKED))
    elif what == "value":
        print(text_of(find(window, sys.argv[2])) or "")


main()
