#!/usr/bin/python3
"""Takes a non-interactive screenshot through the desktop portal and prints the
picture's path. The portal drops a request whose caller has left the bus, so
this client waits on the bus for the request's answer. Exit status 0 with a
picture, 1 when the portal refused or did not answer within the time given
(first argument, seconds; default 10)."""
import secrets
import sys

from gi.repository import Gio, GLib

timeout = int(sys.argv[1]) if len(sys.argv) > 1 else 10
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
token = "shot" + secrets.token_hex(8)
sender = bus.get_unique_name()[1:].replace(".", "_")
handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender, token)
loop = GLib.MainLoop()
answer = {}


def on_response(_bus, _sender, _path, _interface, _signal, parameters):
    answer["code"], answer["results"] = parameters.unpack()
    loop.quit()


# Subscribed before the call, so an answer that comes at once is not missed.
bus.signal_subscribe("org.freedesktop.portal.Desktop", "org.freedesktop.portal.Request",
                     "Response", handle, None, Gio.DBusSignalFlags.NONE, on_response)
options = {"handle_token": GLib.Variant("s", token), "interactive": GLib.Variant("b", False)}
bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
              "org.freedesktop.portal.Screenshot", "Screenshot",
              GLib.Variant("(sa{sv})", ("", options)), None, Gio.DBusCallFlags.NONE, -1, None)
GLib.timeout_add_seconds(timeout, loop.quit)
loop.run()
if answer.get("code") != 0:
    print("no screenshot: %s" % answer.get("code", "no answer"), file=sys.stderr)
    sys.exit(1)
print(Gio.File.new_for_uri(answer["results"]["uri"]).get_path())
