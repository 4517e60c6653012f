#!/usr/bin/env python3
"""Drags under a real X server that end where the drawing area cannot see the release.

    drag_end.py --program PATH [--screen 1024x768]

The cursor: the figure is dragged from the bottom edge of the drawing area straight down
into the numeric window and back; the crosshair must show all through the drag, and after
it the arrow over empty space and the crosshair over the figure (read back with XFixes).
The menus and the modal dialog: during a drag of the figure the context menu opens (right
button), a menu of the menu bar opens by Alt+V or Alt+F, or the setup dialog by Alt+F and
Enter; the left button comes up while it is open, and Escape closes it. Afterwards no
pointer grab may be left (another client can grab the pointer) and the bare pointer must
move nothing on the screen.
"""
import argparse
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import xfixes  # noqa: F401  (registers the XFixes requests)

import harness as h
from harness import AIR, Failure, check, log

START_VIEW = (-52.0, 28.0, -20.2, 20.2)
EMPTY = (-20.0, 12.0)  # world point far from every handle in the start view


class Pointer:
    """The test's own X client: reads the cursor shown and tries to grab the pointer."""

    def __init__(self, display_name):
        self.d = xdisplay.Display(display_name)
        self.root = self.d.screen().root
        self.d.xfixes_query_version()  # the server serves XFixes only after it

    def cursor(self):
        img = self.d.xfixes_get_cursor_image(self.root)
        return (img.width, img.height, img.xhot, img.yhot, tuple(img.cursor_image))

    def free(self):
        """True when no client holds the pointer grabbed."""
        status = self.root.grab_pointer(False, X.ButtonPressMask, X.GrabModeAsync, X.GrabModeAsync,
                                        X.NONE, X.NONE, X.CurrentTime)
        if status == X.GrabSuccess:
            self.d.ungrab_pointer(X.CurrentTime)
            self.d.sync()
        return status == X.GrabSuccess

    def close(self):
        self.d.close()


class Run:
    def __init__(self, xs, exe):
        self.x = xs
        self.prog = h.Program(xs, exe)
        self.main = xs.wait_window(h.MAIN_TITLE, program=self.prog)
        self.num = xs.wait_window(h.NUMERIC_TITLE, program=self.prog)
        img = xs.painted_shot(self.main, AIR)
        W, H = int(xs.width * 0.9), int(xs.height * 0.666666667)
        mx, my, mw, mh = xs.geometry(self.main)
        box = img.bbox(AIR, mx, my, mx + mw, my + mh)
        check(box is not None, "no drawing area on the screen")
        self.view = h.WorldView((box[0], box[1]), (W, H), *START_VIEW)
        self.numeric = xs.geometry(self.num)
        self.pointer = Pointer(xs.display)
        self.last = None  # where this test put the pointer last

    def at(self, wx, wy):
        px, py = self.view.to_screen(wx, wy)
        return px + 0.5, py + 0.5

    def move(self, p, settle=0.15):
        # xdotool's --sync waits for a motion, and waits long when the pointer is there already.
        q = (int(round(p[0])), int(round(p[1])))
        if q != self.last:
            self.x.move(*q)
            self.last = q
        time.sleep(settle)

    def drag(self, points):
        self.move(points[0])
        self.x.xdotool("mousedown", "1")
        for p in points[1:]:
            self.move(p, 0.05)
        self.x.xdotool("mouseup", "1")
        time.sleep(0.2)

    def hover_cursor(self, p):
        # Two moves, so that the program handles at least one at the place.
        self.move((p[0] + 3, p[1] + 3))
        self.move(p)
        return self.pointer.cursor()

    def wait_change(self, shown, message, timeout=10.0):
        """The settled screen once it differs from `shown` (a menu or dialog opened or closed)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = self.x.stable_shot()
            if now.data != shown.data:
                return now
            time.sleep(0.05)
        raise Failure(message)

    def close(self):
        self.pointer.close()
        self.prog.kill()


def cursor_all_through_a_drag_out(r):
    arrow = r.hover_cursor(r.at(*EMPTY))
    cross = r.hover_cursor(r.at(-40.0, 0.0))
    check(arrow != cross, "the cursor over the figure looks like the one over empty space")
    # The figure to the bottom edge of the drawing area: the next drag starts there.
    edge = (-40.0, START_VIEW[2] + 0.15)
    r.drag([r.at(-40.0, 0.0), r.at(-40.0, -10.0), r.at(*edge)])
    check(r.hover_cursor(r.at(*edge)) == cross, "no crosshair over the figure at the bottom edge")
    nx, ny, nw, nh = r.numeric
    r.x.xdotool("mousedown", "1")
    time.sleep(0.1)
    r.move((r.at(*edge)[0], ny + nh // 2))  # the first move already in the numeric window
    check(r.pointer.cursor() == cross, "the arrow over the numeric window during the drag")
    r.move((r.at(*edge)[0] + 30, ny + nh // 2 + 5))
    check(r.pointer.cursor() == cross, "the arrow over the numeric window during the drag")
    back = r.at(-35.0, -8.0)
    r.move(back)
    check(r.pointer.cursor() == cross, "the arrow back over the drawing area during the drag")
    r.x.xdotool("mouseup", "1")
    time.sleep(0.2)
    check(r.hover_cursor(r.at(*EMPTY)) == arrow, "no arrow over empty space after the drag")
    check(r.hover_cursor(back) == cross, "no crosshair over the figure after the drag")
    check(r.hover_cursor(r.at(*EMPTY)) == arrow, "no arrow over empty space after the drag")


ROUTES = {
    "context menu": [("click", "3")],
    "Alt+V": [("key", "alt+v")],
    "Alt+F": [("key", "alt+f")],
    "File > Setup": [("key", "alt+f"), ("key", "Return")],
}


def route_ends_the_drag(r, name):
    start, step = r.at(-40.0, 0.0), r.at(-37.0, 2.0)
    r.x.focus(r.main)
    r.move(r.at(*EMPTY))
    r.move(start)
    r.x.xdotool("mousedown", "1")
    time.sleep(0.1)
    r.move(step, 0.3)
    shown = r.x.stable_shot()
    for kind, arg in ROUTES[name]:
        r.x.xdotool(kind, arg)
        shown = r.wait_change(shown, "%s: nothing opened after %s %s" % (name, kind, arg))
    r.x.xdotool("mouseup", "1")
    time.sleep(0.2)
    r.x.xdotool("key", "Escape")
    r.wait_change(shown, "%s: Escape closed nothing" % name)
    check(r.pointer.free(), "%s: the pointer is still grabbed after the drag" % name)
    before = r.x.stable_shot()
    for p in (r.at(-30.0, 8.0), r.at(-45.0, -6.0)):
        r.move(p, 0.2)
    after = r.x.stable_shot()
    mx, my, mw, mh = r.x.geometry(r.main)
    nx, ny, nw, nh = r.numeric
    changed = len(before.differing(after, 0, my, mw, ny + nh))
    check(changed == 0, "%s: the bare pointer changed %d pixels: the figure followed it" % (name, changed))
    check(r.pointer.free(), "%s: the pointer is grabbed after the bare moves" % name)
    # Put the figure back for the next route.
    r.drag([step, r.at(-40.0, 0.0)])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1024x768")
    args = ap.parse_args()
    sw, sh = map(int, args.screen.split("x"))
    with h.XServer(sw, sh) as xs:
        log("Xvfb %dx%d on %s" % (sw, sh, xs.display))
        r = Run(xs, args.program)
        try:
            cursor_all_through_a_drag_out(r)
            log("ok   crosshair through a drag out into the numeric window, and after it")
            for name in ROUTES:
                route_ends_the_drag(r, name)
                check(r.prog.alive(), "ocul ended during: %s\n%s" % (name, r.prog.stderr_text()))
                log("ok   %s during a drag: the drag ended, no grab left" % name)
        finally:
            r.close()
    return 0


if __name__ == "__main__":
    h.run_main(main)
