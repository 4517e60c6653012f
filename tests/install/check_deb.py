#!/usr/bin/env python3
"""Builds the Debian package with CPack and checks it: the control fields, the
dependencies on the Qt 6 runtime and the fonts, the files it holds; then extracts it into
OUT_DIR/root, where the run under Xvfb finds the installed program.

usage: check_deb.py CPACK BUILD_DIR OUT_DIR
"""

import glob
import os
import re
import shutil
import subprocess
import sys

import installed_layout as layout

PACKAGE = "ocul"
VERSION = layout.VERSION
SECTION = "education"
# Libraries of the Qt 6 runtime and FFTW the program links, and the fonts it asks for by name.
# Qt's SVG icon engine draws the built-in icon and writes the Defocus Curve window's SVG;
# QCustomPlot draws that window's plot; FFTW blurs the What the Eye Sees chart.
REQUIRED_DEPENDS = ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6", "libfftw3-single3",
                    "fonts-liberation2", "fonts-dejavu-core", "libqt6svg6", "libqcustomplot2.1-qt6")
# A package built from a sanitizer build would drag these in; it must not be shipped.
FORBIDDEN_DEPENDS = ("libasan", "libubsan", "libgtest", "libbenchmark")


def run(command, **kwargs):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, **kwargs)
    return result.returncode, result.stdout


def depends_names(depends):
    """Package names of a Depends field in their order: "a (>= 1), b | c" -> ["a", "b", "c"]."""
    names = []
    for alternative in re.split(r"[,|]", depends):
        name = alternative.strip().split(" ")[0].split(":")[0]
        if name:
            names.append(name)
    return names


def contents_files(listing):
    """Regular files in `dpkg-deb --contents` output, relative to ./usr/."""
    files = set()
    for line in listing.splitlines():
        fields = line.split(None, 5)
        if len(fields) == 6 and fields[0][0] in "-l":
            path = fields[5].split(" -> ")[0]
            files.add(os.path.relpath(path, "./usr"))
    return files


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    cpack, build_dir, out_dir = sys.argv[1:]
    problems = layout.Problems()
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)

    code, output = run([cpack, "-G", "DEB", "-B", out_dir,
                        "--config", os.path.join(build_dir, "CPackConfig.cmake")],
                       cwd=build_dir)
    print(output)
    if not problems.check(code == 0, f"cpack exited {code}"):
        return problems.report("Debian package")
    code, arch = run(["dpkg", "--print-architecture"])
    arch = arch.strip()
    debs = glob.glob(os.path.join(out_dir, "*.deb"))
    expected_name = f"{PACKAGE}_{VERSION}_{arch}.deb"
    if not problems.check([os.path.basename(d) for d in debs] == [expected_name],
                          f"packages built: {debs}, expected one {expected_name}"):
        return problems.report("Debian package")
    deb = debs[0]

    code, info = run(["dpkg-deb", "--info", deb])
    print(info)
    problems.check(code == 0, f"dpkg-deb --info exited {code}")
    fields = {}
    for key in ("Package", "Version", "Architecture", "Section", "Maintainer", "Depends",
                "Description"):
        _code, value = run(["dpkg-deb", "--field", deb, key])
        fields[key] = value.strip()
    problems.check(fields["Package"] == PACKAGE, f"Package is {fields['Package']!r}")
    problems.check(fields["Version"] == VERSION, f"Version is {fields['Version']!r}")
    problems.check(fields["Architecture"] == arch, f"Architecture is {fields['Architecture']!r}")
    problems.check(fields["Section"] == SECTION, f"Section is {fields['Section']!r}")
    problems.check("@" in fields["Maintainer"], f"Maintainer {fields['Maintainer']!r} has no address")
    problems.check(len(fields["Description"].splitlines()) >= 2,
                   "Description lacks a summary line and a long description")
    names = depends_names(fields["Depends"])
    twice = sorted({n for n in names if names.count(n) > 1})
    problems.check(not twice, f"Depends names {twice} more than once: {fields['Depends']!r}")
    for needed in REQUIRED_DEPENDS:
        problems.check(needed in names, f"Depends lacks {needed}: {fields['Depends']!r}")
    for forbidden in FORBIDDEN_DEPENDS:
        problems.check(not any(n.startswith(forbidden) for n in names),
                       f"Depends has {forbidden}: {fields['Depends']!r}")

    code, listing = run(["dpkg-deb", "--contents", deb])
    print(listing)
    problems.check(code == 0, f"dpkg-deb --contents exited {code}")
    found = contents_files(listing)
    expected = layout.expected_files()
    problems.check(not expected - found, f"package lacks {sorted(expected - found)}")
    problems.check(not found - expected, f"package has unexpected {sorted(found - expected)}")

    root = os.path.join(out_dir, "root")
    code, output = run(["dpkg-deb", "-x", deb, root])
    problems.check(code == 0, f"dpkg-deb -x exited {code}: {output}")
    for message in layout.doc_problems(os.path.join(root, "usr")) + layout.readme_problems(os.path.join(root, "usr")):
        problems.check(False, message)
    program = os.path.join(root, "usr", layout.EXECUTABLE)
    if problems.check(os.access(program, os.X_OK), f"{program} is not an executable file"):
        with open(program, "rb") as f:
            image = f.read()
        # A stripped program has no debug sections, so their names are not in the file.
        problems.check(b".debug_info" not in image, f"{program} is not stripped")
    return problems.report("Debian package")


if __name__ == "__main__":
    sys.exit(main())
