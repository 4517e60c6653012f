# Shared by scripts/run and scripts/test: install what is missing, configure, build.
# Safe to run again: installs only missing packages and reuses the build directories.
set -euo pipefail

OCUL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
OCUL_JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages: compiler and build tools, Qt 6 Widgets and Qt Test, libxcb (window frames
# read from the X server), GoogleTest and Google Benchmark, the fonts the layouts name
# (metric-compatible Arial and a sans for the dialogs), and for the end-to-end and packaging
# checks Xvfb, openbox (a window manager), xdotool, ImageMagick, xwd, python3-xlib,
# desktop-file-utils, appstream, dpkg-dev and librsvg2-bin (icon renderings),
# and locales-all so that the program is also tested in a German locale.
OCUL_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool x11-apps imagemagick python3 python3-xlib openbox
  desktop-file-utils appstream dpkg-dev file time librsvg2-bin locales-all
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
