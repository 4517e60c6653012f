#!/usr/bin/env python3
"""What a screen reader calls each control of the analysis windows, in English and in German.

    screen_reader_names.py --program PATH [--screen 1366x768]

Two runs of OCUL on the test's own X server and accessibility bus, one with --lang en and one
with --lang de, each with every analysis window and the exercise opened by the keys of the Explore menu. An
AT-SPI client walks every window's tree: every control (button, check box, choice, slider,
spin box, the plots) has a name, and in German no name that carries words is the English one
(the same control in the English run, found by its place in the tree).
"""
import argparse
import os
import re
import time

import harness as h
from harness import Failure, check, log
from screen_reader import Buses, find_app

CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "combo box", "slider",
                 "spin button", "image", "table"}
# A plot is a filler (a widget of its own kind) with a name; the window's other fillers hold
# the controls and are nameless in every language.
PLOT_ROLE = "filler"
# The analysis windows by their Explore menu letters and titles in each language.
WINDOWS = {
    "en": [("r", "Refraction"), ("u", "Defocus Curve"), ("w", "What the Eye Sees"),
           ("y", "Contrast and Acuity (MTF)"), ("k", "Keys"), ("x", "Find the Prescription")],
    "de": [("r", "Refraktion"), ("u", "Defokuskurve"), ("w", "Was das Auge sieht"),
           ("o", "Kontrast und Sehschärfe (MTF)"), ("k", "Tastenkürzel"), ("b", "Die Brille finden")],
}
TITLES = {"en": (h.MAIN_TITLE, h.NUMERIC_TITLE),
          "de": ("Augensimulation", "Zahlenausgabe - Maße in [mm] oder [mm2]")}


def controls(node, path=(), depth=0):
    """(path, role, name) of every control under node, the path its child indices."""
    if node is None or depth > 16:
        return []
    found = []
    if node.getRoleName() in CONTROL_ROLES or node.getRoleName() == PLOT_ROLE:
        found.append((path, node.getRoleName(), node.name or ""))
    for k, child in enumerate(node):
        found += controls(child, path + (k,), depth + 1)
    return found


def run(xs, buses, program, language, pyatspi):
    """{window title: [(path, role, name)]} of one run in a language."""
    main_title, numeric_title = TITLES[language]
    prog = h.Program(xs, program, args=("--lang", language),
                     env={**buses.env, "QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        main_win = xs.wait_window(main_title, program=prog)
        xs.wait_window(numeric_title, program=prog)
        for key, title in WINDOWS[language]:
            xs.focus(main_win)
            xs.keys("alt+e", key)
            xs.wait_window(title, timeout=10, program=prog)
        app = find_app(pyatspi)
        seen = {}
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and len(seen) < len(WINDOWS[language]):
            seen = {}
            for window in app:
                if window is not None and window.name in dict((t, k) for k, t in WINDOWS[language]):
                    seen[window.name] = controls(window)
            time.sleep(0.2)
        check(len(seen) == len(WINDOWS[language]), "%s: windows on the bus: %s" % (language, sorted(seen)))
        stderr = prog.stderr_text()
        check("no ValueInterface" not in stderr, "Qt's bridge dropped an event: %s" % stderr)
        return seen
    finally:
        prog.kill()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1366x768")
    args = ap.parse_args()
    sw, sh = (int(v) for v in args.screen.split("x"))
    with h.XServer(sw, sh) as xs:
        buses = Buses(xs)
        try:
            os.environ.update({"DISPLAY": xs.display, **buses.env})
            import pyatspi
            english = run(xs, buses, args.program, "en", pyatspi)
            german = run(xs, buses, args.program, "de", pyatspi)
        finally:
            buses.stop()
    words = re.compile(r"[A-Za-z]{3,}")
    checked = 0
    for (_, en_title), (_, de_title) in zip(WINDOWS["en"], WINDOWS["de"]):
        en = {path: (role, name) for path, role, name in english[en_title]}
        plots = 0
        for path, role, name in german[de_title]:
            where = "%s: %s %s" % (de_title, role, "/".join(map(str, path)))
            english_name = en.get(path, (None, None))[1]
            if role == PLOT_ROLE:
                if not english_name:
                    continue
                plots += 1
            check(name.strip() != "", "%s has no name" % where)
            check(not (english_name == name and words.search(name)),
                  "%s is called %r in German as in English" % (where, name))
            checked += 1
            log("     %-32s %-14s %r" % (de_title, role, name))
        if de_title in ("Defokuskurve", "Kontrast und Sehschärfe (MTF)"):
            check(plots == 1, "%s: %d plots" % (de_title, plots))
    check(checked >= 14, "only %d controls found" % checked)
    log("ok   %d controls of the analysis windows have German names of their own" % checked)
    return 0


if __name__ == "__main__":
    h.run_main(main)
