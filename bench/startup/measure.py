#!/usr/bin/env python3
"""Start-up time, peak memory and idle CPU of ocul, side by side with a bare Qt window.

    /usr/bin/python3 bench/startup/measure.py --ocul build/shell/ocul \
        --reference build/bench/startup/ocul_reference_window [--runs 5] [--screen 1024x768] \
        [--compare OTHER_OCUL]

Three programs run in turn under one Xvfb (no window manager, 24 bit, 96 dpi) in the same
clean environment: ocul, the bare window, and the bare window writing one line of text
(which shows what loading fontconfig and a font costs any Qt window with text). Per run:
- painted: time from just before the process is started until the last change of the
  screen before 0.5 s without any (the X DAMAGE extension reports every change as an
  event, so watching does not slow the X server down); a grab of the screen then must show
  the finished picture (ocul: the eye and the yellow numeric window; reference: its window
  filled), otherwise the wait goes on.
- CPU until painted: the CPU time of all the process's threads (schedstat) once the
  screen has been quiet for 0.5 s.
- peak memory: VmHWM of the process (/proc/PID/status), read after the idle period.
- idle CPU: utime + stime (/proc/PID/stat) used over 10 s with no input, right after the
  quiet 0.5 s.
The medians go into a Markdown table, with ocul / reference ratios (goal <= 1.3 for the
start-up time and the memory, 0.0 % idle CPU). --compare runs a second build of ocul (built
with other flags, say) in the same rotation and adds its medians and the ratio of the two.
"""
import argparse
import array
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import harness as h  # noqa: E402

from Xlib import X, display as xdisplay  # noqa: E402
from Xlib.ext import damage  # noqa: E402

CLK_TCK = os.sysconf("SC_CLK_TCK")


def rgbx(c):
    return (c[0] << 16) | (c[1] << 8) | c[2]


class Grabber:
    def __init__(self, disp):
        self.d = xdisplay.Display(disp)
        self.root = self.d.screen().root
        g = self.root.get_geometry()
        self.w, self.h = g.width, g.height

    def grab(self):
        img = self.root.get_image(0, 0, self.w, self.h, X.ZPixmap, 0xFFFFFFFF)
        px = array.array("I")
        px.frombytes(img.data)
        return px

    def close(self):
        self.d.close()


def colour_present(px, c):
    v = rgbx(c)
    return v in px or (v | 0xFF000000) in px


def colour_count(px, c):
    v = rgbx(c)
    return px.count(v) + px.count(v | 0xFF000000)


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])   # utime, stime


def cpu_ns_all_threads(pid):
    """CPU time of every thread of the process so far, in ns (schedstat's first field)."""
    total = 0
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def vm_hwm_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_run(xs, exe, args, painted_when, close, idle_s, quiet_s=0.5):
    """Starts exe and follows the screen's damage (every change to the framebuffer is
    reported as an event, so watching costs the X server nothing): the picture counts as
    painted at the last change before quiet_s without any, once it passes painted_when."""
    d = xdisplay.Display(xs.display)
    grab = Grabber(xs.display)
    try:
        d.damage_query_version()   # the extension answers nothing before this
        dmg = d.screen().root.damage_create(damage.DamageReportRawRectangles)
        d.sync()
        while d.pending_events():   # what creating the damage object reported
            d.next_event()
        t0 = time.monotonic()
        proc = subprocess.Popen([os.path.abspath(exe), *args], env=xs.env(extra=h.sanitizer_env()),
                                cwd=xs.tmp, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        last = None
        deadline = t0 + 60
        while True:
            now = time.monotonic()
            if now > deadline or proc.poll() is not None:
                proc.kill()
                raise h.Failure("%s: no finished picture (status %s)" % (exe, proc.poll()))
            ready, _, _ = select.select([d.fileno()], [], [], 0.02)
            got = False
            while d.pending_events():
                d.next_event()
                got = True
            if got:
                last = time.monotonic()
                continue
            if last is not None and time.monotonic() - last >= quiet_s:
                if painted_when(grab.grab()):
                    painted = last - t0
                    break
                last = None   # not the final picture yet: wait for the next change
        start_cpu = cpu_ns_all_threads(proc.pid) / 1e6
        d.damage_destroy(dmg)
        d.sync()
        c0 = cpu_ticks(proc.pid)
        time.sleep(idle_s)
        c1 = cpu_ticks(proc.pid)
        idle_pct = 100.0 * (c1 - c0) / CLK_TCK / idle_s
        hwm = vm_hwm_kib(proc.pid)
        close(proc)
        try:
            status = proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            raise h.Failure("%s did not end after the close request" % exe)
        return {"painted_s": painted, "hwm_kib": hwm, "idle_pct": idle_pct, "status": status,
                "start_cpu_ms": start_cpu}
    finally:
        grab.close()
        d.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--ocul", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--screen", default="1024x768")
    ap.add_argument("--idle", type=float, default=10.0)
    ap.add_argument("--compare", help="a second build of ocul, run in the same rotation")
    a = ap.parse_args()
    sw, sh = map(int, a.screen.split("x"))
    W, H = int(sw * 0.9), int(sh * 0.666666667)

    with h.XServer(sw, sh) as xs:
        def ocul_painted(px):
            return colour_present(px, h.EYE) and colour_present(px, h.NUMERIC_BACK)

        def ref_painted(px):
            # The whole window in its colour, but for the one line of text of --text.
            return colour_count(px, h.AIR) >= 0.98 * W * H

        def close_titled(title):
            def close(proc):
                wins = xs.find_windows(title)
                if not wins:
                    proc.kill()
                    raise h.Failure("no window %r to close" % title)
                xs.close_request(wins[0])
            return close

        programs = [
            ("reference", a.reference, ["--stay"], ref_painted, close_titled("OCUL reference window")),
            ("reference+text", a.reference, ["--stay", "--text"], ref_painted,
             close_titled("OCUL reference window")),
            ("ocul", a.ocul, [], ocul_painted, close_titled(h.MAIN_TITLE)),
        ]
        if a.compare:
            programs.append(("compared ocul", a.compare, [], ocul_painted, close_titled(h.MAIN_TITLE)))
        res = {p[0]: [] for p in programs}
        for i in range(a.runs):
            # Rotate the order so that no program always runs first or on a warm cache.
            k = i % len(programs)
            for name, exe, args, painted, close in programs[k:] + programs[:k]:
                r = one_run(xs, exe, args, painted, close, a.idle)
                res[name].append(r)
                print("run %d %-14s painted %.3f s  CPU to start %.0f ms  VmHWM %.1f MiB  "
                      "idle CPU %.2f %%  status %d"
                      % (i + 1, name, r["painted_s"], r["start_cpu_ms"], r["hwm_kib"] / 1024,
                         r["idle_pct"], r["status"]), flush=True)

        # The reference in its plain form: paint once and quit, under GNU time.
        ref_exit = ref_maxrss = None
        if os.path.exists("/usr/bin/time"):
            out = os.path.join(xs.tmp, "gnu-time.txt")
            t0 = time.monotonic()
            subprocess.run(["/usr/bin/time", "-v", "-o", out, os.path.abspath(a.reference)],
                           env=xs.env(), cwd=xs.tmp, timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            ref_exit = time.monotonic() - t0
            for line in open(out):
                if "Maximum resident set size" in line:
                    ref_maxrss = int(line.split(":")[1])

    fields = ("painted_s", "hwm_kib", "idle_pct", "start_cpu_ms")
    med = {k: {f: statistics.median(r[f] for r in v) for f in fields} for k, v in res.items()}
    o, r, t = med["ocul"], med["reference"], med["reference+text"]
    print()
    print("Screen %s under Xvfb, no window manager; medians of %d runs each, idle over %.0f s."
          % (a.screen, a.runs, a.idle))
    print()
    print("| figure | ocul | bare Qt window | ratio (goal) | bare window + one line of text | ratio |")
    print("|---|---|---|---|---|---|")
    print("| start to both windows painted | %.0f ms | %.0f ms | %.2f (<= 1.3) | %.0f ms | %.2f |"
          % (o["painted_s"] * 1e3, r["painted_s"] * 1e3, o["painted_s"] / r["painted_s"],
             t["painted_s"] * 1e3, o["painted_s"] / t["painted_s"]))
    print("| CPU used until painted (all threads) | %.0f ms | %.0f ms | %.2f | %.0f ms | %.2f |"
          % (o["start_cpu_ms"], r["start_cpu_ms"], o["start_cpu_ms"] / r["start_cpu_ms"],
             t["start_cpu_ms"], o["start_cpu_ms"] / t["start_cpu_ms"]))
    print("| peak memory (VmHWM) | %.1f MiB | %.1f MiB | %.2f (<= 1.3) | %.1f MiB | %.2f |"
          % (o["hwm_kib"] / 1024, r["hwm_kib"] / 1024, o["hwm_kib"] / r["hwm_kib"],
             t["hwm_kib"] / 1024, o["hwm_kib"] / t["hwm_kib"]))
    print("| CPU while idle, %.0f s | %.2f %% | %.2f %% | (0.0 %%) | %.2f %% | |"
          % (a.idle, o["idle_pct"], r["idle_pct"], t["idle_pct"]))
    if a.compare:
        c = med["compared ocul"]
        print()
        print("| figure | ocul (%s) | compared (%s) | ratio |" % (a.ocul, a.compare))
        print("|---|---|---|---|")
        print("| start to both windows painted | %.1f ms | %.1f ms | %.3f |"
              % (o["painted_s"] * 1e3, c["painted_s"] * 1e3, o["painted_s"] / c["painted_s"]))
        print("| CPU used until painted (all threads) | %.1f ms | %.1f ms | %.3f |"
              % (o["start_cpu_ms"], c["start_cpu_ms"], o["start_cpu_ms"] / c["start_cpu_ms"]))
        print("| peak memory (VmHWM) | %.1f MiB | %.1f MiB | %.3f |"
              % (o["hwm_kib"] / 1024, c["hwm_kib"] / 1024, o["hwm_kib"] / c["hwm_kib"]))
    if ref_maxrss is not None:
        print()
        print("The bare window painting once and quitting, under GNU time: %.0f ms from start "
              "to exit, maximum resident set size %.1f MiB." % (ref_exit * 1000, ref_maxrss / 1024))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except h.Failure as e:
        print("FAIL: %s" % e, flush=True)
        sys.exit(1)
