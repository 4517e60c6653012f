#!/usr/bin/env python3
"""Runs Debian's lintian on the package that install.deb built: no error, no warning but
those listed here with the reason they stay, and no hardening tag of any level (the
program is built with Debian's default hardening flags) but those listed here. Other
informational and pedantic tags are printed, not judged.

usage: check_lintian.py LINTIAN DEB_DIR
"""

import glob
import os
import subprocess
import sys

# Warning tags that are known and why each stays (none since the manual page came with the
# command line).
ACCEPTED_WARNINGS: set[str] = set()
# Hardening tags that stay: immediate binding (-Wl,-z,now) is not among dpkg-buildflags'
# defaults, which the build takes as they are.
ACCEPTED_HARDENING = {"hardening-no-bindnow"}


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    lintian, deb_dir = sys.argv[1:]
    debs = glob.glob(os.path.join(deb_dir, "*.deb"))
    if len(debs) != 1:
        print(f"FAILED: expected one package in {deb_dir}, found {debs}")
        return 1
    result = subprocess.run([lintian, "--pedantic", "--display-info", debs[0]],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(result.stdout)
    problems = []
    for line in result.stdout.splitlines():
        kind, _, rest = line.partition(": ")
        if kind not in ("E", "W", "I", "P"):
            continue
        tag = rest.split(": ", 1)[-1].split()[0]
        if tag.startswith("hardening-") and tag not in ACCEPTED_HARDENING:
            problems.append(f"hardening tag {tag}: {line}")
        elif kind in ("I", "P"):
            continue
        elif kind == "E":
            problems.append(f"error {tag}: {line}")
        elif tag not in ACCEPTED_WARNINGS:
            problems.append(f"warning {tag} is not among the accepted ones: {line}")
    # lintian fails on error tags too; a failure without any is one of lintian itself.
    if result.returncode != 0 and not problems:
        problems.append(f"lintian exited {result.returncode}")
    if problems:
        print("FAILED: lintian on " + os.path.basename(debs[0]))
        for p in problems:
            print("  - " + p)
        return 1
    print("OK: lintian reports no error and only the accepted warnings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
