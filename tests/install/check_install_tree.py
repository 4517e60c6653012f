#!/usr/bin/env python3
"""Installs the build into a temporary prefix with `cmake --install` and checks the tree:
exactly the expected files, an executable program, icons of the right sizes showing the
icon's drawing, a desktop entry and metainfo that point at each other and at the icon,
and `appstreamcli validate-tree` content with the result.

usage: check_install_tree.py CMAKE BUILD_DIR [APPSTREAMCLI]
"""

import os
import subprocess
import sys
import tempfile

import installed_layout as layout


def database_file(path):
    """Whether a file under the prefix is one update-mime-database or update-desktop-database
    writes, not one the install does."""
    return (path.startswith("share/mime/") and not path.startswith("share/mime/packages/")) or \
        path == "share/applications/mimeinfo.cache"


def check_tree(prefix, problems, databases=False):
    """The installed files under prefix; with databases, beside the files the shared MIME and
    desktop databases were built into."""
    found = layout.files_under(prefix)
    if databases:
        found = {path for path in found if not database_file(path)}
    expected = layout.expected_files()
    problems.check(not expected - found, f"missing: {sorted(expected - found)}")
    problems.check(not found - expected, f"not expected: {sorted(found - expected)}")
    if expected - found:
        return

    program = os.path.join(prefix, layout.EXECUTABLE)
    problems.check(os.access(program, os.X_OK), f"{layout.EXECUTABLE} is not executable")
    with open(program, "rb") as f:
        problems.check(f.read(4) == b"\x7fELF", f"{layout.EXECUTABLE} is not an ELF program")

    for size in layout.ICON_SIZES:
        path = os.path.join(prefix, layout.png_icon(size))
        width, height, _depth, _type = layout.png_header(path)
        if problems.check((width, height) == (size, size),
                          f"{layout.png_icon(size)} is {width}x{height}, expected {size}x{size}"):
            for message in layout.icon_sample_problems(path):
                problems.check(False, message)

    svg = os.path.join(prefix, layout.SCALABLE_ICON)
    with open(svg, encoding="utf-8") as f:
        head = f.read(400)
    problems.check("<svg" in head, f"{layout.SCALABLE_ICON} is not an SVG file")

    for message in layout.doc_problems(prefix) + layout.readme_problems(prefix):
        problems.check(False, message)
    for message in layout.desktop_entry_problems(os.path.join(prefix, layout.DESKTOP_ENTRY)):
        problems.check(False, message)
    for message in layout.metainfo_problems(os.path.join(prefix, layout.METAINFO)):
        problems.check(False, message)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    cmake, build_dir = sys.argv[1], sys.argv[2]
    appstreamcli = sys.argv[3] if len(sys.argv) == 4 else None
    problems = layout.Problems()
    with tempfile.TemporaryDirectory(prefix="ocul-install-") as prefix:
        run = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(run.stdout)
        if not problems.check(run.returncode == 0, f"cmake --install exited {run.returncode}"):
            return problems.report("install tree")
        check_tree(prefix, problems)
        if appstreamcli and not problems.messages:
            # Checks the tree as a software centre would see it: the metainfo's
            # launchable finds the desktop entry, whose icon is found in hicolor.
            tree = subprocess.run([appstreamcli, "validate-tree", "--no-net", "--strict", prefix],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            print(tree.stdout)
            problems.check(tree.returncode == 0,
                           f"appstreamcli validate-tree exited {tree.returncode}")
    return problems.report("install tree")


if __name__ == "__main__":
    sys.exit(main())
