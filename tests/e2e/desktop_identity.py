"""The program's windows as a desktop sees them: WM_CLASS names the program as the desktop
entry's StartupWMClass does, and both windows and the setup dialog carry the program's
icon (_NET_WM_ICON), so that taskbars show it and match the windows to the menu entry.
Read with xprop (Debian x11-utils) from the real program on its own Xvfb.
"""
import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "install"))
import harness as h  # noqa: E402
import installed_layout as layout  # noqa: E402

ICON_WAIT_S = 10.0  # the icon is set once the windows are up


def xprop(x, wid, prop):
    res = subprocess.run(["xprop", "-id", str(wid), prop], env=x.tool_env(),
                         capture_output=True, text=True, timeout=30)
    h.check(res.returncode == 0, "xprop %s failed: %s" % (prop, res.stderr.strip()))
    return res.stdout


def wm_class(x, wid):
    out = xprop(x, wid, "WM_CLASS")
    m = re.match(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', out)
    h.check(m is not None, "no WM_CLASS on window %#x: %r" % (wid, out))
    return m.group(1), m.group(2)


def icon_sizes(x, wid):
    """The sizes of the icons in _NET_WM_ICON, as xprop lists them ("Icon (48 x 48):")."""
    out = xprop(x, wid, "_NET_WM_ICON")
    return [(int(a), int(b)) for a, b in re.findall(r"Icon \((\d+) x (\d+)\)", out)]


def wait_icon(x, wid, what):
    deadline = time.monotonic() + ICON_WAIT_S
    while True:
        sizes = icon_sizes(x, wid)
        if sizes or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    h.check(sizes, "%s has no _NET_WM_ICON within %.0f s" % (what, ICON_WAIT_S))
    h.check(all(w > 0 and w == hh for w, hh in sizes), "%s: icon sizes %s" % (what, sizes))
    return sizes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    args = ap.parse_args()
    h.need_tools("xprop")
    with h.XServer(1024, 768) as x:
        program = h.Program(x, args.program)
        try:
            main_win = x.wait_window(h.MAIN_TITLE, program=program)
            numeric = x.wait_window(h.NUMERIC_TITLE, program=program)
            for wid, what in ((main_win, "the main window"), (numeric, "the numeric window")):
                cls = wm_class(x, wid)
                h.check(cls == layout.WM_CLASS, "%s: WM_CLASS %s, expected %s" % (what, cls, layout.WM_CLASS))
                h.log("%s: WM_CLASS %s, icons %s" % (what, cls, wait_icon(x, wid, what)))
            # A dialog opened later has the icon at once.
            x.focus(main_win)
            x.keys("alt+f", "s")
            dialog = x.wait_window("Info Box", timeout=10, program=program)
            h.check(wm_class(x, dialog) == layout.WM_CLASS, "the setup dialog's WM_CLASS differs")
            h.log("setup dialog: icons %s" % (wait_icon(x, dialog, "the setup dialog"),))
            x.focus(dialog)
            x.keys("Escape")
            x.wait_window_gone("Info Box")
            x.focus(main_win)
            x.keys("alt+f", "x")
            program.expect_exit("File > Exit")
        finally:
            program.kill()
    h.log("OK: WM_CLASS and window icons")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except h.Failure as failure:
        print("FAILED: %s" % failure, flush=True)
        sys.exit(1)
