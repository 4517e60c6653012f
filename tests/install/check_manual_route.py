#!/usr/bin/env python3
"""Follows the README's install route on a clean clone of the project: the Debian packages
it lists cover what scripts/run installs; its commands (configure with -DOCUL_TESTS=OFF,
build, install into ~/.local, with HOME a temporary folder) work and install exactly the
expected tree and register the scene files' type, without looking for GoogleTest or Google
Benchmark; its uninstall lines leave no file of OCUL and no trace of its type in the home
folder (the user's settings file aside).

usage: check_manual_route.py SOURCE_DIR [JOBS]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import check_install_tree
import installed_layout as layout


def readme_block(readme, marker):
    """The shell commands of the code block that follows `<!-- marker -->`, continuation
    lines joined."""
    m = re.search(r"<!-- %s -->\s*```sh\n(.*?)```" % re.escape(marker), readme, re.S)
    if m is None:
        return None
    return m.group(1).replace("\\\n", " ")


def clean_copy(source, target):
    """A fresh clone of the committed project; a copy of the tree when it is no checkout."""
    if subprocess.run(["git", "-C", source, "rev-parse", "--git-dir"], capture_output=True).returncode == 0:
        subprocess.run(["git", "clone", "--quiet", "--no-local", source, target], check=True)
    else:
        shutil.copytree(source, target, ignore=shutil.ignore_patterns("build*", ".git"))


def run_package_list(clone):
    out = subprocess.run(["bash", "-c", 'source scripts/lib/common.sh; printf "%s\\n" "${OCUL_RUN_PACKAGES[@]}"'],
                         cwd=clone, capture_output=True, text=True, check=True).stdout
    return set(out.split())


# The user's settings, which an uninstall keeps.
SETTINGS = ".config/OCUL/ocul.conf"
MIMEINFO_CACHE = ".local/share/applications/mimeinfo.cache"


def traces_of_ocul(home):
    """Files under home, but the settings, that are OCUL's or name it: {path: why}."""
    found = {}
    for path in sorted(layout.files_under(home)):
        if path == SETTINGS:
            continue
        full = os.path.join(home, path)
        if "ocul" in path.lower():
            found[path] = "an OCUL file"
        elif os.path.isfile(full) and not os.path.islink(full):
            with open(full, "rb") as f:
                text = f.read().decode("utf-8", "replace")
            lines = [line for line in text.splitlines() if "ocul" in line.lower()]
            if lines:
                found[path] = "names OCUL" if "\0" in text else "; ".join(lines)[:200]
    return found


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    source = os.path.abspath(sys.argv[1])
    jobs = sys.argv[2] if len(sys.argv) == 3 else "4"
    problems = layout.Problems()
    with tempfile.TemporaryDirectory(prefix="ocul-route-") as tmp:
        clone = os.path.join(tmp, "ocul")
        clean_copy(source, clone)
        with open(os.path.join(clone, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        packages, route, uninstall = (readme_block(readme, m) for m in
                                      ("install-packages", "install-route", "uninstall-route"))
        for name, block in (("install-packages", packages), ("install-route", route),
                            ("uninstall-route", uninstall)):
            problems.check(block is not None, f"README has no shell block after <!-- {name} -->")
        if problems.messages:
            return problems.report("README install route")

        listed = set(packages.split()) - {"sudo", "apt", "install"}
        needed = run_package_list(clone)
        problems.check(needed <= listed, f"the README's packages lack {sorted(needed - listed)}")
        problems.check("-DOCUL_TESTS=OFF" in route, "the route does not configure with -DOCUL_TESTS=OFF")
        problems.check(not re.search(r"-j(\s|$)", route), "the route builds with an unbounded -j")

        home = os.path.join(tmp, "home")
        os.mkdir(home)
        # nproc reads OMP_NUM_THREADS: the route's "-j$(nproc)" builds with `jobs` jobs here.
        env = dict(os.environ, HOME=home, OMP_NUM_THREADS=jobs)
        result = subprocess.run(["bash", "-euo", "pipefail", "-c", route], cwd=clone, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(result.stdout[-6000:])
        if not problems.check(result.returncode == 0, f"the install route exited {result.returncode}"):
            return problems.report("README install route")

        with open(os.path.join(clone, "build-release", "CMakeCache.txt"), encoding="utf-8") as f:
            cache = f.read()
        for package in ("GTest", "benchmark"):
            problems.check(f"{package}_DIR:" not in cache, f"the route's configure looked for {package}")
        problems.check(not os.path.exists(os.path.join(clone, "build-release", "tests")),
                       "the route built the tests")

        prefix = os.path.join(home, ".local")
        check_install_tree.check_tree(prefix, problems, databases=True)
        problems.check(os.path.isfile(os.path.join(prefix, "share", "mime", layout.SCENE_TYPE + ".xml")),
                       "the install route did not register the scene files' type")
        problems.check(layout.SCENE_TYPE in traces_of_ocul(home).get(MIMEINFO_CACHE, ""),
                       "the install route did not enter the desktop entry in the desktop database")

        result = subprocess.run(["bash", "-euo", "pipefail", "-c", uninstall], cwd=clone, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(result.stdout)
        problems.check(result.returncode == 0, f"the uninstall line exited {result.returncode}")
        left = traces_of_ocul(home)
        problems.check(not left, f"left after uninstalling: {left}")
    return problems.report("README install route")


if __name__ == "__main__":
    sys.exit(main())
