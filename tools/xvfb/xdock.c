/* xdock BOTTOM - a panel along the bottom edge of the screen, BOTTOM pixels
 * high, that reserves its strip the way desktop panels and task bars do: a
 * dock window with _NET_WM_STRUT_PARTIAL, which the window manager takes out
 * of the work area. Runs until killed.  Build: cc -O2 -o xdock xdock.c -lX11 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
    if (argc != 2 || atoi(argv[1]) <= 0) { fprintf(stderr, "usage: %s BOTTOM_PIXELS\n", argv[0]); return 2; }
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "xdock: cannot open display\n"); return 1; }
    const int screen = DefaultScreen(d);
    const long w = DisplayWidth(d, screen), h = DisplayHeight(d, screen), bottom = atoi(argv[1]);
    Window win = XCreateSimpleWindow(d, RootWindow(d, screen), 0, (int)(h - bottom), (unsigned)w,
                                     (unsigned)bottom, 0, 0, 0x303030);
    Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, win, type, XA_ATOM, 32, PropModeReplace, (unsigned char *)&dock, 1);
    /* left, right, top, bottom, then the start and end of each strip */
    long strut[12] = {0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, 0, w - 1};
    XChangeProperty(d, win, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, (unsigned char *)strut, 12);
    XChangeProperty(d, win, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, (unsigned char *)strut, 4);
    XStoreName(d, win, "xdock");
    XMapWindow(d, win);
    XSync(d, False);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}
