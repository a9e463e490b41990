/* End-to-end responsiveness of the eyedropper: pointer moves sent through the
 * X server with XTest, as xdotool sends them, and the time until the colour
 * under the last move shows in the main window's swatch.
 *
 *   pointer_sweep paint
 *       paints the root window with a pattern in which every pixel of a
 *       4096 x 4096 area has a colour of its own (the eyedropper's copy of
 *       the screen is taken from it).
 *   pointer_sweep sweep MOVES LEFT TOP WIDTH HEIGHT SWATCH_X SWATCH_Y
 *       sends MOVES moves as fast as they go over the area given (it must lie
 *       on the overlay, outside the main window) and watches the screen pixel
 *       at SWATCH_X, SWATCH_Y until it shows the colour under the last move.
 *       Prints "sender_ms shown_ms": the time the sender took until the
 *       server had every move, and the time until the colour showed, both
 *       from the first move.
 *   pointer_sweep latency MOVES X Y SWATCH_X SWATCH_Y
 *       sends MOVES single moves, alternating between the pixels X, Y and
 *       X + 1, Y (two colours of the pattern), and times each from the move
 *       until the screen pixel at SWATCH_X, SWATCH_Y shows its colour, with a
 *       pause after each so that every move is handled alone. Prints
 *       "median_ms p95_ms". */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static unsigned long pattern(int x, int y) {
    return ((unsigned long)(x & 0xff) << 16) | ((unsigned long)(y & 0xff) << 8) |
           (unsigned long)(((x >> 8) & 0xf) << 4 | ((y >> 8) & 0xf));
}

static int paint(Display* dpy) {
    const int screen = DefaultScreen(dpy);
    const Window root = DefaultRootWindow(dpy);
    const int width = DisplayWidth(dpy, screen), height = DisplayHeight(dpy, screen);
    if (DefaultDepth(dpy, screen) != 24) {
        fprintf(stderr, "pointer_sweep: the screen must have depth 24\n");
        return 1;
    }
    XImage* image = XCreateImage(dpy, DefaultVisual(dpy, screen), 24, ZPixmap, 0, NULL,
                                 (unsigned)width, (unsigned)height, 32, 0);
    image->data = malloc((size_t)image->bytes_per_line * (size_t)height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            XPutPixel(image, x, y, pattern(x, y));
    const Pixmap pixmap = XCreatePixmap(dpy, root, (unsigned)width, (unsigned)height, 24);
    GC gc = XCreateGC(dpy, pixmap, 0, NULL);
    XPutImage(dpy, pixmap, gc, image, 0, 0, 0, 0, (unsigned)width, (unsigned)height);
    XSetWindowBackgroundPixmap(dpy, root, pixmap);
    XClearWindow(dpy, root);
    XFreeGC(dpy, gc);
    XFreePixmap(dpy, pixmap);
    XDestroyImage(image);
    XSync(dpy, False);
    return 0;
}

static unsigned long screen_pixel(Display* dpy, int x, int y) {
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

/* Waits until the screen pixel shows the colour; returns 0 on a time-out. */
static int wait_for_colour(Display* dpy, int x, int y, unsigned long colour, double limit_ms) {
    const double until = now_ms() + limit_ms;
    while (now_ms() < until) {
        if (screen_pixel(dpy, x, y) == colour)
            return 1;
        usleep(100);
    }
    return 0;
}

static int sweep(Display* dpy, int moves, int left, int top, int width, int height, int swatch_x,
                 int swatch_y) {
    /* A settled start: one move, shown, away from where the sweep ends. */
    XTestFakeMotionEvent(dpy, -1, left, top, CurrentTime);
    XSync(dpy, False);
    if (!wait_for_colour(dpy, swatch_x, swatch_y, pattern(left, top), 5000)) {
        fprintf(stderr, "pointer_sweep: the swatch does not follow the pointer (shows %06lx)\n",
                screen_pixel(dpy, swatch_x, swatch_y));
        return 1;
    }
    usleep(200000);
    /* A walk that lands on a new pixel, so on a new colour, on every move. */
    int x = left, y = top;
    const double start = now_ms();
    for (int i = 1; i <= moves; ++i) {
        x = left + (i * 7) % width;
        y = top + (i * 13 + i / width) % height;
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XFlush(dpy);
    }
    XSync(dpy, False);
    const double sent = now_ms();
    if (!wait_for_colour(dpy, swatch_x, swatch_y, pattern(x, y), 10000)) {
        fprintf(stderr, "pointer_sweep: the last move's colour %06lx never showed\n",
                pattern(x, y));
        return 1;
    }
    const double shown = now_ms();
    printf("%.1f %.1f\n", sent - start, shown - start);
    return 0;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static int latency(Display* dpy, int moves, int x, int y, int swatch_x, int swatch_y) {
    double* times = malloc(sizeof(double) * (size_t)moves);
    XTestFakeMotionEvent(dpy, -1, x + 1, y, CurrentTime);
    XSync(dpy, False);
    if (!wait_for_colour(dpy, swatch_x, swatch_y, pattern(x + 1, y), 5000)) {
        fprintf(stderr, "pointer_sweep: the swatch does not follow the pointer (shows %06lx)\n",
                screen_pixel(dpy, swatch_x, swatch_y));
        free(times);
        return 1;
    }
    for (int i = 0; i < moves; ++i) {
        usleep(20000);
        const int to = x + (i % 2 == 0 ? 0 : 1);
        const double start = now_ms();
        XTestFakeMotionEvent(dpy, -1, to, y, CurrentTime);
        XFlush(dpy);
        /* Read back as fast as the server answers: each read is a round trip. */
        const double until = start + 5000;
        while (screen_pixel(dpy, swatch_x, swatch_y) != pattern(to, y))
            if (now_ms() > until) {
                fprintf(stderr, "pointer_sweep: move %d never showed its colour\n", i + 1);
                free(times);
                return 1;
            }
        times[i] = now_ms() - start;
    }
    qsort(times, (size_t)moves, sizeof(double), by_value);
    printf("%.3f %.3f\n", times[moves / 2], times[(moves * 95 + 99) / 100 - 1]);
    free(times);
    return 0;
}

int main(int argc, char** argv) {
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "pointer_sweep: no display\n");
        return 1;
    }
    int result = 2;
    if (argc == 2 && strcmp(argv[1], "paint") == 0)
        result = paint(dpy);
    else if (argc == 9 && strcmp(argv[1], "sweep") == 0)
        result = sweep(dpy, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]),
                       atoi(argv[6]), atoi(argv[7]), atoi(argv[8]));
    else if (argc == 7 && strcmp(argv[1], "latency") == 0 && atoi(argv[2]) > 0)
        result =
            latency(dpy, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
    else
        fprintf(stderr, "usage: pointer_sweep paint | sweep MOVES LEFT TOP WIDTH HEIGHT X Y"
                        " | latency MOVES X Y SWATCH_X SWATCH_Y\n");
    XCloseDisplay(dpy);
    return result;
}
