#!/usr/bin/python3
"""Reads Sonavex's accessibility tree over AT-SPI, as a screen reader does.

Usage: atspi_tree.py check        fails on an unnamed control, prints the names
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


def check(window):
    unnamed, names = [], []
    for node, owned in walk(window):
        if node.get_role() in INTERACTIVE and not owned:
            name = node.get_name().strip()
            if name:
                names.append(name)
            else:
                unnamed.append(node.get_role_name())
    print("\n".join(names))
    if unnamed:
        sys.exit("unnamed controls: " + ", ".join(unnamed))


def main():
    window = main_window(application())
    what = sys.argv[1]
    if what == "check":
        check(window)
    elif what == "checked":
        print(find(window, sys.argv[2]).get_state_set().contains(Atspi.StateType.CHECKED))
    elif what == "value":
        node = find(window, sys.argv[2])
        text = node.get_text_iface()
        print(text.get_text(0, text.get_character_count()) if text else "")


main()
