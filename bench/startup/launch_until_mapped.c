/* Starts a program and reports the time from its start to the first map of a
 * top-level window on the X display, watched through the X server's own
 * notifications (no polling), then its peak resident memory once settled.
 *
 *   launch_until_mapped [--name TITLE] [--settle MS] -- program [args...]
 *
 * Prints "startup_ms peak_rss_kb". With --name, only a window whose title (or
 * that of a client inside a window manager's frame) is TITLE counts. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int has_title(Display* dpy, Window w, const char* title, int depth) {
    char* name = NULL;
    if (XFetchName(dpy, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same)
            return 1;
    }
    if (depth == 0)
        return 0;
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    int found = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = has_title(dpy, children[i], title, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

static long peak_rss_kb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

int main(int argc, char** argv) {
    const char* title = NULL;
    int settle_ms = 1500;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            title = argv[++i];
        else if (strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settle_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        fprintf(stderr, "usage: %s [--name TITLE] [--settle MS] -- program [args...]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "cannot open display\n");
        return 1;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[i], argv + i);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        /* A program that ends (or fails to start) before it maps a window
         * ends the wait, rather than leaving it waiting for ever. */
        if (XPending(dpy) == 0) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(dpy), &fds);
            struct timeval tick = {0, 100000};
            select(ConnectionNumber(dpy) + 1, &fds, NULL, NULL, &tick);
            if (XPending(dpy) == 0 && waitpid(pid, NULL, WNOHANG) == pid) {
                fprintf(stderr, "%s ended before it mapped a window\n", argv[i]);
                XCloseDisplay(dpy);
                return 1;
            }
            continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type != MapNotify || ev.xmap.event != root || ev.xmap.override_redirect)
            continue;
        if (title && !has_title(dpy, ev.xmap.window, title, 2))
            continue;
        mapped = now_ms();
    }
    usleep((useconds_t)settle_ms * 1000);
    long rss = peak_rss_kb(pid);
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 50 && waitpid(pid, NULL, WNOHANG) == 0; ++tries)
        usleep(20000);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    printf("%.1f %ld\n", mapped - start, rss);
    XCloseDisplay(dpy);
    return 0;
}
