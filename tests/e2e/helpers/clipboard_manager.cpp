// A small clipboard manager for the tests: it owns CLIPBOARD_MANAGER and,
// when a quitting program asks it through SAVE_TARGETS, copies that program's
// clipboard text and then serves it as the clipboard's new owner. Prints
// "ready" once it manages the display, and "saved TEXT" for every text taken.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Atoms {
    // The order matters: main fills these by position. The last one is the property on our own
    // window that receives the converted text.
    Atom manager, saveTargets, clipboard, targets, utf8, saved;
};

// Answers a selection request. The requestor matches the reply by the echoed selection, target and
// time; a property of None tells it that the conversion was refused.
void notify(Display* display, const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    // With an empty event mask the server sends the event to the client that created the requestor
    // window.
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// Waits for the answer to our own conversion of the clipboard; the text, or
// nothing when the owner gave none.
std::string takeClipboard(Display* display, Window window, const Atoms& atoms, Time time) {
    XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.saved, window, time);
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        // Other events are read past, such as the PropertyNotify raised when the owner stores the
        // text on our window.
        if (event.type == SelectionNotify && event.xselection.selection == atoms.clipboard)
            break;
    }
    if (event.xselection.property == None)
        return {};
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // The length counts four-byte units, so up to 262144 bytes are read. True deletes the property
    // once it has been read to its end.
    XGetWindowProperty(display, window, atoms.saved, 0, 1 << 16, True, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    return text;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    const Atoms atoms{XInternAtom(display, "CLIPBOARD_MANAGER", False),
                      XInternAtom(display, "SAVE_TARGETS", False),
                      XInternAtom(display, "CLIPBOARD", False),
                      XInternAtom(display, "TARGETS", False),
                      XInternAtom(display, "UTF8_STRING", False),
                      XInternAtom(display, "TINTORA_SAVED", False)};
    // Never mapped: it exists to own the selections and to receive the property.
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    XSetSelectionOwner(display, atoms.manager, window, CurrentTime);
    // XSetSelectionOwner returns no verdict of its own, so ownership is read back before "ready"
    // is announced.
    if (XGetSelectionOwner(display, atoms.manager) != window)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    // Kept across requests, so that it can still be served after the program it came from has
    // gone.
    std::string text;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        if (request.selection == atoms.manager && request.target == atoms.saveTargets) {
            // The text must be taken before the ownership. The other way round, the conversion
            // request would come back to this program, which would wait for an answer that only
            // its own main loop gives.
            text = takeClipboard(display, window, atoms, request.time);
            // Done before the reply, since the quitting program may exit as soon as it is answered
            // and the clipboard must have its new owner by then.
            XSetSelectionOwner(display, atoms.clipboard, window, request.time);
            // The property names the request's success; None asks for none.
            notify(display, request, request.property != None ? request.property : request.target);
            std::printf("saved %s\n", text.c_str());
            std::fflush(stdout);
        } else if (request.selection == atoms.clipboard && request.target == atoms.targets) {
            const std::vector<Atom> offered{atoms.targets, atoms.utf8, XA_STRING};
            // Xlib takes format 32 data as an array of longs, even where a long has 64 bits; Atom
            // is an unsigned long, so the array can be passed as it is.
            XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(offered.data()),
                            int(offered.size()));
            notify(display, request, request.property);
        } else if (request.selection == atoms.clipboard &&
                   (request.target == atoms.utf8 || request.target == XA_STRING)) {
            // The type echoes the requested target, and the length leaves out the terminating
            // null.
            XChangeProperty(display, request.requestor, request.property, request.target, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                            int(text.size()));
            notify(display, request, request.property);
        } else {
            // Refusals are sent too, for example for an image target, so that the requestor is not
            // left waiting.
            notify(display, request, None);
        }
    }
}
