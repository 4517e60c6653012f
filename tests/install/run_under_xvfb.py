#!/usr/bin/env python3
"""Runs an installed OCUL once on a private Xvfb server, as a user would: waits for the
main window and the numeric window to appear, opens the Keys window from the Explore menu (the
analysis windows come from a library of their own, which the program loads from the installed
tree only then), chooses File > Exit with the keyboard and expects the program to end with
exit status 0 within a few seconds.

usage: run_under_xvfb.py PROGRAM [XVFB [XDOTOOL]]

No window manager runs, so nothing has the focus at start: the main window is given the
keyboard focus before the keys are sent.
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Eye Simulation"
NUMERIC_TITLE = "Numeric Output - measures in [mm] or [mm2]"
KEYS_TITLE = "Keys"
START_TIMEOUT = 30.0    # seconds until both windows are shown
MENU_TIMEOUT = 10.0     # seconds until the File menu pops up
EXIT_TIMEOUT = 15.0     # seconds until the program has ended after Exit


def exact_title(title):
    return "^" + re.escape(title) + "$"


class Display:
    """A private Xvfb server on a display number it picks itself."""

    def __init__(self, xvfb):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            [xvfb, "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-dpi", "96",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_fd], [], [], 0.5)
            if ready:
                chunk = os.read(read_fd, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_fd)
        if not number.strip().isdigit():
            self.stop()
            raise RuntimeError("Xvfb did not report a display number")
        self.name = ":" + number.strip().decode()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Xdotool:
    def __init__(self, xdotool, env):
        self.xdotool, self.env = xdotool, env

    def __call__(self, *args, timeout=10):
        result = subprocess.run([self.xdotool, *args], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, timeout=timeout)
        return result.returncode, result.stdout.split()

    def visible_windows(self, name_pattern):
        _code, ids = self("search", "--onlyvisible", "--name", name_pattern)
        return ids


def wait_for(condition, timeout, program):
    """Polls condition() until it returns something true, the timeout passes or the
    program ends; returns the last result."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() >= deadline or program.poll() is not None:
            return result
        time.sleep(0.2)


def drive(program_path, display, xdotool_path, home, problems):
    env = {"DISPLAY": display.name, "HOME": home, "XDG_RUNTIME_DIR": os.path.join(home, "run"),
           "PATH": "/usr/local/bin:/usr/bin:/bin", "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    xdo = Xdotool(xdotool_path, env)
    log = open(os.path.join(home, "program.log"), "w+b")
    program = subprocess.Popen([program_path], env=env, cwd=home, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        main = wait_for(lambda: xdo.visible_windows(exact_title(MAIN_TITLE)), START_TIMEOUT,
                        program)
        numeric = wait_for(lambda: xdo.visible_windows(exact_title(NUMERIC_TITLE)),
                           START_TIMEOUT, program)
        if not main:
            problems.append(f'no visible window "{MAIN_TITLE}" appeared')
        if not numeric:
            problems.append(f'no visible window "{NUMERIC_TITLE}" appeared')
        if program.poll() is not None:
            problems.append(f"the program ended with status {program.returncode} "
                            "before it showed both windows")
        if not (main and numeric):
            return program

        # Explore > Keys: the first analysis window loads the windows' library.
        before = set(xdo.visible_windows(""))
        xdo("windowfocus", "--sync", main[0])
        xdo("key", "--clearmodifiers", "alt+e")
        if not wait_for(lambda: set(xdo.visible_windows("")) - before, MENU_TIMEOUT, program):
            problems.append("Alt+E opened no menu")
            return program
        xdo("key", "--clearmodifiers", "k")
        if not wait_for(lambda: xdo.visible_windows(exact_title(KEYS_TITLE)), START_TIMEOUT, program):
            problems.append(f'Explore > Keys showed no window "{KEYS_TITLE}"')
            return program

        # Every visible window before the menu opens; the File menu is a new one.
        before = set(xdo.visible_windows(""))
        xdo("windowfocus", "--sync", main[0])
        xdo("key", "--clearmodifiers", "alt+f")
        popup = wait_for(lambda: set(xdo.visible_windows("")) - before, MENU_TIMEOUT, program)
        if not popup:
            problems.append("Alt+F opened no menu")
            return program
        xdo("key", "--clearmodifiers", "x")
        try:
            program.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            problems.append(f"the program still runs {EXIT_TIMEOUT:.0f} s after File > Exit")
            return program
        if program.returncode != 0:
            problems.append(f"the program ended with status {program.returncode}, expected 0")
        return program
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        log.seek(0)
        output = log.read().decode(errors="replace")
        log.close()
        if output.strip():
            print("program output:\n" + output)


def main():
    if not 2 <= len(sys.argv) <= 4:
        print(__doc__)
        return 2
    program_path = os.path.abspath(sys.argv[1])
    xvfb = sys.argv[2] if len(sys.argv) > 2 else shutil.which("Xvfb")
    xdotool = sys.argv[3] if len(sys.argv) > 3 else shutil.which("xdotool")
    if not (xvfb and xdotool):
        print("FAILED: Xvfb and xdotool are needed (Debian packages xvfb, xdotool)")
        return 1
    problems = []
    display = Display(xvfb)
    try:
        with tempfile.TemporaryDirectory(prefix="ocul-xvfb-home-") as home:
            drive(program_path, display, xdotool, home, problems)
    finally:
        display.stop()
    if problems:
        print(f"FAILED: {program_path} under Xvfb")
        for problem in problems:
            print("  - " + problem)
        return 1
    print(f"OK: {program_path} showed both windows and the Keys window, and ended with status 0 after File > Exit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
