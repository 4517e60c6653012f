#!/usr/bin/env python3
"""Where the start-up's time and memory go: ocul beside the bare window with one line of text.

    sudo /usr/bin/python3 bench/startup/parts.py --ocul build/shell/ocul \
        --reference build/bench/startup/ocul_reference_window [--runs 9]

Needs perf (Debian linux-perf) with uprobes, so root. Both programs run in turn under one
Xvfb (the harness's, on a display it picks with -displayfd). Time: perf probes at the entry of
the program's and Qt's steps (main, QApplication's constructor and its return, the font
database's first filling, the two CPWindow constructors, the drawing of the eye, the main loop,
every QBackingStore::flush); each step's median time since exec, and the last flush, over the
runs. The probes slow every step a little, both programs alike. Memory: /proc/PID/smaps 2 s
after the start (icon set), resident kilobytes by mapping, the largest differences first.
The probes are removed at the end.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import harness as h  # noqa: E402

QT = "/lib/x86_64-linux-gnu"
GROUPS = ("oculstart", "qtstart")


def symbol(path, name, dynamic=False):
    out = subprocess.run(["nm"] + (["-D"] if dynamic else []) + [path], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] == "T" and parts[2].split("@")[0] == name:
            return "0x" + parts[0]
    raise h.Failure("no symbol %s in %s" % (name, path))


def add_probes(ocul):
    steps = [
        (ocul, "oculstart:main", "main", False),
        (ocul, "oculstart:gmain", "_Z5gmainv", False),
        (ocul, "oculstart:main_window", "_ZN8CPWindowC2EPKcP6CPMenu6CPSize10CPPosition", False),
        (ocul, "oculstart:numeric_window", "_ZN8CPWindowC2EPKc6CPSize10CPPosition", False),
        (ocul, "oculstart:after_windows", "_ZN4ocul17showExploreChecksEv", False),
        (ocul, "oculstart:draw_eye", "_ZN4ocul7drawEyeEv", False),
        (ocul, "oculstart:numbers_shown", "_ZN4ocul17initNumericAccessEv", False),
        (ocul, "oculstart:main_loop", "_ZN4ocul8mainLoopEv", False),
        (QT + "/libQt6Widgets.so.6", "qtstart:qapplication", "_ZN12QApplicationC1ERiPPci", True),
        (QT + "/libQt6Widgets.so.6", "qtstart:qapplication_done", "_ZN12QApplicationC1ERiPPci%return", True),
        (QT + "/libQt6Gui.so.6", "qtstart:font_database", "_ZN20QFontDatabasePrivate18ensureFontDatabaseEv", True),
        (QT + "/libQt6Gui.so.6", "qtstart:font_database_done",
         "_ZN20QFontDatabasePrivate18ensureFontDatabaseEv%return", True),
        (QT + "/libQt6Gui.so.6", "qtstart:flush", "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint", True),
    ]
    for path, event, name, dynamic in steps:
        ret = name.endswith("%return")
        address = symbol(path, name.replace("%return", ""), dynamic) + ("%return" if ret else "")
        subprocess.run(["perf", "probe", "-q", "-x", path, "-a", "%s=%s" % (event, address)], check=True)


def remove_probes():
    for group in GROUPS:
        subprocess.run(["perf", "probe", "-q", "-d", group + ":*"], capture_output=True)


def timeline(xs, exe, args):
    """ms since exec of each probe's first hit; the last flush before 0.6 s."""
    data = os.path.join(xs.tmp, "perf.data")
    subprocess.run(["perf", "record", "-q", "-o", data] + sum((["-e", g + ":*"] for g in GROUPS), [])
                   + ["-e", "sched:sched_process_exec", "--", "timeout", "-s", "KILL", "1.0", os.path.abspath(exe),
                      *args], env=xs.env(), cwd=xs.tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = subprocess.run(["perf", "script", "-i", data, "-F", "comm,time,event"], capture_output=True,
                         text=True).stdout
    t0, first, flushes = None, {}, []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 3 or parts[0] == "timeout":
            continue
        t, event = float(parts[1].rstrip(":")), parts[2].rstrip(":")
        if event.endswith("sched_process_exec"):
            t0 = t if t0 is None else t0
            continue
        if t0 is None:
            continue
        name, ms = event.split(":", 1)[1].replace("__return", ""), (t - t0) * 1e3
        if name == "flush":
            flushes.append(ms)
        first.setdefault(name, ms)
    early = [f for f in flushes if f < 600]
    if early:
        first["last flush"] = max(early)
        first["flushes"] = len(early)
    return first


def resident(xs, exe, args):
    proc = subprocess.Popen([os.path.abspath(exe), *args], env=xs.env(), cwd=xs.tmp,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.0)
        by, name = {}, None
        with open("/proc/%d/smaps" % proc.pid) as f:
            for line in f:
                p = line.split()
                if len(p) >= 5 and "-" in p[0] and ":" in p[3]:
                    name = p[5] if len(p) > 5 else "[anonymous]"
                elif p and p[0] == "Rss:":
                    by[name] = by.get(name, 0) + int(p[1])
        with open("/proc/%d/status" % proc.pid) as f:
            hwm = [int(line.split()[1]) for line in f if line.startswith("VmHWM:")][0]
        return by, hwm
    finally:
        proc.kill()
        proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--ocul", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--runs", type=int, default=9)
    a = ap.parse_args()
    programs = (("ocul", a.ocul, []), ("bare window + text", a.reference, ["--stay", "--text"]))
    remove_probes()
    add_probes(os.path.abspath(a.ocul))
    try:
        with h.XServer(1024, 768) as xs:
            runs = {name: [] for name, _, _ in programs}
            for _ in range(a.runs):
                for name, exe, args in programs:
                    runs[name].append(timeline(xs, exe, args))
            memory = {name: resident(xs, exe, args) for name, exe, args in programs}
    finally:
        remove_probes()
    for name, _, _ in programs:
        steps = {}
        for r in runs[name]:
            for k, v in r.items():
                steps.setdefault(k, []).append(v)
        print("%s, medians of %d starts (ms since exec):" % (name, a.runs))
        for k, v in sorted(steps.items(), key=lambda kv: statistics.median(kv[1])):
            print("  %-22s %7.1f" % (k, statistics.median(v)))
    (o, ohwm), (r, rhwm) = memory["ocul"], memory["bare window + text"]
    print("\nresident KiB 2 s after the start: ocul %d (VmHWM %d), bare window + text %d (VmHWM %d)"
          % (sum(o.values()), ohwm, sum(r.values()), rhwm))
    for k in sorted(set(o) | set(r), key=lambda k: -(o.get(k, 0) - r.get(k, 0)))[:20]:
        print("  %7d %7d %+7d  %s" % (o.get(k, 0), r.get(k, 0), o.get(k, 0) - r.get(k, 0), k))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except h.Failure as e:
        print("FAIL: %s" % e, flush=True)
        sys.exit(1)
