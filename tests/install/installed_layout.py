"""What an installation of OCUL holds, and readers for the files in it.

Shared by the checks of the installed tree and of the Debian package: the list of files
here is written out by hand, independently of the install rules, so that a rule that
installs a file to the wrong place, under the wrong name or not at all is caught.
"""

import configparser
import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ET
import zlib

APP_ID = "io.github.ocul.Ocul"
ICON_SIZES = (48, 128, 256)

# WM_CLASS of the program's windows: instance and class.
WM_CLASS = ("ocul", "ocul")

EXECUTABLE = "bin/ocul"


def _multiarch():
    """The multiarch triplet of the compiler's target (x86_64-linux-gnu), as CMake names the
    private library folder; empty where there is none."""
    try:
        return subprocess.run(["gcc", "-print-multiarch"], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


# The analysis windows' library, which the program loads from beside bin/ on first use.
EXPLORE_MODULE = "lib/%s/ocul/ocul_explore.so" % _multiarch() if _multiarch() else "lib/ocul/ocul_explore.so"
DESKTOP_ENTRY = f"share/applications/{APP_ID}.desktop"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
SCALABLE_ICON = f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"
COPYRIGHT = "share/doc/ocul/copyright"
CHANGELOG = "share/doc/ocul/changelog.gz"
# The package's version: native (no Debian revision), so its changelog is changelog.gz.
VERSION = "2.2.0"
# The day of that release: the metainfo's release date and the changelog's latest entry.
RELEASE_DATE = "2026-12-23"
MIME_PACKAGE = f"share/mime/packages/{APP_ID}.xml"
MAN_PAGE = "share/man/man1/ocul.1.gz"
README = "share/doc/ocul/README.md"
# The pictures the README shows, beside it as in the project.
DOC_PICTURES = ("classroom.png", "contrast.png", "defocus-curve.png", "eye_sees_duochrome.png", "eye_sees_pinhole.png",
                "eye_sees_wide_pupil.png", "eye-models.png", "lesson-sheet.png", "ocul-deutsch.png", "refraction.png",
                "screenshot.png")
SCENE_TYPE = "application/x-ocul-scene"


def png_icon(size):
    return f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"


def expected_files():
    """Every regular file of an installation, relative to the prefix."""
    files = {EXECUTABLE, EXPLORE_MODULE, DESKTOP_ENTRY, METAINFO, SCALABLE_ICON, COPYRIGHT, CHANGELOG, MIME_PACKAGE, MAN_PAGE,
             README}
    files.update(png_icon(size) for size in ICON_SIZES)
    files.update(f"share/doc/ocul/docs/{name}" for name in DOC_PICTURES)
    return files


def files_under(root):
    """The regular files and symbolic links under root, relative to it."""
    found = set()
    for dirpath, _dirs, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(dirpath, name), root))
    return found


class Problems:
    """Collects failed checks so that one run reports all of them."""

    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
        return condition

    def report(self, what):
        if self.messages:
            print(f"FAILED: {what}")
            for message in self.messages:
                print("  - " + message)
            return 1
        print(f"OK: {what}")
        return 0


# ----------------------------------------------------------------- PNG ---------

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunks(data):
    pos = len(PNG_SIGNATURE)
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def png_header(path):
    """(width, height, bit depth, colour type) from the IHDR chunk."""
    with open(path, "rb") as f:
        data = f.read(33)
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour_type


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_rgba(path):
    """Decodes an 8-bit RGBA or RGB PNG without interlacing: (width, height, rows), each row
    a list of (r, g, b, a) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    width, height, depth, colour_type = png_header(path)
    channels = {6: 4, 2: 3}.get(colour_type)
    if depth != 8 or channels is None or data[28] != 0:
        raise ValueError(f"{path}: only 8-bit RGB(A) PNGs without interlacing are read")
    raw = zlib.decompress(b"".join(body for kind, body in _chunks(data) if kind == b"IDAT"))
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, up_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"{path}: unknown PNG filter {kind}")
        pixels = [tuple(line[x:x + channels]) + ((255,) if channels == 3 else ())
                  for x in range(0, stride, channels)]
        rows.append(pixels)
        previous = line
    return width, height, rows


# Points of the icon's drawing (in units of the 256-unit square) and the colour each
# must show in every rendering: background, eye, lens and a ray.
ICON_SAMPLES = (
    ("transparent corner", (1, 1), None),
    ("olive background", (40, 230), (128, 128, 0)),
    ("magenta eye", (150, 200), (255, 0, 255)),
    ("cyan lens", (100, 112), (0, 255, 255)),
    ("black rays where they meet", (222, 129), (0, 0, 0)),
)
ICON_COLOUR_TOLERANCE = 40  # per channel, for the antialiasing of small renderings


def icon_sample_problems(path):
    """Differences between a PNG rendering and the icon's drawing, as messages."""
    width, height, rows = png_rgba(path)
    problems = []
    for name, (ux, uy), colour in ICON_SAMPLES:
        x, y = int(ux * width / 256), int(uy * height / 256)
        r, g, b, a = rows[y][x]
        if colour is None:
            if a > 10:
                problems.append(f"{path}: {name} at ({x},{y}) is opaque (alpha {a})")
        elif a < 245 or any(abs(c - e) > ICON_COLOUR_TOLERANCE for c, e in zip((r, g, b), colour)):
            problems.append(f"{path}: {name} at ({x},{y}) is {(r, g, b, a)}, expected {colour}")
    return problems


# --------------------------------------------------- copyright, changelog ---------

def readme_problems(prefix):
    """The installed README shows its pictures: every image it links is installed beside it."""
    with open(os.path.join(prefix, README), encoding="utf-8") as f:
        links = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", f.read())
    folder = os.path.dirname(os.path.join(prefix, README))
    return [f"{README} shows {link}, which is not installed beside it" for link in links
            if not os.path.isfile(os.path.join(folder, link))] + \
           ([] if links else [f"{README} shows no picture"])


def doc_problems(prefix):
    """The copyright file in the machine-readable format, covering every file under GPL-3+
    with the licence's text; the changelog gzip-compressed at the highest level without a
    name or time stamp, its latest entry the package's version."""
    problems = []
    with open(os.path.join(prefix, COPYRIGHT), encoding="utf-8") as f:
        paragraphs = [p for p in f.read().split("\n\n") if p.strip()]
    fields = [dict(re.findall(r"^([A-Za-z-]+): *(.*)$", p, re.M)) for p in paragraphs]
    if not fields[0].get("Format", "").startswith(
            "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"):
        problems.append(f"{COPYRIGHT}: no machine-readable Format line: {fields[0]}")
    if not any(f.get("Files") == "*" and f.get("License") == "GPL-3+" for f in fields):
        problems.append(f"{COPYRIGHT}: no 'Files: *' paragraph under GPL-3+")
    if not any(f.get("License") == "GPL-3+" and "Files" not in f and "common-licenses/GPL-3" in p
               for f, p in zip(fields, paragraphs)):
        problems.append(f"{COPYRIGHT}: the GPL-3+ licence paragraph is missing")
    with open(os.path.join(prefix, CHANGELOG), "rb") as f:
        raw = f.read()
    # gzip header: magic, method, flags (no FNAME), mtime 0, extra flags 2 = best compression
    if raw[:3] != b"\x1f\x8b\x08" or raw[3] & 0x08 or raw[4:8] != b"\0\0\0\0" or raw[8] != 2:
        problems.append(f"{CHANGELOG}: not compressed with gzip -9n")
    changelog = zlib.decompress(raw, 16 + zlib.MAX_WBITS).decode("utf-8")
    problems.extend(f"{CHANGELOG}: {p}" for p in changelog_problems(changelog))
    return problems


def changelog_problems(text):
    """The latest entry of a Debian changelog is the package's version of the release date."""
    lines = text.splitlines()
    problems = []
    if not lines or not lines[0].startswith(f"ocul ({VERSION}) "):
        problems.append(f"latest entry {lines[:1]}, expected version {VERSION}")
    trailer = next((line for line in lines if line.startswith(" -- ")), "")
    m = re.search(r">  \w{3}, (\d{2}) (\w{3}) (\d{4}) ", trailer)
    months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    date = m and f"{m.group(3)}-{months.index(m.group(2)) + 1:02d}-{m.group(1)}"
    if date != RELEASE_DATE:
        problems.append(f"latest entry's date {trailer!r} is not {RELEASE_DATE}")
    return problems


# ------------------------------------------------------ desktop, metainfo ---------

def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


# The main categories of the freedesktop.org desktop menu.
MAIN_CATEGORIES = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
                   "Network", "Office", "Science", "Settings", "System", "Utility"}
# Every window of the Explore menu, which the metainfo's description names.
EXPLORE_WINDOWS = ("Refraction", "Defocus Curve", "What the Eye Sees")


def desktop_entry_problems(path):
    """What a desktop user's menu needs from the entry that desktop-file-validate does not
    check: the program's name, its icon, the command with a file, the scene files' type,
    the categories."""
    entry = read_desktop_entry(path)
    problems = []
    # StartupWMClass is the class of the program's X11 windows (its application name), by
    # which taskbars match the windows to the entry.
    expect = {"Type": "Application", "Name": "OCUL", "Icon": APP_ID, "Exec": "ocul %f",
              "Terminal": "false", "StartupWMClass": WM_CLASS[1], "MimeType": SCENE_TYPE + ";"}
    for key, value in expect.items():
        if entry.get(key) != value:
            problems.append(f"{path}: {key}={entry.get(key)!r}, expected {value!r}")
    # One main category, or menus show the entry once under each; Physics and Biology are
    # additional categories within it.
    categories = [c for c in entry.get("Categories", "").split(";") if c]
    main = [c for c in categories if c in MAIN_CATEGORIES]
    if main != ["Education"]:
        problems.append(f"{path}: main categories {main}, expected only Education")
    for needed in ("Physics", "Biology"):
        if needed not in categories:
            problems.append(f"{path}: Categories {categories} lack {needed}")
    comment = entry.get("Comment", "")
    if not comment or "\n" in comment or len(comment) > 100:
        problems.append(f"{path}: Comment must be one short line, is {comment!r}")
    return problems


def metainfo_problems(path):
    root = ET.parse(path).getroot()
    problems = []

    def text(tag):
        node = root.find(tag)
        return None if node is None else (node.text or "").strip()

    expect = {"id": APP_ID, "name": "OCUL", "metadata_license": "CC0-1.0",
              "project_license": "GPL-3.0-or-later", "launchable": f"{APP_ID}.desktop"}
    for tag, value in expect.items():
        if text(tag) != value:
            problems.append(f"{path}: <{tag}> is {text(tag)!r}, expected {value!r}")
    if root.get("type") != "desktop-application":
        problems.append(f"{path}: component type is {root.get('type')!r}")
    if not root.findall("description/p"):
        problems.append(f"{path}: the description has no paragraph")
    description = " ".join(" ".join(node.itertext()) for node in root.findall("description"))
    description = " ".join(description.split())
    for name in EXPLORE_WINDOWS + ("scene files", "exercise"):
        if name.lower() not in description.lower():
            problems.append(f"{path}: the description does not mention {name!r}")
    releases = [(r.get("version"), r.get("date")) for r in root.findall("releases/release")]
    if releases[:1] != [(VERSION, RELEASE_DATE)]:
        problems.append(f"{path}: latest release is not {VERSION} of {RELEASE_DATE}: {releases}")
    media = [(m.text or "").strip() for m in root.findall("provides/mediatype")]
    if media != [SCENE_TYPE]:
        problems.append(f"{path}: provides media types {media}, expected [{SCENE_TYPE!r}]")
    images = [(i.text or "").strip() for i in root.findall("screenshots/screenshot/image")]
    if not any(url.endswith("/docs/screenshot.png") for url in images):
        problems.append(f"{path}: no screenshot of docs/screenshot.png, have {images}")
    rating = root.find("content_rating")
    if rating is None or rating.get("type") != "oars-1.1":
        problems.append(f"{path}: no OARS 1.1 content rating")
    return problems
