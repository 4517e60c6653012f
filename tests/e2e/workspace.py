#!/usr/bin/env python3
"""The workspace of the real ocul under Xvfb and openbox: the eye stays in view beside every
analysis window.

    workspace.py --program PATH --screen 1366x768 --wm openbox [--shots DIR] [--min-eye 0.9]

At start the keyboard focus is in the main window: Alt+E and the items' letters open the
Refraction, Defocus Curve, What the Eye Sees and Contrast windows, the exercise and the Keys
window with no click. Then every analysis window's frame lies on the screen, no two overlap, and of the eye's pixels
(its magenta and the lens's cyan in the main window) the share shown while they are open,
counted again with the windows moved off the screen, is at least --min-eye. After a glasses
choice the exercise's window is still above the main window, and no window grew past the
screen or over another. A window closed and opened again
comes back where it was, and when the last one closes the main window has its start size back.
"""
import argparse
import os
import subprocess
import time

import harness as h
from harness import EYE, LENS, Failure, check, log
from user_session import Session

TITLES = ("Refraction", "Defocus Curve", "What the Eye Sees", "Contrast and Acuity (MTF)", "Find the Prescription",
          "Keys")
# Explore's mnemonics: Refraction, Defocus Curve, What the Eye Sees, Contrast, the exercise, Keys.
KEYS = ("r", "u", "w", "y", "x", "k")
# The analyses opened before the exercise and the keys.
ANALYSES = 4


def active_window(xs):
    return int(xs.xdotool("getactivewindow").split()[0])


def stacking(xs):
    """The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING)."""
    from Xlib import X, display as xdisplay
    d = xdisplay.Display(xs.display)
    try:
        prop = d.screen().root.get_full_property(d.intern_atom("_NET_CLIENT_LIST_STACKING"), X.AnyPropertyType)
        return [int(w) for w in prop.value] if prop is not None else []
    finally:
        d.close()


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def eye_pixels(img, rect):
    x0, y0, w, hgt = rect
    return img.count(EYE, x0, y0, x0 + w, y0 + hgt) + img.count(LENS, x0, y0, x0 + w, y0 + hgt)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1366x768")
    ap.add_argument("--wm", default="openbox")
    ap.add_argument("--shots", help="save the screenshots into this folder")
    ap.add_argument("--min-eye", type=float, default=0.9,
                    help="the share of the eye's pixels that must stay uncovered")
    args = ap.parse_args()
    sw, sh = map(int, args.screen.split("x"))
    with h.XServer(sw, sh, args.wm) as xs:
        log("Xvfb %dx%d on %s, %s" % (sw, sh, xs.display, args.wm))
        with Session(xs, args.program, "C.UTF-8") as s:
            def save(img, name):
                if args.shots:
                    os.makedirs(args.shots, exist_ok=True)
                    img.save_ppm(os.path.join(args.shots, "%s-%s.ppm" % (args.screen, name)))

            s.start()
            s.check_windows()
            start_main = xs.client_rect(s.main)
            save(s.shot, "start")
            check(active_window(xs) == s.main, "at start the keyboard focus is in window %#x, not the main "
                  "window %#x" % (active_window(xs), s.main))
            log("ok   the keyboard focus is in the main window at start")

            wids = {}

            def open_window(title, key):
                xs.focus(s.main)
                xs.keys("alt+e", key)
                wids[title] = xs.wait_window(title, timeout=10, program=s.prog)
                xs.wait_framed(wids[title])

            def check_frames(name):
                time.sleep(0.5)
                img = xs.stable_shot()
                save(img, name)
                frames = {t: xs.frame_rect(w) for t, w in wids.items()}
                for t, (x, y, w, hgt) in frames.items():
                    log("     %-22s frame %4dx%-4d at (%d,%d)" % (t, w, hgt, x, y))
                    check(x >= 0 and y >= 0 and x + w <= sw and y + hgt <= sh,
                          "the %s window's frame %s is not wholly on the %dx%d screen" % (t, (x, y, w, hgt), sw, sh))
                titles = list(frames)
                for i, a in enumerate(titles):
                    for b in titles[i + 1:]:
                        check(not overlap(frames[a], frames[b]), "the %s and %s windows overlap: %s, %s"
                              % (a, b, frames[a], frames[b]))
                log("ok   %d analysis windows on the screen, none over another" % len(frames))
                return img, frames

            # The first window by the keys alone: the focus is in the main window.
            xs.keys("alt+e", KEYS[0])
            wids[TITLES[0]] = xs.wait_window(TITLES[0], timeout=10, program=s.prog)
            xs.wait_framed(wids[TITLES[0]])
            for title, key in zip(TITLES[1:ANALYSES], KEYS[1:ANALYSES]):
                open_window(title, key)
            img, frames = check_frames("analyses-open")

            # The eye's pixels with the windows open, and with them moved off the screen.
            main_rect = xs.frame_rect(s.main)
            shown = eye_pixels(img, main_rect)
            own = {t: xs.client_rect(w) for t, w in wids.items()}
            for w in wids.values():
                xs.xdotool("windowmove", "--sync", w, sw + 50, 0, check_status=False)
            time.sleep(0.5)
            bare = xs.stable_shot()
            save(bare, "moved-away")
            all_eye = eye_pixels(bare, main_rect)
            check(all_eye > 1000, "only %d pixels of the eye in the main window" % all_eye)
            share = shown / all_eye
            log("     the eye's pixels uncovered: %d of %d (%.1f %%)" % (shown, all_eye, 100 * share))
            check(share >= args.min_eye, "only %.1f %% of the eye is in view with the analysis windows open"
                  % (100 * share))
            log("ok   %.1f %% of the eye in view with the analysis windows open" % (100 * share))
            for t, w in wids.items():
                xs.xdotool("windowmove", "--sync", w, own[t][0], own[t][1], check_status=False)
                xs.wait_framed(w)

            for title, key in zip(TITLES[ANALYSES:], KEYS[ANALYSES:]):
                open_window(title, key)
            check_frames("exercise-open")

            # A glasses choice from the main window's menu: the exercise stays above it.
            xs.focus(s.main)
            xs.keys("alt+v", "Down", "Down", "Return")
            time.sleep(0.5)
            order = stacking(xs)
            ex = wids["Find the Prescription"]
            check(ex in order and s.main in order and order.index(ex) > order.index(s.main),
                  "after a glasses choice the exercise's window is below the main window (%s)" % order)
            log("ok   the exercise's window stays above the main window after a glasses choice")
            # Longer texts with the glasses on: no window grew past the screen or over another.
            check_frames("glasses-on")

            before = xs.frame_rect(wids["Refraction"])
            xs.close_request(wids["Refraction"])
            xs.wait_window_gone("Refraction")
            xs.focus(s.main)
            xs.keys("alt+e", "r")
            again = xs.wait_window("Refraction", timeout=10, program=s.prog)
            xs.wait_framed(again)
            after = xs.frame_rect(again)
            check(after == before, "the Refraction window came back at %s, not where it was %s" % (after, before))
            log("ok   closed and opened again, the Refraction window is where it was")

            # Every analysis window is open now; each is closed as a user closes it. (Skipping
            # one not yet mapped again would leave it open and the main window narrowed.)
            for t in TITLES:
                xs.close_request(xs.wait_window(t, timeout=10, program=s.prog))
                xs.wait_window_gone(t)
            deadline = time.monotonic() + 5
            while xs.client_rect(s.main) != start_main and time.monotonic() < deadline:
                time.sleep(0.1)
            check(xs.client_rect(s.main) == start_main, "with every analysis window closed the main window "
                  "is %s, not its start size %s" % (xs.client_rect(s.main), start_main))
            log("ok   the last window closed, the main window has its start size back")
            log("ok   File, Exit: status 0 after %.2f s" % s.exit_by_menu())
    return 0


if __name__ == "__main__":
    h.run_main(main)
