"""What a screen reader sees of the running app, read over AT-SPI.

Usage: accessible.py names main|messenger
       accessible.py swatch LONG_VALUE
       accessible.py extents NAME           (x y width height on the screen)
       accessible.py text NAME
       accessible.py tabwalk WINDOW STOPS   (presses Tab STOPS times)
Prints what it found; exits non-zero with a FAIL line when a check fails.
"""
import subprocess
import sys
import time

import pyatspi

APP = "tintora"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(wait=10.0):
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP and app.childCount > 0:
                return app
        time.sleep(0.1)
    fail("the app did not appear on the accessibility bus")


def window(title):
    app = application()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.name == title:
                return top
        time.sleep(0.1)
    fail("no window named %r on the accessibility bus" % title)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


# The names the controls must carry, by role; the swatch's value is the colour.
MAIN_NAMES = {
    "text": ["Red", "Green", "Blue", "HTML code", "Long value, decimal",
             "Long value, hexadecimal", "Background color", "Text color"],
    "label": ["Long value", "Sample text", "AIM COLOR:"],
    "image": ["Color swatch"],
    "filler": ["Red, step 1", "Red, step 10", "Green, step 1", "Green, step 10",
               "Blue, step 1", "Blue, step 10"],
    "push button": ["Copy HTML", "Eyedropper", "Paste HTML", ">>", "Copy Long Value",
                    "Paste Long Value", "Palette", "Set Bgrd", "Set Fgd"]
    + ["%s, step %s, %s" % (c, s, d) for c in ("Red", "Green", "Blue")
       for s in ("1", "10") for d in ("up", "down")],
}
MESSENGER_NAMES = {
    "list": ["Your screen name"],
    "text": ["Preview"],
    "label": ["Your screen name:", "Preview:", "Make Changes:"],
    "push button": ["Swap colors", "Change Foreground", "Change Background",
                    "Cancel Changes", "Save Changes", "Change Font/Size/Weight",
                    "Save Font Changes"],
}
# Labels that caption a control, and the control's name.
MAIN_BUDDIES = {"AIM COLOR:": "Long value"}
MESSENGER_BUDDIES = {"Your screen name:": "Your screen name", "Preview:": "Preview"}


def check_names(title, expected, buddies):
    top = window(title)
    nodes = [n for n in walk(top) if n is not top and showing(n)]
    found = {}
    for node in nodes:
        found.setdefault(node.getRoleName(), []).append(node.name)
    for role, names in expected.items():
        for name in names:
            if name not in found.get(role, []):
                fail("%s: no %s named %r; %ss: %r" % (title, role, name, role, found.get(role)))
    # Every control a user can reach, or press, has a name.
    for node in nodes:
        state = node.getState()
        reachable = state.contains(pyatspi.STATE_FOCUSABLE) or node.getRoleName() == "push button"
        if reachable and not node.name:
            fail("%s: an unnamed %s" % (title, node.getRoleName()))
    by_name = {node.name: node for node in nodes}
    for label, control in buddies.items():
        targets = [target.name
                   for relation in by_name[label].getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
                   for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        if control not in targets:
            fail("%s: %r labels %r, not %r" % (title, label, targets, control))
    return by_name


def names(which):
    if which == "main":
        controls = check_names("Tintora", MAIN_NAMES, MAIN_BUDDIES)
        swatch = controls["Color swatch"].queryValue()
        print("swatch value %d of %d..%d" % (swatch.currentValue, swatch.minimumValue,
                                            swatch.maximumValue))
        if (swatch.minimumValue, swatch.maximumValue) != (0, 16777215):
            fail("the swatch's value does not span the long values")
    else:
        check_names("Chromaset", MESSENGER_NAMES, MESSENGER_BUDDIES)
    print("names ok")


def swatch_value(expected):
    """The swatch's value follows the colour (within a few seconds)."""
    top = window("Tintora")
    swatch = next(n for n in walk(top) if n.getRoleName() == "image")
    for _ in range(50):
        value = swatch.queryValue().currentValue
        if value == int(expected):
            print("swatch value %d" % value)
            return
        time.sleep(0.1)
    fail("the swatch's value is %d, not %s" % (value, expected))


def extents_of(name):
    top = window("Tintora")
    node = next((n for n in walk(top) if n.name == name), None)
    if node is None:
        fail("no control named %r" % name)
    print("%d %d %d %d" % extents(node))


def text_of(name):
    top = window("Tintora")
    node = next((n for n in walk(top) if n.name == name and n.getRoleName() == "text"), None)
    if node is None:
        fail("no text field named %r" % name)
    text = node.queryText()
    print(text.getText(0, text.characterCount))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def focused(top):
    for node in walk(top):
        if node is not top and node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def pixels(area):
    x, y, w, h = area
    return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def grown(area, by=2):
    x, y, w, h = area
    return x - by, y - by, w + 2 * by, h + 2 * by


def tabwalk(title, stops):
    """Presses Tab STOPS times and leaves the focus at the last stop. At every stop the focus must lie on a control
    whole inside the window, and that control must look different while it
    has the focus than once the focus has moved on: its focus mark."""
    top = window(title)
    wx, wy, ww, wh = extents(top)
    previous = None
    names = []
    for stop in range(int(stops) + 1):
        node = None
        for _ in range(50):
            node = focused(top)
            if node is not None and (previous is None or node.name != previous[0]):
                break
            time.sleep(0.05)
        if node is None:
            fail("the focus left the window after %r" % names)
        area = extents(node)
        x, y, w, h = area
        if x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
            fail("%s at %r lies outside the window %r" % (describe(node), area, (wx, wy, ww, wh)))
        if previous is not None:
            name, region, marked = previous
            if pixels(region) == marked:
                fail("%r shows no focus mark" % name)
        time.sleep(0.1)
        region = grown(area)
        previous = (node.name, region, pixels(region))
        names.append(node.name)
        if stop < int(stops):
            subprocess.run(["xdotool", "key", "Tab"], check=True)
    print("\n".join(names))


def main():
    command = sys.argv[1]
    if command == "names":
        names(sys.argv[2])
    elif command == "swatch":
        swatch_value(sys.argv[2])
    elif command == "extents":
        extents_of(sys.argv[2])
    elif command == "text":
        text_of(sys.argv[2])
    elif command == "tabwalk":
        tabwalk(sys.argv[2], sys.argv[3])
    else:
        fail("unknown check " + command)


if __name__ == "__main__":
    main()
