// A screen in which every device pixel has a colour of its own, and a reader
// that finds the eyedropper's loupe on it, for the end-to-end tests.
//   screen_pattern paint
//       paints the root window: the pixel (x, y) gets the colour
//       (x * 4096 + y) XOR 0x5A3C96 (as 0xRRGGBB), so neighbours, odd ones
//       included, differ, and no pixel of a screen up to 2560 pixels wide is
//       black or white like the outline of the loupe's centre cell.
//   screen_pattern loupe X Y CELL SPAN RING MX MY MW MH [EX EY EW EH]
//       reads the monitor MX, MY, MW x MH of the screen (leaving out the
//       rectangle EX, EY, EW x EH, where the main window lies) and finds what
//       differs from the pattern there: the loupe. It shows SPAN x SPAN
//       pixels around (X, Y): its centre cell is the first CELL x CELL square
//       of the colour of pixel (X, Y), and every cell a square of its own
//       pixel's colour (but for the outline of two rings of RING pixels
//       around the centre cell; cells of pixels off the monitor are not
//       looked at). Prints "grid GX GY loupe LX LY LW LH" (device
//       pixels) and exits 0; exits 3 when nothing differs (no loupe), 1 when a
//       cell is wrong.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

unsigned long patternAt(int x, int y) {
    return ((static_cast<unsigned long>(x & 0xfff) << 12) | static_cast<unsigned long>(y & 0xfff)) ^
           0x5a3c96ul;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The bounding box of the points added.
struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

int paint(Display* dpy) {
    const int screen = DefaultScreen(dpy);
    const Window root = DefaultRootWindow(dpy);
    const int width = DisplayWidth(dpy, screen), height = DisplayHeight(dpy, screen);
    if (DefaultDepth(dpy, screen) != 24) {
        std::fprintf(stderr, "screen_pattern: the screen must have depth 24\n");
        return 1;
    }
    XImage* image = XCreateImage(dpy, DefaultVisual(dpy, screen), 24, ZPixmap, 0, nullptr,
                                 unsigned(width), unsigned(height), 32, 0);
    image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            XPutPixel(image, x, y, patternAt(x, y));
    const Pixmap pixmap = XCreatePixmap(dpy, root, unsigned(width), unsigned(height), 24);
    GC gc = XCreateGC(dpy, pixmap, 0, nullptr);
    XPutImage(dpy, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
    XSetWindowBackgroundPixmap(dpy, root, pixmap);
    XClearWindow(dpy, root);
    XFreeGC(dpy, gc);
    XFreePixmap(dpy, pixmap);
    XDestroyImage(image);
    XSync(dpy, False);
    return 0;
}

int findLoupe(Display* dpy, int hotX, int hotY, int cell, int span, int ring, Rect monitor,
              Rect excluded) {
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), monitor.x, monitor.y,
                              unsigned(monitor.w), unsigned(monitor.h), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "screen_pattern: cannot read the screen\n");
        return 1;
    }
    const auto shown = [&](int x, int y) {
        return XGetPixel(image, x - monitor.x, y - monitor.y) & 0xffffff;
    };
    Bounds loupe, centre;
    const unsigned long centreColour = patternAt(hotX, hotY);
    // The first pixel of that colour that starts a whole square of it (the
    // edges of text may have the colour too, but never in a square).
    const auto startsACell = [&](int left, int top) {
        for (int y = top; y < top + cell; ++y)
            for (int x = left; x < left + cell; ++x)
                if (!monitor.contains(x, y) || excluded.contains(x, y) ||
                    shown(x, y) != centreColour || shown(x, y) == patternAt(x, y))
                    return false;
        return true;
    };
    for (int y = monitor.y; y < monitor.y + monitor.h; ++y)
        for (int x = monitor.x; x < monitor.x + monitor.w; ++x) {
            if (excluded.contains(x, y))
                continue;
            const unsigned long pixel = shown(x, y);
            if (pixel == patternAt(x, y))
                continue;
            loupe.add(x, y);
            if (pixel == centreColour && centre.empty() && startsACell(x, y)) {
                centre.add(x, y);
                centre.add(x + cell - 1, y + cell - 1);
            }
        }
    int status = 0;
    if (loupe.empty()) {
        std::printf("none\n");
        status = 3;
    } else if (centre.empty()) {
        std::fprintf(stderr, "screen_pattern: no cell of %d x %d shows the pixel %d, %d\n", cell,
                     cell, hotX, hotY);
        status = 1;
    }
    const int half = span / 2;
    const int gridX = centre.left - half * cell, gridY = centre.top - half * cell;
    const Rect outline{centre.left - 2 * ring, centre.top - 2 * ring, cell + 4 * ring,
                       cell + 4 * ring};
    const Rect centreCell{centre.left, centre.top, cell, cell};
    for (int row = 0; row < span && status == 0; ++row)
        for (int column = 0; column < span && status == 0; ++column) {
            const int sourceX = hotX + column - half, sourceY = hotY + row - half;
            if (!monitor.contains(sourceX, sourceY))
                continue;
            for (int y = gridY + row * cell; y < gridY + (row + 1) * cell && status == 0; ++y)
                for (int x = gridX + column * cell; x < gridX + (column + 1) * cell; ++x) {
                    if (outline.contains(x, y) && !centreCell.contains(x, y))
                        continue;
                    if (!monitor.contains(x, y) || shown(x, y) != patternAt(sourceX, sourceY)) {
                        std::fprintf(stderr,
                                     "screen_pattern: the cell of pixel %d, %d shows %06lx at "
                                     "%d, %d; expected %06lx\n",
                                     sourceX, sourceY, monitor.contains(x, y) ? shown(x, y) : 0ul,
                                     x, y, patternAt(sourceX, sourceY));
                        status = 1;
                        break;
                    }
                }
        }
    if (status == 0)
        std::printf("grid %d %d loupe %d %d %d %d\n", gridX, gridY, loupe.left, loupe.top,
                    loupe.width(), loupe.height());
    XDestroyImage(image);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr || argc < 2) {
        std::fprintf(stderr, "usage: see the source\n");
        return 2;
    }
    int status = 2;
    const std::string command = argv[1];
    if (command == "paint" && argc == 2) {
        status = paint(dpy);
    } else if (command == "loupe" && (argc == 11 || argc == 15)) {
        const auto number = [argv](int i) {
            return std::atoi(argv[i]);
        };
        const Rect monitor{number(7), number(8), number(9), number(10)};
        const Rect excluded =
            argc == 15 ? Rect{number(11), number(12), number(13), number(14)} : Rect{};
        status = findLoupe(dpy, number(2), number(3), number(4), number(5), number(6), monitor,
                           excluded);
    } else {
        std::fprintf(stderr, "usage: see the source\n");
    }
    XCloseDisplay(dpy);
    return status;
}
