#!/usr/bin/env python3
"""Checks the committed packaging files before anything is installed: the desktop entry
names the program, its icon and the bare command; the metainfo matches the desktop entry;
the SVG is a square SVG document; each PNG has its size and shows the icon's drawing.

usage: check_packaging_files.py PACKAGING_DIR
"""

import os
import sys
import xml.etree.ElementTree as ET

import installed_layout as layout


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    packaging = sys.argv[1]
    problems = layout.Problems()
    for message in layout.desktop_entry_problems(
            os.path.join(packaging, f"{layout.APP_ID}.desktop")):
        problems.check(False, message)
    for message in layout.metainfo_problems(
            os.path.join(packaging, f"{layout.APP_ID}.metainfo.xml")):
        problems.check(False, message)

    svg = ET.parse(os.path.join(packaging, "icons", f"{layout.APP_ID}.svg")).getroot()
    problems.check(svg.tag == "{http://www.w3.org/2000/svg}svg", f"SVG root is {svg.tag}")
    view_box = svg.get("viewBox", "").split()
    problems.check(len(view_box) == 4 and view_box[2] == view_box[3],
                   f"SVG viewBox {view_box} is not a square")

    for size in layout.ICON_SIZES:
        path = os.path.join(packaging, "icons", f"{layout.APP_ID}-{size}.png")
        width, height, _depth, _type = layout.png_header(path)
        if problems.check((width, height) == (size, size),
                          f"{path} is {width}x{height}, expected {size}x{size}"):
            for message in layout.icon_sample_problems(path):
                problems.check(False, message)
    return problems.report("packaging files")


if __name__ == "__main__":
    sys.exit(main())
