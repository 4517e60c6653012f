#!/usr/bin/env python3
"""The real ocul's command line. Without any display: --help and --version print and end
with status 0; --report prints the scene's figures as JSON on standard output (the start
scene, or a scene file, also one whose name is not UTF-8; an exercise's figures only with
--reveal); a bad option, two files, or a file --report cannot open give one line on standard
error and status 2; standard output closed or on a full disk gives one line on standard error
and status 3 for all three. Under Xvfb: `ocul FILE` opens the scene in place of
the start scene (its Refraction window open, its glasses in the numeric window), and a file
that cannot be opened gives the message box and the start scene. With --stall the program is
stopped for that long between mapping its windows and painting them, as on a loaded machine.

    command_line.py --program PATH [--stall SECONDS]
"""
import argparse
import json
import os
import signal
import subprocess
import tempfile
import threading
import time

import harness as h
from harness import Failure, check, log, sanitizer_env

LIMIT_S = 20.0


def run_env(cwd):
    return {"HOME": cwd, "LANG": "C.UTF-8", "PATH": os.environ.get("PATH", "/usr/bin:/bin"), **sanitizer_env()}


def run(exe, *args, cwd):
    try:
        res = subprocess.run([os.path.abspath(exe), *args], env=run_env(cwd), cwd=cwd, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, timeout=LIMIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("ocul %s: still running %.0f s later" % (" ".join(args), LIMIT_S))
    return res.returncode, res.stdout, res.stderr


def one_error_line(what, status, out, err, says):
    log("%-28s status %d, standard error %r" % (what, status, err))
    check(status == 2, "%s: exit status %d, expected 2\n%s" % (what, status, err))
    check(out == "", "%s: wrote to standard output: %r" % (what, out))
    check(len(err.splitlines()) == 1 and err.endswith("\n"), "%s: not one line on standard error:\n%s" % (what, err))
    check(err.startswith("ocul: ") and says in err, "%s: %r does not say %r" % (what, err, says))


def scene_text(exe, tmp, changes):
    """The start scene's file text as the program writes it, with some fields changed."""
    status, out, err = run(exe, "--report", cwd=tmp)
    check(status == 0, "--report of the start scene: status %d\n%s" % (status, err))
    scene = {"format": "ocul-scene", "version": 1, "a0": -40, "b0": 0, "x1": 13.6, "r1": 10, "x2": 1.2, "r2": 6,
             "v": 4.7854227139834613, "tFactor": 1, "n": [1, 1.336, 1.38, 1.336], "ng": 1.523, "dpt": 0, "rg": 0,
             "xg": [0, 0], "view": {"step": 0, "left": -52, "top": 20.2, "microscope": False, "leftMagnified": False,
                      "savedStep": None, "savedLeft": None, "savedTop": None},
             "presbyopicLimit": 0, "windows": [], "pupil": 6, "marks": {"farNear": False, "cardinal": False},
             "exercise": None}
    scene.update(changes)
    return json.dumps(scene, indent=2)


def without_display(exe, tmp):
    status, out, err = run(exe, "--help", cwd=tmp)
    check(status == 0 and out.startswith("Usage: ocul [options] [FILE]") and "--report" in out
          and "--reveal" in out and err == "",
          "--help: status %d\n%s%s" % (status, out, err))
    status, out, err = run(exe, "--version", cwd=tmp)
    check(status == 0 and out == "ocul 2.2.0\n", "--version: status %d, %r %r" % (status, out, err))

    status, out, err = run(exe, "--report", cwd=tmp)
    check(status == 0 and err == "", "--report: status %d\n%s" % (status, err))
    start = json.loads(out)
    log("start scene: %s" % json.dumps(start))
    check(start["format"] == "ocul-report" and start["file"] is None, "--report: %r" % start)
    check(start["objectPoint"] == {"x": -40, "y": 0} and start["lensRadii"] == {"front": 10, "back": 6}
          and start["eyeLength"] == 24 and start["glasses"]["power"] == 0, "--report start scene: %r" % start)
    check(isinstance(start["blurArea"], float) and start["blurArea"] > 0, "blur area %r" % start["blurArea"])
    check(start["refraction"]["bestMenuGlasses"] == -0.5, "best glasses %r" % start["refraction"])

    lesson = os.path.join(tmp, "lesson.ocul")
    with open(lesson, "w") as f:
        f.write(scene_text(exe, tmp, {"a0": -250, "dpt": -2, "rg": 523, "xg": [-531.5, 516.5], "tFactor": 1.1}))
    status, out, err = run(exe, "--report", lesson, cwd=tmp)
    check(status == 0, "--report lesson: status %d\n%s" % (status, err))
    report = json.loads(out)
    check(report["file"] == lesson and report["objectPoint"]["x"] == -250 and report["glasses"]["power"] == -2,
          "--report lesson: %r" % report)
    check(report["eyeLength"] > 24.5, "a stretched retina makes a longer eye: %r" % report["eyeLength"])
    check(report["refraction"]["farPoint"] < start["refraction"]["farPoint"],
          "a longer eye is more short-sighted: %r" % report["refraction"])

    # Both sets of figures, the pupil's with the same keys and its pupil; nothing outside.
    check(report["pupil"] == 6 and report["refractionForPupil"]["pupil"] == 6, "pupil: %r" % report)
    check(set(report["refractionForPupil"]) == set(report["refraction"]) | {"pupil"},
          "the two sets' keys: %r" % report)
    check(report["refraction"]["outside"] == {} and report["refractionForPupil"]["outside"] == {},
          "nothing outside the range: %r" % report)

    # What the eye sees of the chart at the figure's distance, at 555 nm and in white light.
    for key in ("pointSpread555", "pointSpreadWhite"):
        spread = report[key]
        check(set(spread) == {"ee80Arcmin", "strehl", "mtf", "acuityLogMAR"} and len(spread["mtf"]) == 13
              and spread["mtf"][0] == 1 and all(0 <= m <= 1 for m in spread["mtf"])
              and 0 < spread["strehl"] < 1 and spread["ee80Arcmin"] > 0, "%s: %r" % (key, spread))
    check(report["pointSpreadWhite"]["strehl"] < report["pointSpread555"]["strehl"],
          "white light is less sharp than 555 nm: %r" % report)
    check(1.2 < report["chromaticDifference450to650"] < 1.6, "chromatic difference %r" % report)
    check(report["light"] == {"stilesCrawford": False, "abbeNumber": 58.6}, "light %r" % report.get("light"))

    # A pinhole through a flint glass with the Stiles-Crawford effect: the scene's light and
    # pupil reach the figures; the pinhole cuts the defocus blur of the 6 mm pupil.
    pinhole = os.path.join(tmp, "pinhole.ocul")
    with open(pinhole, "w") as f:
        f.write(scene_text(exe, tmp, {"a0": -250, "dpt": -2, "rg": 523, "xg": [-531.5, 516.5], "tFactor": 1.1,
                                      "pupil": 1, "light": {"stilesCrawford": True, "abbeNumber": 30}}))
    status, out, err = run(exe, "--report", pinhole, cwd=tmp)
    check(status == 0, "--report pinhole: status %d\n%s" % (status, err))
    small = json.loads(out)
    check(small["pupil"] == 1 and small["light"] == {"stilesCrawford": True, "abbeNumber": 30},
          "pinhole scene: %r" % small)
    check(3.4 < small["pointSpread555"]["ee80Arcmin"] < report["pointSpread555"]["ee80Arcmin"] / 2
          and small["pointSpread555"]["strehl"] > 2 * report["pointSpread555"]["strehl"],
          "a pinhole's blur: %r against %r" % (small["pointSpread555"], report["pointSpread555"]))
    check(small["chromaticDifference450to650"] != report["chromaticDifference450to650"],
          "the flint glass changes the chromatic difference: %r" % small)
    log("the chart's spreads: 6 mm %r, 1 mm %r" % (report["pointSpreadWhite"], small["pointSpreadWhite"]))

    # An exercise scene keeps its figures to itself unless --reveal is given.
    exercise = os.path.join(tmp, "exercise.ocul")
    with open(exercise, "w") as f:
        f.write(scene_text(exe, tmp, {"pupil": 3,
                                      "exercise": {"seed": 4711, "presbyopic": False, "tries": 2, "revealed": False}}))
    status, out, err = run(exe, "--report", exercise, cwd=tmp)
    hidden = json.loads(out) if status == 0 else {}
    check(status == 0 and hidden.get("hidden") is True and "refraction" not in hidden
          and "refractionForPupil" not in hidden and "farPoint" not in out and "pointSpread" not in out
          and "chromaticDifference" not in out,
          "--report of an exercise: status %d\n%s%s" % (status, out, err))
    status, out, err = run(exe, "--report", "--reveal", exercise, cwd=tmp)
    revealed = json.loads(out) if status == 0 else {}
    check(status == 0 and "hidden" not in revealed and revealed["refractionForPupil"]["pupil"] == 3
          and revealed["refraction"]["farPoint"] is not None and "pointSpreadWhite" in revealed,
          "--report --reveal of an exercise: status %d\n%s%s" % (status, out, err))
    log("exercise: hidden without --reveal, both sets with it")

    broken = os.path.join(tmp, "broken.ocul")
    with open(broken, "w") as f:
        f.write(scene_text(exe, tmp, {"dpt": 2.25}))
    folder = os.path.join(tmp, "folder.ocul")
    os.mkdir(folder)
    cases = [("a bad option", ["--bogus"], "bogus"),
             ("two files", [lesson, broken], "more than one"),
             ("--report of no file", ["--report", os.path.join(tmp, "missing.ocul")], "missing.ocul"),
             ("--report of a folder", ["--report", folder], "is a folder"),
             ("--report of a broken file", ["--report", broken], "\u201cdpt\u201d")]
    for what, args, says in cases:
        one_error_line(what, *run(exe, *args, cwd=tmp), says)

    # A file whose name is not UTF-8 (in a UTF-8 locale): opened by the bytes as given.
    odd = os.path.join(os.fsencode(tmp), b"le\xe7on-\xff.ocul")
    with open(odd, "wb") as f, open(lesson, "rb") as g:
        f.write(g.read())
    res = subprocess.run([os.path.abspath(exe), "--report", odd], env=run_env(tmp), cwd=tmp,
                         stdin=subprocess.DEVNULL, capture_output=True, timeout=LIMIT_S)
    log("--report of a name not UTF-8: status %d, standard error %r" % (res.returncode, res.stderr))
    check(res.returncode == 0 and res.stderr == b"", "--report %r: status %d\n%r" % (odd, res.returncode, res.stderr))
    odd_report = json.loads(res.stdout.decode("utf-8", "surrogateescape"))
    check(odd_report["objectPoint"] == report["objectPoint"] and odd_report["refraction"] == report["refraction"],
          "--report %r: %r" % (odd, odd_report))

    # Standard output closed or on a full disk: status 3 and one line on standard error, for
    # everything that writes there.
    for args in (["--report"], ["--report", lesson], ["--help"], ["--version"]):
        for where in ("closed", "/dev/full"):
            what = "%s, standard output %s" % (" ".join(os.path.basename(a) for a in args), where)
            with open(os.devnull if where == "closed" else where, "w") as out:
                res = subprocess.run([os.path.abspath(exe), *args], env=run_env(tmp), cwd=tmp,
                                     stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE, text=True,
                                     timeout=LIMIT_S, preexec_fn=close_stdout if where == "closed" else None)
            err = res.stderr
            log("%-40s status %d, standard error %r" % (what, res.returncode, err))
            check(res.returncode == 3, "%s: exit status %d, expected 3\n%s" % (what, res.returncode, err))
            says = "No space left on device" if where == "/dev/full" else "Bad file descriptor"
            check(err == "ocul: standard output could not be written: %s\n" % says, "%s: %r" % (what, err))
    return lesson, broken


def close_stdout():
    os.close(1)


def stall_when_mapped(xs, prog, seconds):
    """Stops the program as soon as both its windows are mapped and lets it go on `seconds`
    later, while the check goes on: as a loaded machine's scheduler may keep it from
    painting them."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and prog.alive():
        if xs.find_windows(h.NUMERIC_TITLE):
            prog.proc.send_signal(signal.SIGSTOP)
            resume = threading.Timer(seconds, prog.proc.send_signal, (signal.SIGCONT,))
            resume.start()
            return resume
    raise Failure("the numeric window never appeared")


def with_display(exe, lesson, broken, stall):
    try:
        xs = h.XServer(1024, 768)
    except Failure as e:
        raise Failure("no X server for the start with a file: %s" % e)
    with xs:
        # The lesson's glasses are drawn: far more grey pixels in the main window than the
        # start scene has (whose panels' buttons have some).
        prog = h.Program(xs, exe, args=[lesson])
        resume = stall_when_mapped(xs, prog, stall) if stall else None
        main = xs.wait_window(h.MAIN_TITLE, program=prog)
        xs.wait_window(h.NUMERIC_TITLE, program=prog)
        x, y, w, hgt = xs.client_rect(main)
        glass = xs.painted_shot(main, h.EYE).count(h.GLASS, x, y, x + w, y + hgt)
        if resume:
            resume.join()
        log("ocul FILE: %d grey pixels in the main window" % glass)
        xs.close_request(main)
        prog.expect_exit("closing the main window after opening a scene")

        prog = h.Program(xs, exe, args=[lesson.replace(".ocul", "-window.ocul")])
        main = xs.wait_window(h.MAIN_TITLE, program=prog)
        xs.wait_window("Refraction", program=prog, timeout=20)
        check(not xs.find_windows("Open Scene"), "the scene opened without a message")
        xs.close_request(main)
        prog.expect_exit("closing the main window after opening a scene")
        log("ocul FILE: the scene's Refraction window opened; closed with status 0")

        prog = h.Program(xs, exe, args=[broken])
        box = xs.wait_window("Open Scene", program=prog, timeout=20)
        xs.focus(box)
        xs.keys("Return")
        xs.wait_window_gone("Open Scene")
        main = xs.wait_window(h.MAIN_TITLE, program=prog)
        check(not xs.find_windows("Refraction"), "the start scene has no Refraction window")
        x, y, w, hgt = xs.client_rect(main)
        start = xs.painted_shot(main, h.EYE).count(h.GLASS, x, y, x + w, y + hgt)
        log("the start scene: %d grey pixels in the main window" % start)
        check(glass > start + 1000, "the scene's glasses are not drawn (%d grey pixels, %d at the start)"
              % (glass, start))
        xs.close_request(main)
        prog.expect_exit("closing the main window after a file that could not be opened")
        log("ocul BROKEN: the message box, then the start scene; closed with status 0")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--stall", type=float, default=0.0, metavar="SECONDS",
                    help="stop the program this long once its windows are mapped, before they are painted")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="ocul-cmdline-") as tmp:
        lesson, broken = without_display(args.program, tmp)
        with open(lesson.replace(".ocul", "-window.ocul"), "w") as f:
            f.write(scene_text(args.program, tmp, {"windows": ["refraction"], "dpt": -2, "rg": 523,
                                                   "xg": [-531.5, 516.5]}))
        with_display(args.program, lesson, broken, args.stall)
    log("command line: all checks passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print("FAIL: %s" % e)
        raise SystemExit(1)
