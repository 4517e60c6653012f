#!/usr/bin/env python3
"""The real ocul started where no display can be opened: DISPLAY unset, naming a display
no X server runs on, and not a display name at all. Each run must end at once with exit
status 1 and one line on standard error that says the display could not be opened and
names it (or says that DISPLAY is not set); nothing on standard output.

    no_display.py --program PATH
"""
import argparse
import os
import subprocess
import sys
import tempfile

from harness import Failure, run_main, check, log, sanitizer_env

LIMIT_S = 10.0


def free_display():
    """A display number with no X server: neither its lock file nor its socket exists."""
    for n in range(7391, 7491):
        if not os.path.exists("/tmp/.X%d-lock" % n) and \
                not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return ":%d" % n
    raise Failure("no free display number between :7391 and :7490")


def run(exe, display):
    with tempfile.TemporaryDirectory(prefix="ocul-nodisplay-") as tmp:
        runtime = os.path.join(tmp, "xdg")
        os.mkdir(runtime, 0o700)
        env = {"HOME": tmp, "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8",
               "PATH": os.environ.get("PATH", "/usr/bin:/bin"), **sanitizer_env()}
        if display is not None:
            env["DISPLAY"] = display
        try:
            res = subprocess.run([os.path.abspath(exe)], env=env, cwd=tmp, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=LIMIT_S)
        except subprocess.TimeoutExpired:
            raise Failure("DISPLAY=%r: ocul still running %.0f s later" % (display, LIMIT_S))
        return res.returncode, res.stdout, res.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    args = ap.parse_args()
    cases = [("DISPLAY unset", None, "DISPLAY is not set"),
             ("no X server there", free_display(), None),
             ("not a display name", "no display here", None)]
    for what, display, says in cases:
        status, out, err = run(args.program, display)
        lines = err.splitlines()
        log("%-20s status %d, standard error %r" % (what, status, err))
        check(status == 1, "%s: exit status %d, expected 1\n%s" % (what, status, err))
        check(out == "", "%s: wrote to standard output: %r" % (what, out))
        check(len(lines) == 1 and err.endswith("\n"),
              "%s: %d lines on standard error, expected one:\n%s" % (what, len(lines), err))
        line = lines[0]
        check("display" in line.lower() and "open" in line.lower(),
              "%s: %r does not say that the display could not be opened" % (what, line))
        name = says if says is not None else '"%s"' % display
        check(name in line, "%s: %r does not name %s" % (what, line, name))
    return 0


if __name__ == "__main__":
    run_main(main)
