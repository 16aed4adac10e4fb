#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program, finds the Ohm's law page through AT-SPI, types U = 12
and R = 4 as key presses, as a user would, and checks that I reads 3.000.

Usage: type-ohm-law.py PROGRAM (on an X display, in a D-Bus session)
"""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30  # seconds for the window to appear and for each result


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} within {TIMEOUT} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_field(app, name):
    """The field of that name on the page in view (the first page at start)."""
    return pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == name
        and a.getState().contains(pyatspi.STATE_SHOWING))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def type_into(accessible, keys):
    """Focuses the field, selects what it holds and types over it."""
    if not accessible.queryComponent().grabFocus():
        sys.exit(f"FAIL: field {accessible.name} takes no focus")
    text = accessible.queryText()
    text.addSelection(0, text.characterCount)
    pyatspi.Registry.generateKeyboardEvent(0, keys, pyatspi.KEY_STRING)


def main():
    # Qt speaks to the accessibility bus only when asked to, or when a screen
    # reader has said it listens.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: program.poll() is None and application(program.pid))
        tab = wait_for("the first page's tab", lambda: pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB))
        print(f"first page: {tab.name}")
        u, i, r = (wait_for(f"field {name}", lambda n=name: shown_field(app, n)) for name in "UIR")
        type_into(u, "12")
        wait_for("U to read 12", lambda: text_of(u) == "12")
        type_into(r, "4")
        wait_for("R to read 4", lambda: text_of(r) == "4")
        # The result is written as the last key is handled.
        result = wait_for("a result in I", lambda: text_of(i) != "0." and text_of(i))
        print(f"U = {text_of(u)}, R = {text_of(r)}: I = {result}")
        if result != "3.000":
            sys.exit(f"FAIL: I shows {result!r}, not '3.000'")
        if program.poll() is not None:
            sys.exit(f"FAIL: the program ended (status {program.returncode})")
    finally:
        program.terminate()
        program.wait()
    print("PASS")


if __name__ == "__main__":
    main()
