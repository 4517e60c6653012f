#!/usr/bin/env python3
"""The Defocus Curve window of the real ocul under Xvfb and a window manager, by real X events.

    defocus_window.py --program PATH --screen 1600x1000 [--wm openbox]

Explore, Defocus Curve by keyboard opens the window beside the main window, which made room
for it; a drag of the figure in the main window
moves the figure's purple mark in the plot to the right (a nearer object) while the main
window keeps the keyboard focus; the window closes by its close button and opens again; the
program still ends by File, Exit with status 0.
"""
import argparse
import sys
import time

import harness as h
from harness import Failure, check, log
from user_session import START_VIEW, Session

TITLE = "Defocus Curve"


def purple(p):
    """The figure's mark (140, 0, 140), drawn with antialiasing; not the eye's magenta."""
    r, g, b = p
    return 100 <= r <= 180 and 100 <= b <= 180 and g <= 60 and abs(r - b) < 30


def mark_centre(img, rect):
    """The x of the mark's vertical line in a window's rectangle (the column with the most
    purple pixels), and how many it has."""
    x0, y0, w, hgt = rect
    counts = {}
    for y in range(y0, y0 + hgt):
        for x in range(x0, x0 + w):
            if purple(img.px(x, y)):
                counts[x] = counts.get(x, 0) + 1
    if not counts:
        return None, 0
    x = max(counts, key=counts.get)
    return x, counts[x]


def active_window(xs):
    return int(xs.xdotool("getactivewindow").split()[0])


def open_window(s):
    s.x.focus(s.main)
    s.x.keys("alt+e", "u")
    wid = s.x.wait_window(TITLE, timeout=10, program=s.prog)
    s.x.wait_framed(wid)
    return wid


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1600x1000")
    ap.add_argument("--wm", help="run under this window manager (openbox)")
    args = ap.parse_args()
    sw, sh = map(int, args.screen.split("x"))
    with h.XServer(sw, sh, args.wm) as xs:
        log("Xvfb %dx%d on %s, %s" % (sw, sh, xs.display, args.wm or "no window manager"))
        s = Session(xs, args.program, "C.UTF-8")
        try:
            s.start()
            s.check_windows()
            wid = open_window(s)
            # The main window made room for the plot: narrower, the same world edges.
            width = xs.client_rect(s.main)[2]
            check(width < s.area1[0], "the main window did not make room (%d px wide)" % width)
            s.view = h.WorldView(s.origin1, (width, s.area1[1]), *START_VIEW)
            rect = xs.client_rect(wid)
            log("ok   %s window %dx%d at (%d,%d)" % (TITLE, rect[2], rect[3], rect[0], rect[1]))
            before_x, before_n = mark_centre(xs.stable_shot(), rect)
            check(before_n >= 8, "no purple mark of the figure in the plot (%d pixels)" % before_n)

            # The figure from -40 mm to -30 mm: from -25 D to -33 D, further right in the plot.
            start, end = (-40.0, 0.0), (-30.0, 0.0)
            s.x.focus(s.main)
            steps = 8
            pts = [s.view.to_screen(start[0] + (end[0] - start[0]) * k / steps, 0.0) for k in range(steps + 1)]
            s.x.drag([(p[0] + 0.5, p[1] + 0.5) for p in pts])
            img = xs.stable_shot()
            after_x, after_n = mark_centre(img, rect)
            check(after_n >= 8, "the figure's mark vanished after the drag")
            check(after_x > before_x + 20, "the mark did not follow the figure: x %.0f -> %.0f" % (before_x, after_x))
            check(active_window(xs) == s.main, "the keyboard focus left the main window during the drag")
            log("ok   the mark followed the drag (x %.0f -> %.0f px), the main window kept the focus"
                % (before_x, after_x))

            xs.close_request(wid)
            xs.wait_window_gone(TITLE)
            check(s.prog.alive(), "ocul ended when the %s window closed\n%s" % (TITLE, s.prog.stderr_text()))
            wid = open_window(s)
            again_x, again_n = mark_centre(xs.stable_shot(), xs.client_rect(wid))
            check(again_n >= 8 and abs(again_x - after_x) < 3,
                  "reopened, the mark is not where the figure is (x %s, %d px)" % (again_x, again_n))
            log("ok   closed and opened again")
            log("ok   File, Exit: status 0 after %.2f s" % s.exit_by_menu())
        finally:
            if hasattr(s, "prog"):
                s.prog.kill()
    return 0


if __name__ == "__main__":
    h.run_main(main)
