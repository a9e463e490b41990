#!/usr/bin/python3
"""Pointer and keyboard input for a headless GNOME Shell, through mutter's
remote-desktop interface, as a remote-desktop client would send it.

Absolute pointer positions need a screen-cast stream of the monitor, so a
screen-cast session is linked to the remote-desktop session. Mutter ends both
when this client leaves the bus, so it stays: it prints "ready", then reads
one command a line from standard input and answers each with "done":
  move X Y        pointer to X, Y in the monitor's logical pixels
  click [BUTTON]  press and release button 1 (left), 2 (middle) or 3 (right)
  key KEYSYM      press and release a key given as an X keysym (0xff0d Return)
  keys KEYSYM...  press the keys in turn, then release them in reverse order:
                  a chord such as Alt+E (0xffe9 0x65)
"""
import sys

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
BUTTONS = {"1": 0x110, "2": 0x112, "3": 0x111}  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(service, path, interface, method, signature=None, *args):
    parameters = GLib.Variant(signature, args) if signature else None
    return bus.call_sync(service, path, interface, method, parameters, None,
                         Gio.DBusCallFlags.NONE, -1, None).unpack()


session = call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession")[0]
session_id = call(REMOTE, session, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                  REMOTE + ".Session", "SessionId")[0]
cast = call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession", "(a{sv})",
            {"remote-desktop-session-id": GLib.Variant("s", session_id)})[0]
stream = call(CAST, cast, CAST + ".Session", "RecordMonitor", "(sa{sv})", "", {})[0]
SESSION = REMOTE + ".Session"
call(REMOTE, session, SESSION, "Start")
print("ready", flush=True)

for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "move":
        call(REMOTE, session, SESSION, "NotifyPointerMotionAbsolute", "(sdd)", stream,
             float(words[1]), float(words[2]))
    elif words[0] == "click":
        button = BUTTONS[words[1] if len(words) > 1 else "1"]
        for pressed in (True, False):
            call(REMOTE, session, SESSION, "NotifyPointerButton", "(ib)", button, pressed)
    elif words[0] == "key":
        for pressed in (True, False):
            call(REMOTE, session, SESSION, "NotifyKeyboardKeysym", "(ub)", int(words[1], 0),
                 pressed)
    elif words[0] == "keys":
        for keysym, pressed in [(k, True) for k in words[1:]] + \
                [(k, False) for k in reversed(words[1:])]:
            call(REMOTE, session, SESSION, "NotifyKeyboardKeysym", "(ub)", int(keysym, 0),
                 pressed)
    else:
        print("unknown command:", line.strip(), file=sys.stderr, flush=True)
    print("done", flush=True)
