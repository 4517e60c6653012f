#!/usr/bin/env python3
"""Checks the committed packaging files before anything is installed: the desktop entry
names the program, its icon and the command with a file; the metainfo matches the desktop
entry; the MIME package names the scene files' type and extension; the manual page names
every option; the SVG is a square SVG document; each PNG has its size and shows the icon's
drawing.

usage: check_packaging_files.py PACKAGING_DIR
"""

import os
import re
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

    with open(os.path.join(packaging, "debian", "changelog"), encoding="utf-8") as f:
        for message in layout.changelog_problems(f.read()):
            problems.check(False, f"debian/changelog: {message}")

    mime = ET.parse(os.path.join(packaging, f"{layout.APP_ID}.mime.xml")).getroot()
    ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
    types = mime.findall(f"{ns}mime-type")
    problems.check([t.get("type") for t in types] == [layout.SCENE_TYPE],
                   f"MIME package types {[t.get('type') for t in types]}, expected {layout.SCENE_TYPE}")
    globs = [g.get("pattern") for t in types for g in t.findall(f"{ns}glob")]
    problems.check(globs == ["*.ocul"], f"MIME package globs {globs}, expected *.ocul")

    with open(os.path.join(packaging, "ocul.1"), encoding="utf-8") as f:
        man = f.read().replace("\\-", "-")
    for option in ("--report", "--lang", "--help", "--version", "FILE", "EXIT STATUS"):
        problems.check(option in man, f"the manual page does not mention {option}")
    sections = re.findall(r"^\.SH (.+)$", man, re.M)
    for section in ("FILES", "KEYS"):
        problems.check(section in sections, f"the manual page has no {section} section: {sections}")
    body = " ".join(re.sub(r"^\.[A-Z]+ ?", "", man, flags=re.M).split())
    # The settings file, the installed README the page points to, the keys, the format's name
    # as the MIME package gives it.
    format_names = [(c.text or "").strip() for t in types for c in t.findall(f"{ns}comment")]
    for mention in ["~/.config/OCUL/ocul.conf", "/usr/share/doc/ocul/README.md", "Ctrl+O", "Ctrl+S",
                    "Escape", layout.SCENE_TYPE] + format_names[:1]:
        problems.check(mention in body, f"the manual page does not mention {mention}")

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
