#!/usr/bin/python3
"""Prints the pixel at X, Y (first two arguments) of KWin's picture of the
whole workspace as #RRGGBB, read through KWin's screenshot interface. KWin
serves only callers whose desktop entry lists that interface."""
import os
import sys

from gi.repository import Gio, GLib

# QImage formats KWin sends: RGB32, ARGB32 and ARGB32 premultiplied, each a
# 32-bit word per pixel, blue first in memory on a little-endian machine.
FORMATS = {4, 5, 6}

x, y = int(sys.argv[1]), int(sys.argv[2])
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
reader, writer = os.pipe()
fds = Gio.UnixFDList.new()
index = fds.append(writer)
os.close(writer)
try:
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
        "CaptureWorkspace", GLib.Variant("(a{sv}h)", ({}, index)), None,
        Gio.DBusCallFlags.NONE, 10000, fds, None)
except GLib.Error as error:
    sys.exit(error.message)
fds = None  # KWin holds the write end now; ours must go for the read to end
picture = reply.unpack()[0]
data = bytearray()
while True:
    chunk = os.read(reader, 1 << 20)
    if not chunk:
        break
    data += chunk
if picture.get("type") != "raw" or picture.get("format") not in FORMATS:
    sys.exit("unexpected picture: %s" % picture)
offset = y * picture["stride"] + x * 4
blue, green, red = data[offset:offset + 3]
print("#%02X%02X%02X" % (red, green, blue))
