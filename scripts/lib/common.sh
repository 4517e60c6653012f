# Shared by scripts/run and scripts/test: install what is missing, configure, build.
# Safe to run again: installs only missing packages and reuses the build directories.
set -euo pipefail

OCUL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
OCUL_JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages to build and run OCUL: compiler and build tools, Qt 6 Widgets (with Print
# Support), libxcb (window frames read from the X server), Qt's SVG icon engine for the
# built-in window icon, Qt SVG's development files and QCustomPlot's Qt 6 build for the
# Defocus Curve window's plot and its SVG export (libqcustomplot-dev also brings Qt 5
# headers, which the build does not use), Qt's translations for Qt's own dialogs,
# nlohmann/json (scene files), and the fonts the layouts name (metric-compatible Arial and a
# sans for the dialogs), the shared MIME and desktop databases' tools that the README's
# install and uninstall run, and Qt Linguist's lupdate and lrelease for the program's
# translations; ALSA's library for
# the optional tone (opened only when it sounds).
OCUL_RUN_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libxcb1-dev libqt6svg6 qt6-translations-l10n nlohmann-json3-dev
  qt6-svg-dev libqcustomplot-dev libqcustomplot2.1-qt6 libfftw3-dev
  fonts-liberation2 fonts-dejavu-core shared-mime-info desktop-file-utils qt6-tools-dev qt6-l10n-tools libasound2
)
# And to test it: GoogleTest and Google Benchmark; for the end-to-end and packaging checks
# Xvfb, openbox (a window manager), xdotool, xprop (x11-utils), ImageMagick, xwd,
# python3-xlib, desktop-file-utils, appstream, dpkg-dev, lintian, librsvg2-bin (icon
# renderings), poppler-utils (the printed PDF), git (the install route on a clean clone);
# locales-all so that the program is also tested in a German locale; the accessibility bus
# and a client of it (at-spi2-core, dbus, python3-pyatspi) for what a screen reader hears.
OCUL_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-apps x11-utils imagemagick python3 python3-xlib
  desktop-file-utils appstream dpkg-dev lintian file time librsvg2-bin poppler-utils git
  locales-all at-spi2-core dbus python3-pyatspi
)

ocul_install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ocul_build DIR [cmake options...]
ocul_build() {
  local dir=$1; shift
  cmake -S "$OCUL_ROOT" -B "$OCUL_ROOT/$dir" "$@"
  cmake --build "$OCUL_ROOT/$dir" -j "$OCUL_JOBS"
}
