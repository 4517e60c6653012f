#!/usr/bin/env python3
"""A user's session with the real ocul under Xvfb, checked through the pixels on the screen.

    user_session.py --program PATH --screen 1024x768 [--lang de_DE.UTF-8] [--wm openbox]

Start-up (windows, titles, sizes, positions, panels, colours at known world points), a drag
of the object point, glasses by keyboard through the Convex menu, the setup dialog by
keyboard (an emptied field, the message box, Escape), Zoom in twice by clicking the panel,
a drag of the lens edge, and the three ways out, each ending the process with status 0.
With --wm the session runs under that window manager: the windows' frames, not their inner
areas, must sit where the program places them, and the dialog and the message box where
they are without one relative to the drawing area.
"""
import argparse
import os
import subprocess
import sys
import time

import harness as h
from harness import AIR, EYE, LENS, GLASS, LINE, NUMERIC_BACK, Failure, check, log

START_VIEW = (-52.0, 28.0, -20.2, 20.2)
MAGNIFIED_VIEW = (-12.0, 28.0, -10.1, 10.1)
SETUP_LAYOUT = (5, 15, 197, 149)   # the setup dialog's place and size in dialog units
LENS_EDGE = (4.819355, 4.785423)   # (u, v) of the start model
CORNEA_CENTRE, CORNEA_RADIUS = 7.0, 7.0


def cornea_x(height):
    return CORNEA_CENTRE - (CORNEA_RADIUS ** 2 - height ** 2) ** 0.5


def ray_y(obj, height, x):
    """y at x of the straight ray from the object point to the cornea at that height."""
    (x0, y0), x1 = obj, cornea_x(height)
    return y0 + (height - y0) * (x - x0) / (x1 - x0)


class Session:
    def __init__(self, xs, exe, lang):
        self.x, self.exe, self.lang = xs, exe, lang
        sw, sh = xs.width, xs.height
        self.area1 = (int(sw * 0.9), int(sh * 0.666666667))
        self.area2 = (int(sw * 0.9), int(sh * 0.184))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        # The program ends with the check, however the check ends.
        if hasattr(self, "prog"):
            self.prog.kill()

    # --- start-up --------------------------------------------------------------------
    def start(self):
        self.prog = h.Program(self.x, self.exe, self.lang)
        self.main = self.x.wait_window(h.MAIN_TITLE, program=self.prog)
        self.num = self.x.wait_window(h.NUMERIC_TITLE, program=self.prog)
        self.shot = self.wait_first_picture()
        log("both windows painted %.2f s after the start" % (time.monotonic() - self.prog.started))

    def wait_first_picture(self, timeout=30.0):
        """The first stable screen on which the eye and the numeric background are shown."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            img = self.x.stable_shot()
            W, H = self.area1
            if img.bbox(EYE, 0, 0, W, img.height) and img.bbox(NUMERIC_BACK, 0, 0, W, img.height):
                return img
            time.sleep(0.1)
        raise Failure("the eye and the numeric window's background never appeared")

    def check_windows(self):
        x = self.x
        check(x.window_title(self.main) == h.MAIN_TITLE, "main window title")
        check(x.window_title(self.num) == h.NUMERIC_TITLE, "numeric window title")
        W1, H1 = self.area1
        W2, H2 = self.area2
        for wid in (self.main, self.num):
            x.wait_framed(wid)
        mx, my, mw, mh = x.client_rect(self.main)
        nx, ny, nw, nh = x.client_rect(self.num)
        log("main window %dx%d at (%d,%d); numeric %dx%d at (%d,%d)" % (mw, mh, mx, my, nw, nh, nx, ny))
        check(mw == W1, "main window width %d, drawing area must be %d" % (mw, W1))
        check((nw, nh) == (W2, H2), "numeric window %dx%d; expected %dx%d" % (nw, nh, W2, H2))
        # Each window is placed by its outer top-left corner: the main window's at the
        # screen's corner, the numeric window's on the main window's bottom edge. Without a
        # window manager the outer rectangle is the window itself.
        mf, nf = x.frame_rect(self.main), x.frame_rect(self.num)
        log("frames (extents left, right, top, bottom: %s): main %dx%d at (%d,%d); numeric "
            "%dx%d at (%d,%d)" % (x.frame_extents(self.main), mf[2], mf[3], mf[0], mf[1],
                                  nf[2], nf[3], nf[0], nf[1]))
        if not x.wm:
            check(mf == (mx, my, mw, mh) and nf == (nx, ny, nw, nh), "frames without a window manager")
        check(mf[:2] == (0, 0), "main window's outer top-left at (%d,%d), not (0,0)" % mf[:2])
        check(nf[0] == 0, "numeric window's outer left edge at x=%d, not 0" % nf[0])
        gap = nf[1] - (mf[1] + mf[3])
        check(gap == 0, "numeric window's outer top edge %d px %s the main window's outer bottom "
              "edge, not directly below it" % (abs(gap), "below" if gap > 0 else "above"))
        menubar = mh - H1
        check(10 <= menubar <= 60, "main window height %d leaves %d px above a %d px drawing "
              "area: no menu bar or a wrong drawing-area height" % (mh, menubar, H1))
        # The drawing area is the olive picture under the menu bar; its bounding box.
        box = self.shot.bbox(AIR, mx, my, mx + mw, my + mh)
        area = (mx, my + menubar, mx + W1, my + mh)
        check(box == area, "olive picture at %s, expected the drawing area %s" % (box, area))
        self.origin1 = (mx, my + menubar)
        self.view = h.WorldView(self.origin1, self.area1, *START_VIEW)
        self.origin2 = (nx, ny)
        img = self.shot
        for px, py in ((nx + 2, ny + 2), (nx + nw - 3, ny + 2), (nx + 2, ny + nh - 3),
                       (nx + nw - 3, ny + nh - 3)):
            check(img.px(px, py) == NUMERIC_BACK, "numeric window background at (%d,%d) is %s"
                  % (px, py, img.px(px, py)))
        yellow = img.count(NUMERIC_BACK, nx, ny, nx + nw, ny + nh)
        check(yellow > 0.4 * nw * nh, "numeric window only %d of %d pixels yellow" % (yellow, nw * nh))

    def panel_rect(self, corner):
        """The non-olive rectangle sitting in a corner of the main drawing area."""
        img, (ox, oy), (W, H) = self.shot, self.origin1, self.area1
        cx = ox + W - 1
        cy = oy + H - 1 if corner == "bottom-right" else oy
        dy = -1 if corner == "bottom-right" else 1
        check(img.px(cx, cy) != AIR, "no panel in the %s corner" % corner)
        left = cx
        while left > ox and img.px(left - 1, cy) != AIR:
            left -= 1
        edge = cy
        while oy < edge + dy < oy + H and img.px(cx, edge + dy) != AIR:
            edge += dy
        top, bottom = (edge, cy + 1) if dy < 0 else (cy, edge + 1)
        return left, top, cx + 1, bottom

    def check_panels(self):
        img = self.shot
        rects = {}
        for name, corner in (("zoom", "bottom-right"), ("microscope", "top-right")):
            l, t, r, b = self.panel_rect(corner)
            w, hgt = r - l, b - t
            log("%s panel %dx%d at (%d,%d)" % (name, w, hgt, l, t))
            check(30 <= w <= 240 and 12 <= hgt <= 200, "%s panel of %dx%d px" % (name, w, hgt))
            region = [p for row in img.region(l, t, r, b) for p in row]
            check(AIR not in region, "%s panel is not an opaque rectangle" % name)
            grey = sum(1 for p in region if p[0] == p[1] == p[2])
            check(grey > 0.8 * len(region), "%s panel is not grey buttons" % name)
            rects[name] = (l, t, r, b)
        # Both panels are laid out in the same dialog units: 42 x 33 and 52 x 17.
        zw, zh = rects["zoom"][2] - rects["zoom"][0], rects["zoom"][3] - rects["zoom"][1]
        mw_, mh_ = (rects["microscope"][2] - rects["microscope"][0],
                    rects["microscope"][3] - rects["microscope"][1])
        check(abs(mw_ / zw - 52 / 42) < 0.1, "panel widths %d and %d not in the ratio 52:42" % (mw_, zw))
        check(abs(mh_ / zh - 17 / 33) < 0.1, "panel heights %d and %d not in the ratio 17:33" % (mh_, zh))
        self.zoom_panel = rects["zoom"]

    # --- pixels at world points --------------------------------------------------------
    def colour_at(self, img, wx, wy, colour, what, view=None):
        """The 3x3 pixels around a world point all have the colour."""
        px, py = (view or self.view).to_screen(wx, wy)
        got = {img.px(px + dx, py + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        check(got == {colour}, "%s at world (%g, %g) = screen (%d, %d): %s, expected %s"
              % (what, wx, wy, px, py, sorted(got), colour))

    def line_near(self, img, wx, wy, what, vertical=False, reach=2, view=None):
        """A black pixel within reach pixels of a world point, across the line."""
        px, py = (view or self.view).to_screen(wx, wy)
        pts = ([(px + d, py) for d in range(-reach, reach + 1)] if vertical else
               [(px, py + d) for d in range(-reach, reach + 1)])
        check(any(img.px(*p) == LINE for p in pts),
              "%s: no black pixel near world (%g, %g) = screen (%d, %d): %s"
              % (what, wx, wy, px, py, [img.px(*p) for p in pts]))

    def no_line_near(self, img, wx, wy, what, reach=2, view=None):
        px, py = (view or self.view).to_screen(wx, wy)
        pts = [(px, py + d) for d in range(-reach, reach + 1)]
        check(all(img.px(*p) == AIR for p in pts), "%s: expected air near world (%g, %g): %s"
              % (what, wx, wy, [img.px(*p) for p in pts]))

    def black_in_box(self, img, x0, y0, x1, y1, skip_axis=True, view=None):
        """Black pixels in a world box, leaving out the rows of the optical axis."""
        v = view or self.view
        (l, t), (r, b) = v.to_screen(x0, y1), v.to_screen(x1, y0)
        _, axis_row = v.to_screen(x0, 0.0)
        n = 0
        for y in range(t, b + 1):
            if skip_axis and abs(y - axis_row) <= 2:
                continue
            for x in range(l, r + 1):
                if img.px(x, y) == LINE:
                    n += 1
        return n

    def check_start_picture(self):
        img = self.shot
        self.colour_at(img, -20, 10, AIR, "air")
        self.colour_at(img, -45, -15, AIR, "air")
        self.colour_at(img, 2.6, 4.4, EYE, "aqueous humour")
        self.colour_at(img, 2.6, -4.4, EYE, "aqueous humour")
        self.colour_at(img, 5.6, 3.6, LENS, "lens")
        self.colour_at(img, 5.6, -3.6, LENS, "lens")
        self.colour_at(img, 15, 5, EYE, "vitreous body")
        self.colour_at(img, 15, -5, EYE, "vitreous body")
        obj = (-40.0, 0.0)
        for height in (3.0, 1.5, -1.5, -3.0):
            self.line_near(img, -20, ray_y(obj, height, -20), "ray to the cornea at %g" % height)
        self.no_line_near(img, -20, 1.1, "between two rays")
        self.line_near(img, -48, 0, "optical axis")
        self.no_line_near(img, -48, 0.6, "above the optical axis")
        self.line_near(img, 0, 15, "vertical axis", vertical=True, reach=1)
        check(self.black_in_box(img, -42, -3, -38, 3) > 0, "no figure at the object point (-40, 0)")

    # --- mouse ---------------------------------------------------------------------------
    def drag_object_point(self):
        before = self.shot
        start, end = (-40.0, 0.0), (-30.0, -6.0)
        steps = 8
        pts = [self.view.to_screen(start[0] + (end[0] - start[0]) * k / steps,
                                   start[1] + (end[1] - start[1]) * k / steps)
               for k in range(steps + 1)]
        self.x.drag([(p[0] + 0.5, p[1] + 0.5) for p in pts])
        img = self.shot = self.x.stable_shot()
        check(self.black_in_box(img, -42, -3, -38, 3) == 0,
              "the figure's old place (-40, 0) still shows black after the drag")
        check(self.black_in_box(img, -32, -9, -28, -3) > 0, "no figure at the new place (-30, -6)")
        for height in (3.0, -3.0):
            self.no_line_near(img, -20, ray_y(start, height, -20), "old ray erased")
            self.line_near(img, -20, ray_y(end, height, -20), "ray from the new object point")
        check(self.differing_count(before, img) > 0, "the drag changed nothing")
        self.after_drag = img

    def differing_count(self, a, b, box=None):
        (ox, oy), (W, H) = self.origin1, self.area1
        l, t, r, bt = box or (ox, oy, ox + W, oy + H)
        return len(a.differing(b, l, t, r, bt))

    # --- keyboard and menus --------------------------------------------------------------
    def convex_item(self, downs):
        self.x.focus(self.main)
        # Alt+V opens "Con&vex Lense" with its first item selected.
        self.x.keys("alt+v", *(["Down"] * downs), "Return")
        self.shot = self.x.stable_shot()

    def choose_glasses(self):
        self.colour_at(self.shot, -7.5, 12, AIR, "air before the glasses")
        self.convex_item(5)   # the sixth item, "3.0 dpt"
        self.colour_at(self.shot, -7.5, 12, GLASS, "3.0 dpt glass")

    def remove_glasses(self):
        self.convex_item(18)  # the nineteenth item, "No Glasses"
        self.colour_at(self.shot, -7.5, 12, AIR, "air after No Glasses")
        # A full redraw of the same scene as right after the drag: what the drag erased by
        # painting over must look the same as a fresh picture, at least in the air.
        (ox, oy), (_, H) = self.origin1, self.area1
        cornea_px, _ = self.view.to_screen(-1.0, 0.0)
        n = self.differing_count(self.after_drag, self.shot, (ox, oy, cornea_px, oy + H))
        check(n == 0, "%d pixels in front of the eye differ between the dragged picture and a "
              "fresh redraw of it: the drag left traces" % n)
        (ox, oy), (W, H) = self.origin1, self.area1
        diff = self.after_drag.differing(self.shot, ox, oy, ox + W, oy + H)
        log("     whole picture after the drag vs. redrawn: %d pixels differ %s"
            % (len(diff), ["%s: %s -> %s" % (self.view.to_world(*p), self.after_drag.px(*p),
                                               self.shot.px(*p)) for p in diff[:12]]))

    def open_setup(self):
        self.x.focus(self.main)
        self.x.keys("alt+f", "s")
        dlg = self.x.wait_window("Info Box", timeout=10)
        self.x.wait_framed(dlg)
        self.check_setup_place(dlg)
        return dlg

    def check_setup_place(self, dlg):
        """The setup dialog's outer top-left lies its layout offset (in dialog units, from
        the units its size shows) from the drawing area's top-left corner."""
        ux, uy, uw, uh = SETUP_LAYOUT
        _, _, dw, dh = self.x.client_rect(dlg)
        # Dialog base units: a character's average width (4 units) and height (8 units).
        bx, by = round(dw * 4 / uw), round(dh * 8 / uh)
        check((dw, dh) == (round(uw * bx / 4), round(uh * by / 8)),
              "Info Box of %dx%d px is not %dx%d dialog units" % (dw, dh, uw, uh))
        want = (round(ux * bx / 4), round(uy * by / 8))
        fx, fy, _, _ = self.x.frame_rect(dlg)
        (ox, oy) = self.origin1
        check((fx - ox, fy - oy) == want, "Info Box's outer top-left at (%d,%d) from the drawing "
              "area's top-left, expected %s" % (fx - ox, fy - oy, want))
        self.setup_rect = self.x.client_rect(dlg)

    def setup_ok_unchanged(self):
        """OK on the values shown stores the same values: the redrawn picture is the same."""
        before = self.shot
        dlg = self.open_setup()
        self.x.focus(dlg)
        self.x.keys("Return")
        self.x.wait_window_gone("Info Box")
        check(not self.x.find_windows("Good Morning"), "OK on the shown values gave a message")
        self.shot = self.x.stable_shot()
        n = self.differing_count(before, self.shot)
        check(n == 0, "OK on unchanged indices changed %d pixels of the picture" % n)

    def setup_empty_field(self):
        before = self.shot
        dlg = self.open_setup()
        self.x.focus(dlg)
        # The focus starts on OK; Tab passes Cancel and Default to the first field.
        self.x.keys("Tab", "Tab", "Tab", "ctrl+a", "BackSpace", "Return")
        box = self.x.wait_window("Good Morning", timeout=10)
        check(self.x.find_windows("Info Box"), "the setup dialog closed with an empty field")
        self.check_message_place(box)
        self.x.focus(box)
        self.x.keys("Return")
        self.x.wait_window_gone("Good Morning")
        dlg = self.x.wait_window("Info Box", timeout=5)
        self.x.focus(dlg)
        self.x.keys("Escape")
        self.x.wait_window_gone("Info Box")
        self.shot = self.x.stable_shot()
        n = self.differing_count(before, self.shot)
        check(n == 0, "Escape from the setup dialog changed %d pixels" % n)

    def check_message_place(self, box):
        """The message box sits over the setup dialog as Qt places a dialog over its parent:
        its own area centred on the parent's, less what Qt takes for a frame's left and top
        edges: those of the program's framed windows, or 10 and 40 px when none is framed
        (or the frame is that large or larger)."""
        self.x.wait_framed(box)
        sx, sy, sw, sh = self.setup_rect
        bx, by, bw, bh = self.x.client_rect(box)
        left, _, top, _ = self.x.frame_extents(self.main)
        frame = (left, top) if 0 < left < 10 and 0 < top < 40 else (10, 40)
        want = (sx + sw // 2 - bw // 2 - frame[0], sy + sh // 2 - bh // 2 - frame[1])
        (ox, oy) = self.origin1
        log("message box %dx%d at (%d,%d) from the drawing area's top-left"
            % (bw, bh, bx - ox, by - oy))
        check((bx, by) == want, "message box at (%d,%d) from the drawing area's top-left, "
              "expected (%d,%d)" % (bx - ox, by - oy, want[0] - ox, want[1] - oy))

    # --- zoom and the lens -----------------------------------------------------------------
    def zoom_in_twice(self):
        l, t, r, b = self.zoom_panel
        rear = self.view.to_screen(24.0, 0.0)
        check(self.cyan_near(self.shot, rear) == 0, "rear-vertex marker shown in the normal view")
        for _ in range(2):
            # "Zoom in" is the upper of the panel's two buttons.
            self.x.click((l + r) / 2, t + (b - t) * 8.5 / 33)
            self.x.move(self.origin1[0] + 5, self.origin1[1] + 5)
            self.shot = self.x.stable_shot()
        self.view = h.WorldView(self.origin1, self.area1, *MAGNIFIED_VIEW)
        img = self.shot
        self.colour_at(img, -10, 8, AIR, "air, magnified")
        self.colour_at(img, 2.6, 4.4, EYE, "aqueous humour, magnified")
        self.colour_at(img, 5.6, 3.6, LENS, "lens, magnified")
        self.colour_at(img, 15, 5, EYE, "vitreous body, magnified")
        self.line_near(img, -10, 0, "optical axis, magnified")
        check(self.cyan_near(img, self.view.to_screen(24.0, 0.0)) > 0,
              "no rear-vertex marker in the magnified view: not magnified")

    def cyan_near(self, img, p, reach=4):
        return sum(1 for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)
                   if img.px(p[0] + dx, p[1] + dy) == LENS)

    def colour_share(self, img, colour, x0, y0, x1, y1):
        (l, t), (r, b) = self.view.to_screen(x0, y1), self.view.to_screen(x1, y0)
        total = (r - l + 1) * (b - t + 1)
        return img.count(colour, l, t, r + 1, b + 1) / total

    def drag_lens_edge(self):
        before = self.shot
        u, v = LENS_EDGE
        # Just in front of the old front vertex (3.6, 0), off the axis: aqueous humour now.
        probe = (2.9, 0.3, 3.2, 0.6)
        check(self.colour_share(before, EYE, *probe) > 0.7, "no aqueous humour in front of the lens")
        pts = [self.view.to_screen(u, v - 0.1 * k) for k in range(9)]   # v down to v - 0.8
        self.x.drag([(p[0] + 0.5, p[1] + 0.5) for p in pts], pause=0.06)
        img = self.shot = self.x.stable_shot()
        # Smaller half-height with the same arc lengths: the lens bulges, its front vertex
        # moves well in front of 3.6 mm.
        check(self.colour_share(img, LENS, *probe) > 0.7,
              "lens did not bulge forward after the edge was dragged down")
        lens_area = self.view.to_screen(1.5, 6.0) + self.view.to_screen(9.0, -6.0)
        changed = self.differing_count(before, img, lens_area)
        check(changed > 200, "the lens drag changed only %d pixels around the lens" % changed)

    # --- ways out ------------------------------------------------------------------------------
    def exit_by_menu(self):
        self.x.focus(self.main)
        self.x.keys("alt+f", "x")
        return self.prog.expect_exit("File, Exit")


def exit_by_closing(xs, exe, lang, which):
    prog = h.Program(xs, exe, lang)
    main = xs.wait_window(h.MAIN_TITLE, program=prog)
    num = xs.wait_window(h.NUMERIC_TITLE, program=prog)
    xs.stable_shot()
    xs.close_request(main if which == "main" else num)
    took = prog.expect_exit("closing the %s window" % which)
    check(not xs.find_windows(h.MAIN_TITLE) and not xs.find_windows(h.NUMERIC_TITLE),
          "a window of ocul stayed on the screen after the process ended")
    return took


def locale_available(lang):
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    want = lang.lower().replace("utf-8", "utf8")
    return any(n.lower().replace("utf-8", "utf8") == want for n in names)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--screen", default="1024x768")
    ap.add_argument("--lang", default="C.UTF-8")
    ap.add_argument("--wm", help="run under this window manager (openbox)")
    ap.add_argument("--shots", help="keep the screen after each step as PPM files here")
    args = ap.parse_args()
    if args.lang != "C.UTF-8" and not locale_available(args.lang):
        print("SKIPPED: the locale %s is not installed on this machine (locale -a); "
              "install it (e.g. Debian locales, locale-gen) to run this variant" % args.lang)
        return h.SKIP
    sw, sh = map(int, args.screen.split("x"))
    with h.XServer(sw, sh, args.wm) as xs:
        log("Xvfb %dx%d on %s, LANG=%s, %s" % (sw, sh, xs.display, args.lang,
                                                args.wm or "no window manager"))
        s = Session(xs, args.program, args.lang)
        try:
            s.start()
            steps = [("windows", s.check_windows), ("panels", s.check_panels),
                     ("start picture", s.check_start_picture),
                     ("object-point drag", s.drag_object_point),
                     ("3.0 dpt glasses by keyboard", s.choose_glasses),
                     ("setup OK on the shown values", s.setup_ok_unchanged),
                     ("setup with an emptied field", s.setup_empty_field),
                     ("No Glasses by keyboard", s.remove_glasses),
                     ("zoom in twice", s.zoom_in_twice),
                     ("lens-edge drag", s.drag_lens_edge)]
            for name, step in steps:
                step()
                if args.shots:
                    s.shot.save_ppm(os.path.join(args.shots, "%s.ppm" % name.replace(" ", "_")))
                check(s.prog.alive(), "ocul ended during: %s\n%s" % (name, s.prog.stderr_text()))
                log("ok   %s" % name)
            log("ok   File, Exit: status 0 after %.2f s" % s.exit_by_menu())
        finally:
            if hasattr(s, "prog"):
                s.prog.kill()
        for which in ("main", "numeric"):
            log("ok   closing the %s window: status 0 after %.2f s"
                % (which, exit_by_closing(xs, args.program, args.lang, which)))
    return 0


if __name__ == "__main__":
    h.run_main(main)
