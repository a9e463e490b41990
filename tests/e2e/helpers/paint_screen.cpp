// Paints known colours on the screen for the end-to-end tests.
//   paint_screen root RRGGBB
//       sets the root window's colour and returns.
//   paint_screen window X Y W H LEFT RIGHT [AX AY RRGGBB]...
//       maps a window titled "tintora-e2e-patches" whose left half is LEFT and
//       right half RIGHT, with single pixels of the given colours at absolute
//       screen places AX, AY; it prints "ready" once painted and runs until killed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

unsigned long pixelOf(Display* dpy, const char* hex) {
    const unsigned long rgb = std::strtoul(hex, nullptr, 16);
    XColor colour{};
    colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xff) * 257);
    colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xff) * 257);
    colour.blue = static_cast<unsigned short>((rgb & 0xff) * 257);
    XAllocColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), &colour);
    return colour.pixel;
}

struct Mark {
    int x, y;
    unsigned long pixel;
};

} // namespace

int main(int argc, char** argv) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr || argc < 3) {
        std::fprintf(stderr, "usage: see the source\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    if (std::string(argv[1]) == "root") {
        XSetWindowBackground(dpy, root, pixelOf(dpy, argv[2]));
        XClearWindow(dpy, root);
        XSync(dpy, False);
        XCloseDisplay(dpy);
        return 0;
    }
    if (argc < 8)
        return 2;
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
    const unsigned long left = pixelOf(dpy, argv[6]), right = pixelOf(dpy, argv[7]);
    std::vector<Mark> marks;
    for (int i = 8; i + 2 < argc; i += 3)
        marks.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), pixelOf(dpy, argv[i + 2])});

    XSetWindowAttributes attributes{};
    attributes.background_pixel = left;
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(dpy, root, x, y, unsigned(width), unsigned(height), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName(dpy, window, "tintora-e2e-patches");
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PMinSize | PMaxSize;
    hints.x = x;
    hints.y = y;
    hints.min_width = hints.max_width = width;
    hints.min_height = hints.max_height = height;
    XSetWMNormalHints(dpy, window, &hints);
    XMapWindow(dpy, window);
    GC gc = XCreateGC(dpy, window, 0, nullptr);
    bool announced = false;
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        // Painted once mapped, and again whenever a part shows anew.
        const bool mapped = event.type == MapNotify;
        if (!mapped && (event.type != Expose || event.xexpose.count != 0))
            continue;
        XSetForeground(dpy, gc, left);
        XFillRectangle(dpy, window, gc, 0, 0, unsigned(width / 2), unsigned(height));
        XSetForeground(dpy, gc, right);
        XFillRectangle(dpy, window, gc, width / 2, 0, unsigned(width - width / 2),
                       unsigned(height));
        int originX = 0, originY = 0;
        Window child = 0;
        XTranslateCoordinates(dpy, window, root, 0, 0, &originX, &originY, &child);
        for (const Mark& mark : marks) {
            XSetForeground(dpy, gc, mark.pixel);
            XDrawPoint(dpy, window, gc, mark.x - originX, mark.y - originY);
        }
        XSync(dpy, False);
        if (!announced) {
            std::printf("ready %d %d\n", originX, originY);
            std::fflush(stdout);
            announced = true;
        }
    }
}
