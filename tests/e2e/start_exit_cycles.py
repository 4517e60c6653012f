#!/usr/bin/env python3
"""Starts and ends the real ocul many times under one Xvfb; every run must end by itself
with exit status 0 within the exit limit. The three ways out take turns: File, Exit by
keyboard; a close request to the main window; a close request to the numeric window.

    start_exit_cycles.py --program PATH [--cycles 100] [--screen 1024x768]
"""
import argparse
import statistics
import sys
import time

import harness as h
from harness import Failure, check, log

WAYS = ("File, Exit", "closing the main window", "closing the numeric window")


def one_cycle(xs, exe, way):
    prog = h.Program(xs, exe)
    try:
        main = xs.wait_window(h.MAIN_TITLE, program=prog)
        num = xs.wait_window(h.NUMERIC_TITLE, program=prog)
        up = time.monotonic() - prog.started
        if way == 0:
            xs.focus(main)
            xs.keys("alt+f", "x")
        else:
            xs.close_request(main if way == 1 else num)
        took = prog.expect_exit(WAYS[way])
        check(not xs.find_windows(h.MAIN_TITLE) and not xs.find_windows(h.NUMERIC_TITLE),
              "%s: a window of ocul stayed on the screen" % WAYS[way])
        return up, took
    finally:
        prog.kill()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--cycles", type=int, default=100)
    ap.add_argument("--screen", default="1024x768")
    args = ap.parse_args()
    sw, sh = map(int, args.screen.split("x"))
    ups, exits = [], {w: [] for w in range(3)}
    with h.XServer(sw, sh) as xs:
        log("Xvfb %dx%d on %s, %d cycles" % (sw, sh, xs.display, args.cycles))
        for i in range(args.cycles):
            way = i % 3
            try:
                up, took = one_cycle(xs, args.program, way)
            except Failure as e:
                raise Failure("cycle %d of %d (%s): %s" % (i + 1, args.cycles, WAYS[way], e))
            ups.append(up)
            exits[way].append(took)
    log("all %d runs ended with status 0" % args.cycles)
    log("windows visible after: median %.3f s, max %.3f s" % (statistics.median(ups), max(ups)))
    for w in range(3):
        if exits[w]:
            log("%-28s median %.3f s, max %.3f s (%d runs)"
                % (WAYS[w] + ":", statistics.median(exits[w]), max(exits[w]), len(exits[w])))
    return 0


if __name__ == "__main__":
    h.run_main(main)
