#!/usr/bin/env python3
"""What a screen reader hears from OCUL on a real desktop: the accessibility bus over X.

    screen_reader.py --program PATH [--screen 1024x768]

The test starts its own session bus and accessibility bus on its own X server, a listener in
a process of its own (atspi_listener.py, as a screen reader listens) and OCUL with Qt's
accessibility on. An AT-SPI client reads the numeric window's seven values as Text; the
client finds the menus' switches as check boxes and the glass in place (none) checked; the
listener must hear the new values after a key step, nothing while the figure is dragged and
the values once the drag ends, and the scene in words after F2. Then the exercise, driven by
the client's actions: the Refraction window's figures read "hidden" until Reveal and a figure
once revealed, the exercise's verdict and tries after Check. Qt's bridge must drop nothing
(it names what it drops on standard error).
"""
import argparse
import json
import os
import subprocess
import sys
import threading
import time

import harness as h
from harness import AIR, Failure, check, log

START_VIEW = (-52.0, 28.0, -20.2, 20.2)
NUMERIC = "Numeric output"
MAIN = "Eye cross-section"


class Buses:
    """A session bus and the accessibility bus of this test alone."""

    def __init__(self, xs):
        h.need_tools("dbus-daemon")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        check(os.access(launcher, os.X_OK), "no %s (at-spi2-core; scripts/test installs it)" % launcher)
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=xs.tool_env(), capture_output=True, text=True, timeout=20)
        check(out.returncode == 0, "dbus-daemon: %s" % out.stderr.strip())
        address, pid = out.stdout.split()[:2]
        self.session_pid = int(pid)
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address}
        self.log = open(os.path.join(xs.tmp, "atspi.log"), "w")
        self.launcher = subprocess.Popen([launcher, "--launch-immediately"], env={**xs.tool_env(), **self.env},
                                         stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                         start_new_session=True)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            res = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 env={**xs.tool_env(), **self.env}, capture_output=True, text=True, timeout=10)
            if res.returncode == 0 and "unix:" in res.stdout:
                return
            time.sleep(0.1)
        self.stop()
        raise Failure("the accessibility bus did not start (see %s)" % self.log.name)

    def stop(self):
        if self.launcher.poll() is None:
            # The launcher's bus and registry run in its session: end that group.
            os.killpg(self.launcher.pid, 15)
            self.launcher.wait(timeout=10)
        try:
            os.kill(self.session_pid, 15)
        except ProcessLookupError:
            pass
        self.log.close()


class Listener:
    """The listener process and the events it has printed so far."""

    def __init__(self, xs, env):
        self.events = []
        self.lock = threading.Lock()
        here = os.path.dirname(os.path.abspath(__file__))
        self.proc = subprocess.Popen([sys.executable, "-B", os.path.join(here, "atspi_listener.py")],
                                     env={**xs.tool_env(), **env}, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.ready = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        check(self.ready.wait(20), "the listener did not start")

    def _read(self):
        for line in self.proc.stdout:
            item = json.loads(line)
            if item.get("ready"):
                self.ready.set()
                continue
            with self.lock:
                self.events.append(item)

    def count(self):
        with self.lock:
            return len(self.events)

    def since(self, start, name):
        with self.lock:
            return [e for e in self.events[start:] if e["name"] == name]

    def wait_text(self, start, name, prefix, timeout=10.0, contains=""):
        """The first change of `name` after event `start` whose text starts with prefix (and
        holds `contains`)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for e in self.since(start, name):
                if (e["text"] or "").startswith(prefix) and contains in e["text"]:
                    return e
            time.sleep(0.05)
        raise Failure("no change of %r to %r…%r heard; heard: %s" % (name, prefix, contains,
                                                                    self.since(start, name)))

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def find_app(pyatspi, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "ocul":
                return app
        time.sleep(0.2)
    raise Failure("no application named ocul on the accessibility bus")


def find_named(node, name, depth=0):
    if node is None or depth > 12:
        return None
    if node.name == name:
        return node
    for child in node:
        found = find_named(child, name, depth + 1)
        if found is not None:
            return found
    return None


def find_node(node, name, role, timeout=10.0):
    """The first object of the name and role under node, waited for (a window being opened)."""
    def walk(n, depth):
        if n is None or depth > 14:
            return None
        if n.name == name and n.getRoleName() == role:
            return n
        for child in n:
            found = walk(child, depth + 1)
            if found is not None:
                return found
        return None
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = walk(node, 0)
        if found is not None:
            return found
        time.sleep(0.2)
    raise Failure("no %s named %r in the tree" % (role, name))


def act(node):
    """The object's first action (a menu item's or a button's press), as a screen reader does it."""
    node.queryAction().doAction(0)


def text(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        raise Failure("%r has no Text interface (interfaces: %s)" % (node.name, node.get_interfaces()))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1024x768")
    args = ap.parse_args()
    sw, sh = (int(v) for v in args.screen.split("x"))
    with h.XServer(sw, sh) as xs:
        buses = Buses(xs)
        listener = prog = None
        try:
            listener = Listener(xs, buses.env)
            # This process is the reading client: it needs the buses before pyatspi starts.
            os.environ.update({"DISPLAY": xs.display, **buses.env})
            import pyatspi
            prog = h.Program(xs, args.program, env={**buses.env, "QT_ACCESSIBILITY": "1",
                                                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
            main_win = xs.wait_window(h.MAIN_TITLE, program=prog)
            xs.wait_window(h.NUMERIC_TITLE, program=prog)
            app = find_app(pyatspi)
            numeric, area = find_named(app, NUMERIC), find_named(app, MAIN)
            check(numeric is not None and area is not None, "the drawing areas are not in the tree")
            values = text(numeric)
            log("numeric window reads:", values)
            check(values.startswith("x-coord: -40.0 mm; y-coord: 0.0 mm; area: 0.835 mm\u00b2"),
                  "numeric window's text: %r" % values)
            check(len(values.split("; ")) == 7, "seven values: %r" % values)
            check(text(area) == "Selected: nothing", "main area's text: %r" % text(area))
            # A switch of the menus is a check box; the glasses menus tell the glass on.
            switch = find_named(app, "Projector Mode")
            check(switch is not None and switch.getRoleName() == "check box",
                  "Projector Mode: %s" % (switch.getRoleName() if switch else None))
            no_glass = find_named(app, "No Glasses")
            check(no_glass is not None and no_glass.getRoleName() == "radio button"
                  and no_glass.getState().contains(pyatspi.STATE_CHECKED),
                  "No Glasses is not the checked choice at start")

            # A key step: heard at once.
            xs.focus(main_win)
            start = listener.count()
            xs.keys("1", "Right")
            heard = listener.wait_text(start, NUMERIC, "x-coord: -39.0 mm; y-coord: 0.0 mm")
            log("after a key step:", heard["text"])
            listener.wait_text(start, MAIN, "Selected: object point")
            xs.keys("Escape")

            # A drag: nothing while it runs, the values once it ends.
            img = xs.stable_shot()
            mx, my, mw, mh = xs.geometry(main_win)
            box = img.bbox(AIR, mx, my, mx + mw, my + mh)
            check(box is not None, "no drawing area on the screen")
            view = h.WorldView((box[0], box[1]), (int(sw * 0.9), int(sh * 0.666666667)), *START_VIEW)
            path = [view.to_screen(-39.0 + k, 0.4 * k) for k in range(0, 7)]
            time.sleep(0.5)
            start = listener.count()
            xs.move(*path[0])
            xs.xdotool("mousedown", "1")
            for p in path[1:]:
                time.sleep(0.2)
                xs.move(*p)
            time.sleep(1.0)
            during = listener.since(start, NUMERIC)
            check(not during, "heard during the drag: %s" % during)
            xs.xdotool("mouseup", "1")
            heard = listener.wait_text(start, NUMERIC, "x-coord: -3")
            log("after the drag:", heard["text"])
            check(not heard["text"].startswith("x-coord: -39.0 mm"), "the drag moved nothing: %r" % heard["text"])
            check(heard["text"] == text(numeric), "heard %r, reads %r" % (heard["text"], text(numeric)))

            # The scene in words on F2.
            start = listener.count()
            xs.keys("F2")
            heard = listener.wait_text(start, MAIN, "rays from the figure at ")
            log("F2:", heard["text"])
            check("the retina; blur area " in heard["text"] and heard["text"].endswith("; no glasses"),
                  "F2 says %r" % heard["text"])

            # The exercise, by the client's actions: the Refraction window first.
            act(find_node(app, "Refraction", "menu item"))
            refraction = find_node(app, "Refraction", "label")
            log("Refraction reads:", text(refraction)[:80], "…")
            check(text(refraction).startswith("Far point (relaxed lens), five rays: "), "Refraction: %r" % text(refraction))
            start = exercise_start = listener.count()
            act(find_node(app, "Exercise: Find the Prescription", "menu item"))
            heard = listener.wait_text(start, "Find the Prescription", "Exercise ", contains="Tries: 0.")
            log("exercise:", heard["text"])
            check(text(find_node(app, "Find the Prescription", "label")) == heard["text"], "the exercise reads otherwise")
            hidden = listener.wait_text(start, "Refraction", "The figures are hidden in the exercise.")
            check(text(refraction) == hidden["text"], "Refraction reads %r" % text(refraction))
            start = listener.count()
            act(find_node(app, "Check", "push button"))
            heard = listener.wait_text(start, "Find the Prescription", "Exercise ", contains="Tries: 1.")
            log("after Check:", heard["text"])
            # Without glasses the verdict is "no glasses yet", or "right" for an exercise eye the
            # chart at 6 m shows sharpest without any (the exercise's number is a new one each run).
            check(("No glasses yet: this eye needs some." in heard["text"] or
                   "Right: these are the best glasses of the menus for this eye." in heard["text"]),
                  "the verdict: %r" % heard["text"])
            check(text(find_node(app, "Find the Prescription", "label")) == heard["text"], "the verdict reads otherwise")
            leaked = [e for e in listener.since(exercise_start, "Refraction") if "Far point (relaxed lens)" in (e["text"] or "")]
            check(not leaked, "the hidden figures were told: %s" % leaked[:1])
            start = listener.count()
            act(find_node(app, "Reveal", "push button"))
            heard = listener.wait_text(start, "Refraction", "Far point (relaxed lens), five rays: ")
            log("after Reveal:", heard["text"][:160], "…")
            far = find_node(app, heard["text"].split("; ")[0], "label")
            check("hidden" not in far.name, "a figure's name: %r" % far.name)
            heard = listener.wait_text(start, "Find the Prescription", "Exercise ", contains="The eye's far point: ")
            log("the answer:", heard["text"])

            xs.close_request(main_win)
            prog.expect_exit("closed")
            dropped = [l for l in prog.stderr_text().splitlines() if "qt.accessibility" in l]
            check(not dropped, "Qt's bridge dropped events: %s" % dropped[:3])
            log("PASS")
            return 0
        finally:
            if prog is not None:
                prog.kill()
            if listener is not None:
                listener.stop()
            buses.stop()


if __name__ == "__main__":
    h.run_main(main)
