"""What a start maps: the real program on its own Xvfb shows its two windows without the
analysis windows' library and the libraries only they need (QCustomPlot, Qt SVG, FFTW), and
without an image format plugin or the SVG icon engine once its icon is set; the first
analysis window opened from the Explore menu loads them, and the program goes on and ends
as usual. Read from /proc/PID/maps.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402

# The analysis windows' library and what it alone needs.
EXPLORE_ONLY = ("ocul_explore.so", "libQCustomPlotQt6", "libQt6Svg", "libfftw3f")
# Nothing of the start needs these (the icon is made from pictures by Qt's own PNG reader).
NEVER_AT_START = ("/imageformats/", "/iconengines/")
ICON_SET_S = 3.0  # the icon is set once the windows are up


def mapped(pid):
    with open("/proc/%d/maps" % pid) as f:
        return {line.split()[-1] for line in f if "/" in line}


def having(files, parts):
    return sorted({part for part in parts for path in files if part in path})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    args = ap.parse_args()
    with h.XServer(1024, 768) as x:
        program = h.Program(x, args.program)
        try:
            main_win = x.wait_window(h.MAIN_TITLE, program=program)
            x.wait_window(h.NUMERIC_TITLE, program=program)
            time.sleep(ICON_SET_S)
            h.check(program.alive(), "the program ended after its start")
            at_start = mapped(program.proc.pid)
            h.check(not having(at_start, EXPLORE_ONLY), "mapped at start: %s" % having(at_start, EXPLORE_ONLY))
            h.check(not having(at_start, NEVER_AT_START), "mapped at start: %s" % having(at_start, NEVER_AT_START))
            x.focus(main_win)
            x.keys("alt+e", "k")
            x.wait_window("Keys", timeout=20, program=program)
            opened = mapped(program.proc.pid)
            h.check(having(opened, ("ocul_explore.so",)), "the Keys window is open without the windows' library")
            h.log("mapped at start: %d files; with the Keys window: %d" % (len(at_start), len(opened)))
            x.focus(main_win)
            x.keys("alt+f", "x")
            program.expect_exit("File > Exit with the Keys window open")
        finally:
            program.kill()
    print("OK: the start maps no analysis window library; the Explore menu loads it")
    return 0


if __name__ == "__main__":
    h.run_main(main)
