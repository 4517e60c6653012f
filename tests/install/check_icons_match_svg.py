#!/usr/bin/env python3
"""Checks that the committed PNG icons are renderings of the current SVG icon: renders
the SVG at each size with rsvg-convert and compares pixel by pixel. Fails when the SVG
was edited and the PNGs were not rendered again (target ocul_render_icons).

usage: check_icons_match_svg.py RSVG_CONVERT ICON_DIR
"""

import os
import subprocess
import sys
import tempfile

import installed_layout as layout

CHANNEL_TOLERANCE = 24        # antialiasing differs a little between librsvg versions
MAX_DIFFERENT_FRACTION = 0.01  # of the pixels


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    rsvg, icon_dir = sys.argv[1:]
    svg = os.path.join(icon_dir, f"{layout.APP_ID}.svg")
    problems = layout.Problems()
    with tempfile.TemporaryDirectory(prefix="ocul-icons-") as tmp:
        for size in layout.ICON_SIZES:
            committed = os.path.join(icon_dir, f"{layout.APP_ID}-{size}.png")
            fresh = os.path.join(tmp, f"{size}.png")
            subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", fresh, svg],
                           check=True)
            w1, h1, rows1 = layout.png_rgba(committed)
            w2, h2, rows2 = layout.png_rgba(fresh)
            if not problems.check((w1, h1) == (w2, h2) == (size, size),
                                  f"{committed} is {w1}x{h1}, expected {size}x{size}"):
                continue
            different = sum(
                1 for row1, row2 in zip(rows1, rows2) for p1, p2 in zip(row1, row2)
                if max(abs(a - b) for a, b in zip(p1, p2)) > CHANNEL_TOLERANCE)
            fraction = different / (size * size)
            problems.check(fraction <= MAX_DIFFERENT_FRACTION,
                           f"{committed}: {different} of {size * size} pixels differ from a "
                           f"fresh rendering of the SVG; render the icons again")
    return problems.report("PNG icons match the SVG")


if __name__ == "__main__":
    sys.exit(main())
