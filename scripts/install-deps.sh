#!/usr/bin/env bash
# Installs every Debian package Sonavex needs to build, run and test.
# Idempotent: quiet and quick when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config libbenchmark-dev clang lld
  qt6-base-dev qt6-base-dev-tools
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-alsa gstreamer1.0-tools
  gstreamer1.0-x  # ximagesink, xvimagesink: video drawn straight into our windows on X11
  timgm6mb-soundfont
  libcdio-dev libcdio-cdda-dev libcdio-paranoia-dev libjpeg-dev libjpeg-turbo-progs
  libtag1-dev  # title, artist, album, length and cover of the listed files
  qt6-image-formats-plugins  # WebP pictures
  sox python3 fonts-dejavu-core
  libxcb1-dev
  xvfb xdotool x11-utils imagemagick
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  dbus playerctl desktop-file-utils appstream librsvg2-bin
  xdg-utils  # xdg-open: "Start this" opens a file with its associated program
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
