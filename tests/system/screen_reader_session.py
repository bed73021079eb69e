# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks Vantrel's accessible tree over AT-SPI as a screen reader does, and drives it.

Run on a display and a D-Bus session where Vantrel runs with accessibility on. Prints what it
found and exits with 1 at the first thing a blind student would miss.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FIRST_SEGMENT = "(100; 100)  (200; 200)"
# As a screen reader gets it: the formulas in words.
STEP1 = ("Step1: Checking if the cross product of p3 minus p1 and p2 minus p1 times the cross "
         "product of p4 minus p1 and p2 minus p1 is at most zero.")
NUMBERS = "Numbers of the test"
# The numbers window's lines, which it shows with their symbols, read in words.
NUMBERS_AFTER_STEP1 = ("d1 equals the cross product of p3 minus p1 and p2 minus p1 equals the cross "
                       "product of minus 50, 120 and 100, 100 equals minus 17000\n"
                       "d2 equals the cross product of p4 minus p1 and p2 minus p1 equals the cross "
                       "product of 50, minus 20 and 100, 100 equals 7000\n"
                       "d1 times d2 equals minus 119000000")
FIELDS = {
    "x1, first segment", "x2, first segment", "y1, first segment", "y2, first segment",
    "x3, second segment", "x4, second segment", "y3, second segment", "y4, second segment",
}


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def within(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.05)
        result = condition()
        if result:
            return result
    return None


def find_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Vantrel":
            return application
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main_window(application):
    for child in application:
        if child is not None and child.name.startswith("Vantrel ("):
            return child
    return None


def controls(window, role):
    return [node for node in descendants(window) if node.getRole() == role]


def button(window, name):
    for node in controls(window, pyatspi.ROLE_PUSH_BUTTON):
        if node.name == name:
            return node
    fail(f"no button {name!r}")


def press(node):
    node.queryAction().doAction(0)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


announced = []


def on_name_change(event):
    announced.append(event.source.name)


application = within(20, find_application)
if application is None:
    fail("Vantrel is not on the accessibility bus")
window = within(10, lambda: main_window(application))
if window is None:
    fail("no main window in the accessible tree")

names = {node.name for node in controls(window, pyatspi.ROLE_SPIN_BUTTON)}
if names != FIELDS:
    fail(f"the fields are named {sorted(names)}")
print("fields:", ", ".join(sorted(names)))

labels = controls(window, pyatspi.ROLE_LABEL)
if any(showing(label) and label.name == "Segments are crossing" for label in labels):
    fail("the verdict label, which nobody sees, is showing")

pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
press(button(window, "Construct"))
if not within(5, lambda: FIRST_SEGMENT in announced):
    fail(f"no announcement of the first segment's coordinates; heard {announced}")
coordinates = [label for label in controls(window, pyatspi.ROLE_LABEL)
               if label.name == FIRST_SEGMENT]
if not coordinates or not showing(coordinates[0]):
    fail("the first segment's coordinates are not read as a label")
print("coordinates:", coordinates[0].name)
pump(0.5)  # the tree and its cache settle after Construct enables Step
press(button(window, "Step"))
if not within(5, lambda: STEP1 in announced):
    fail(f"no announcement of Step 1; heard {announced}")
verdicts = [name for name in announced if name.startswith("Segments are")]
if verdicts:
    fail(f"the verdict was announced at Step 1, before the explanation reached it: {verdicts}")
status = [line for line in controls(window, pyatspi.ROLE_NOTIFICATION) if line.name == STEP1]
if not status or not showing(status[0]):
    fail("the status line, a notification, does not read Step 1's message")
print("status line:", status[0].name)

# The board as a figure: its parts one by one, each with its place, and the whole in words.
boards = [node for node in controls(window, pyatspi.ROLE_CANVAS) if node.name == "Drawing board"]
if not boards:
    fail("no drawing board in the accessible tree")
parts = [boards[0].getChildAtIndex(index) for index in range(boards[0].childCount)]
if [part.name for part in parts][2:5] != ["p3, second segment's first end, x 50, y 220",
                                         "p4, second segment's second end, x 150, y 80",
                                         "first segment, from p1 to p2"]:
    fail(f"the board's parts are {[part.name for part in parts]}")
extents = parts[2].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
board_extents = boards[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if (extents.x - board_extents.x, extents.y - board_extents.y, extents.width) != (47, 217, 7):
    fail(f"p3 is placed at {extents} on a board at {board_extents}")
if not boards[0].description.endswith(
        "p3 and p4 lie on opposite sides of the line through p1 and p2."):
    fail(f"the board is described as {boards[0].description!r}")
print("board:", boards[0].description)



def focused_numbers():
    """The focused text of the numbers window, if it is shown."""
    for top in application:
        if top is not None and top.name == NUMBERS and showing(top):
            for node in descendants(top):
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
    return None


# F2: the numbers in their own window, with the focus in their text, which a reader reads out.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vantrel [(]", "windowfocus"],
               check=True)
subprocess.run(["xdotool", "key", "F2"], check=True)
numbers = within(5, focused_numbers)
if numbers is None:
    fail("F2 did not put the focus into the numbers window's text")
numbers_text = numbers.queryText().getText(0, -1)
if numbers.name != NUMBERS or numbers_text != NUMBERS_AFTER_STEP1:
    fail(f"the focused text is {numbers.name!r}: {numbers_text!r}")
# Read line by line, as a screen reader's review keys and the arrows read it.
text = numbers.queryText()
lines = []
offset = 0
while offset < text.characterCount:
    line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
    if end <= offset:
        break
    lines.append(line.rstrip("\n"))
    offset = end + 1 if text.getText(end, end + 1) == "\n" else end
if lines != NUMBERS_AFTER_STEP1.split("\n"):
    fail(f"the numbers window reads line by line as {lines}")
print("numbers window:", " | ".join(lines))
subprocess.run(["xdotool", "key", "Escape"], check=True)
if not within(5, lambda: focused_numbers() is None):
    fail("Escape did not close the numbers window")

# The window's menu, while it is open, among the application's windows, its entries named.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vantrel [(]", "windowfocus"],
               check=True)
subprocess.run(["xdotool", "key", "shift+F10"], check=True)


def open_menu():
    for top in application:
        if top is not None and top.getRole() == pyatspi.ROLE_POPUP_MENU and showing(top):
            return top
    return None


menu = within(5, open_menu)
if menu is None:
    fail("the open menu is not among the application's windows")
entries = [menu.getChildAtIndex(index).name for index in range(menu.childCount)]
if entries[:4] != ["Step", "Step back", "Restart the explanation", "Examples"]:
    fail(f"the menu's entries are {entries}")
print("menu:", ", ".join(name for name in entries if name))
subprocess.run(["xdotool", "key", "Escape"], check=True)
if not within(5, lambda: open_menu() is None):
    fail("Escape did not close the menu")

# Clear pressed from the keyboard: the focus must not land on Exit or any other command.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vantrel [(]", "windowfocus"],
               check=True)
clear = button(window, "Clear")
clear.queryComponent().grabFocus()
if not within(5, lambda: clear.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("Clear did not take the focus")
subprocess.run(["xdotool", "key", "space"], check=True)
if not within(5, lambda: not clear.getState().contains(pyatspi.STATE_SENSITIVE)):
    fail("Space on Clear did not press it")
pump(0.3)
focused = [node.name for node in controls(window, pyatspi.ROLE_PUSH_BUTTON)
           if node.getState().contains(pyatspi.STATE_FOCUSED)]
if focused:
    fail(f"after Clear the focus is on {focused}")
print("focus after Clear: on no command")
print("PASS: screen reader session")
