"""Running the real ocul executable under its own X server and driving it as a user does.

An XServer is one Xvfb on a free display (it picks the display itself through -displayfd),
24-bit, 96 dpi, bare or with openbox as its window manager. A Program is one run of ocul on
it, started with no arguments in a clean environment. Input goes through xdotool (real XTEST events); the
screen is read back with ImageMagick's import as PPM; a window is closed the way a window
manager closes it, by a WM_DELETE_WINDOW client message.
"""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN_TITLE = "Eye Simulation"
NUMERIC_TITLE = "Numeric Output - measures in [mm] or [mm2]"
EXIT_LIMIT_S = 3.0          # every way out must end the process within this time
SKIP = 77                   # exit status CTest reads as "skipped"

# Colours of the picture, (r, g, b).
AIR = (128, 128, 0)
EYE = (255, 0, 255)
LENS = (0, 255, 255)
GLASS = (128, 128, 128)
LINE = (0, 0, 0)
NUMERIC_BACK = (255, 255, 0)


class Failure(Exception):
    """A check of the program failed."""


def run_main(main):
    """Runs a check's main(): its status, or 1 with the failure on one line."""
    try:
        sys.exit(main())
    except Failure as e:
        print("FAIL: %s" % e, flush=True)
        sys.exit(1)


def check(condition, message):
    if not condition:
        raise Failure(message)


def need_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        raise Failure("missing tools: %s (scripts/test installs them)" % " ".join(missing))


def title_regex(title):
    """An anchored xdotool --name pattern matching exactly this title."""
    return "^" + re.sub(r"([][\\.^$*+?(){}|])", r"\\\1", title) + "$"


class XServer:
    def __init__(self, width, height, wm=None):
        """wm: None for a bare server, or "openbox" to run that window manager on it."""
        need_tools("Xvfb", "xdotool", "import", *([wm] if wm else []))
        self.width, self.height, self.wm = width, height, wm
        self.wm_proc = None
        self.tmp = tempfile.mkdtemp(prefix="ocul-e2e-")
        self.log = open(os.path.join(self.tmp, "xvfb.log"), "w")
        rfd, wfd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", "%dx%dx24" % (width, height),
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(wfd,), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        os.close(wfd)
        digits = b""
        deadline = time.monotonic() + 20
        while not digits.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([rfd], [], [], max(0.0, left))
            chunk = os.read(rfd, 16) if ready else b""
            if not chunk:
                os.close(rfd)
                self.stop()
                raise Failure("Xvfb did not report a display (see its log)")
            digits += chunk
        os.close(rfd)
        self.display = ":" + digits.decode().strip()
        if wm:
            try:
                self.start_wm(wm)
            except BaseException:
                self.cleanup()   # no server, window manager or files left behind
                raise

    def start_wm(self, wm):
        """Starts the window manager and waits until it has taken over the screen: the root
        window names its check window (_NET_SUPPORTING_WM_CHECK), and that window exists."""
        self.wm_proc = subprocess.Popen([wm, "--sm-disable"], env=self.tool_env(),
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        from Xlib import X, display as xdisplay, error as xerror
        d = xdisplay.Display(self.display)
        try:
            root = d.screen().root
            check_atom = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                if self.wm_proc.poll() is not None:
                    break
                prop = root.get_full_property(check_atom, X.AnyPropertyType)
                if prop is not None and len(prop.value):
                    try:
                        d.create_resource_object("window", prop.value[0]).get_geometry()
                        return
                    except xerror.XError:
                        pass
                time.sleep(0.05)
        finally:
            d.close()
        raise Failure("%s did not take over the screen (see %s)" % (wm, self.log.name))

    def env(self, lang="C.UTF-8", extra=None):
        """A clean environment as a fresh login would give: nothing of the test runner's."""
        home = tempfile.mkdtemp(prefix="home-", dir=self.tmp)
        runtime = tempfile.mkdtemp(prefix="xdg-", dir=self.tmp)
        os.chmod(runtime, 0o700)
        env = {"HOME": home, "XDG_RUNTIME_DIR": runtime, "DISPLAY": self.display,
               "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": lang}
        if extra:
            env.update(extra)
        return env

    def tool_env(self):
        return {"DISPLAY": self.display, "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                "HOME": self.tmp, "LANG": "C.UTF-8"}

    def xdotool(self, *args, check_status=True):
        res = subprocess.run(["xdotool", *map(str, args)], env=self.tool_env(),
                             capture_output=True, text=True, timeout=30)
        if check_status and res.returncode != 0:
            raise Failure("xdotool %s failed: %s" % (" ".join(map(str, args)), res.stderr.strip()))
        return res.stdout

    def find_windows(self, title):
        out = self.xdotool("search", "--onlyvisible", "--name", title_regex(title),
                           check_status=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=20.0, program=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            wins = self.find_windows(title)
            if wins:
                check(len(wins) == 1, "more than one visible window titled %r: %s" % (title, wins))
                return wins[0]
            if program is not None and program.proc.poll() is not None:
                raise Failure("ocul ended (status %s) before %r appeared\n%s"
                              % (program.proc.returncode, title, program.stderr_text()))
            time.sleep(0.05)
        raise Failure("no visible window titled %r within %.0f s" % (title, timeout))

    def wait_window_gone(self, title, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.find_windows(title):
                return
            time.sleep(0.05)
        raise Failure("window %r still visible after %.0f s" % (title, timeout))

    def window_title(self, wid):
        return self.xdotool("getwindowname", wid).rstrip("\n")

    def geometry(self, wid):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        vals = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])

    def focus(self, wid):
        # Nothing has the keyboard focus without a window manager, and one may have given
        # it elsewhere: give it explicitly.
        self.xdotool("windowfocus", "--sync", wid)

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def move(self, x, y):
        self.xdotool("mousemove", "--sync", int(round(x)), int(round(y)))

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", "1")

    def drag(self, points, pause=0.03):
        """Press at the first point, move through the others, release at the last."""
        self.move(*points[0])
        self.xdotool("mousedown", "1")
        for p in points[1:]:
            time.sleep(pause)
            self.move(*p)
        time.sleep(pause)
        self.xdotool("mouseup", "1")

    def shot(self):
        res = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.tool_env(),
                             capture_output=True, timeout=30)
        if res.returncode != 0:
            raise Failure("import failed: %s" % res.stderr.decode(errors="replace"))
        return Image.from_ppm(res.stdout)

    def stable_shot(self, timeout=10.0):
        """A screenshot once two shots in a row are identical (the picture has settled)."""
        last = self.shot()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            time.sleep(0.1)
            cur = self.shot()
            if cur.data == last.data:
                return cur
            last = cur
        raise Failure("the screen did not settle within %.0f s" % timeout)

    def painted_shot(self, wid, colour, timeout=30.0):
        """A settled screen on which window wid shows a colour of its picture. A window is
        mapped before the program paints it, and an unpainted window settles too, for as long
        as a loaded machine keeps the program from painting."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            x, y, w, hgt = self.client_rect(wid)
            img = self.stable_shot()
            if img.bbox(colour, x, y, x + w, y + hgt):
                return img
            time.sleep(0.1)
        raise Failure("window %#x did not show its picture within %.0f s" % (wid, timeout))

    def close_request(self, wid):
        """What a window manager sends when the user presses a window's close button."""
        from Xlib import X, display as xdisplay
        from Xlib.protocol import event
        d = xdisplay.Display(self.display)
        try:
            win = d.create_resource_object("window", wid)
            protocols = d.intern_atom("WM_PROTOCOLS")
            delete = d.intern_atom("WM_DELETE_WINDOW")
            check(delete in (win.get_wm_protocols() or []),
                  "window %#x does not take WM_DELETE_WINDOW" % wid)
            ev = event.ClientMessage(window=win, client_type=protocols,
                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            win.send_event(ev, event_mask=X.NoEventMask, propagate=False)
            d.flush()
            d.sync()
        finally:
            d.close()

    def _window_info(self, wid):
        from Xlib import X, display as xdisplay
        d = xdisplay.Display(self.display)
        try:
            win = d.create_resource_object("window", wid)
            g = win.get_geometry()
            at = win.translate_coords(d.screen().root, 0, 0)
            prop = win.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
            extents = tuple(int(v) for v in prop.value) if prop is not None and len(prop.value) == 4 \
                else (0, 0, 0, 0)
            # translate_coords maps the root's origin into the window: the negated offset.
            return (-at.x, -at.y, g.width, g.height), extents
        finally:
            d.close()

    def client_rect(self, wid):
        """(x, y, width, height) of a window's own area on the screen, inside any frame."""
        return self._window_info(wid)[0]

    def frame_extents(self, wid):
        """(left, right, top, bottom) of the frame the window manager put around a window
        (_NET_FRAME_EXTENTS); all zero without one."""
        return self._window_info(wid)[1]

    def frame_rect(self, wid):
        """(x, y, width, height) of a window's outer rectangle: its own area widened by its
        frame extents."""
        (x, y, w, hgt), (l, r, t, b) = self._window_info(wid)
        return x - l, y - t, w + l + r, hgt + t + b

    def wait_framed(self, wid, timeout=5.0):
        """Under a window manager, waits until the window has its frame extents and the
        window stops moving, and returns them; without one, all zero at once."""
        if not self.wm:
            return (0, 0, 0, 0)
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            info = self._window_info(wid)
            if info[1] != (0, 0, 0, 0) and info == last:
                return info[1]
            last = info
            time.sleep(0.1)
        raise Failure("window %#x got no stable frame within %.0f s" % (wid, timeout))

    def stop(self):
        if self.wm_proc is not None and self.wm_proc.poll() is None:
            self.wm_proc.terminate()
            try:
                self.wm_proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.wm_proc.kill()
                self.wm_proc.wait()
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.cleanup()


def sanitizer_env():
    """Options for an ocul built with the sanitizers (ignored by a normal build): every
    report fails the run, and leaks are suppressed only inside system libraries."""
    supp = os.path.join(HERE, "lsan.supp")
    return {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:halt_on_error=1",
            "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0" % supp,
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1"}


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer")


class Program:
    """One run of ocul exactly as a user starts it: no arguments."""

    def __init__(self, xserver, exe, lang="C.UTF-8", args=(), env=None):
        """env: variables added to the clean environment (a session bus, accessibility)."""
        self.x = xserver
        self.err_path = tempfile.mktemp(prefix="ocul-stderr-", dir=xserver.tmp)
        self.err = open(self.err_path, "w")
        self.started = time.monotonic()
        self.proc = subprocess.Popen([os.path.abspath(exe), *args],
                                     env=xserver.env(lang, {**sanitizer_env(), **(env or {})}),
                                     cwd=xserver.tmp, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=self.err)

    def stderr_text(self):
        self.err.flush()
        with open(self.err_path, errors="replace") as f:
            return f.read()

    def expect_exit(self, how):
        """The process must end by itself within EXIT_LIMIT_S with status 0 and no report."""
        t0 = time.monotonic()
        try:
            status = self.proc.wait(timeout=EXIT_LIMIT_S)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Failure("%s: ocul still running %.0f s later" % (how, EXIT_LIMIT_S))
        took = time.monotonic() - t0
        text = self.stderr_text()
        check(status == 0, "%s: exit status %d\n%s" % (how, status, text))
        for mark in SANITIZER_MARKS:
            check(mark not in text, "%s: sanitizer report\n%s" % (how, text))
        return took

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def alive(self):
        return self.proc.poll() is None


class Image:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(blob):
        # P6 header: magic, width, height, maxval, each separated by white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos) + 1
                continue
            start = pos
            while not blob[pos:pos + 1].isspace():
                pos += 1
            fields.append(blob[start:pos])
        pos += 1
        check(fields[0] == b"P6" and fields[3] == b"255", "unexpected PPM header %r" % fields)
        w, h = int(fields[1]), int(fields[2])
        data = blob[pos:pos + 3 * w * h]
        check(len(data) == 3 * w * h, "short PPM data")
        return Image(w, h, data)

    def save_ppm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(self.data)

    def px(self, x, y):
        i = 3 * (int(y) * self.width + int(x))
        return tuple(self.data[i:i + 3])

    def region(self, x0, y0, x1, y1):
        """Pixels of the rectangle [x0, x1) x [y0, y1) as a list of rows."""
        return [[self.px(x, y) for x in range(x0, x1)] for y in range(y0, y1)]

    def bbox(self, colour, x0, y0, x1, y1):
        """Bounding box (left, top, right+1, bottom+1) of the pixels of a colour in a
        rectangle, or None."""
        left = top = None
        right = bottom = -1
        row_bytes = bytes(colour)
        for y in range(y0, y1):
            line = self.data[3 * (y * self.width + x0):3 * (y * self.width + x1)]
            first = _find_pixel(line, row_bytes)
            if first < 0:
                continue
            last = _rfind_pixel(line, row_bytes)
            left = first + x0 if left is None else min(left, first + x0)
            right = max(right, last + x0)
            top = y if top is None else top
            bottom = y
        if left is None:
            return None
        return left, top, right + 1, bottom + 1

    def count(self, colour, x0, y0, x1, y1):
        n = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                if self.px(x, y) == colour:
                    n += 1
        return n

    def differing(self, other, x0, y0, x1, y1):
        return [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                if self.px(x, y) != other.px(x, y)]


def _find_pixel(line, pix):
    i = line.find(pix)
    while i >= 0 and i % 3:
        i = line.find(pix, i + 1)
    return i // 3 if i >= 0 else -1


def _rfind_pixel(line, pix):
    i = line.rfind(pix)
    while i >= 0 and i % 3:
        i = line.rfind(pix, 0, i + 2)
    return i // 3 if i >= 0 else -1


class WorldView:
    """The linear world-to-screen mapping of a drawing area: xl at its left edge, xr at its
    right edge, yt at its top edge and yb at its bottom edge (y upward)."""

    def __init__(self, origin, size, xl, xr, yb, yt):
        self.ox, self.oy = origin
        self.w, self.h = size
        self.xl, self.xr, self.yb, self.yt = xl, xr, yb, yt

    def to_screen(self, x, y):
        """Screen pixel (column, row) whose area contains the world point."""
        px = (x - self.xl) / (self.xr - self.xl) * self.w
        py = (self.yt - y) / (self.yt - self.yb) * self.h
        return self.ox + int(px), self.oy + int(py)

    def to_world(self, sx, sy):
        """World point at the centre of a screen pixel, rounded for messages."""
        x = self.xl + (sx - self.ox + 0.5) * (self.xr - self.xl) / self.w
        y = self.yt - (sy - self.oy + 0.5) * (self.yt - self.yb) / self.h
        return (round(x, 3), round(y, 3))

    def mm_per_px(self):
        return (self.xr - self.xl) / self.w


def log(*args):
    print(*args, flush=True)
    sys.stdout.flush()
